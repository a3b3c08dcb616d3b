/*
 * Supplies the error and state texts for the maker key "IngeteamMB" from two fixed tables. Each
 * table is built once, on its first use, as a function-local static. initTexts copies what each
 * table's texts() returns into the inherited errorTexts and stateTexts members, and the
 * constructor runs it so a new object already holds both lists.
 */
#include "vendordatambingeteam.h"

#include "vendortexttable.h"

// Maker key text; it differs from the class name that the tables use as translation context.
const QString VendorDataMbIngeteam::vendorName = QStringLiteral("IngeteamMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbIngeteam", text
// key)}, in the order in which they are loaded; the code key is the device's
// number as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // The error codes are the sixteen single-bit values from 1 to 32768, and each text key ends in
    // the code as four hex digits: 16 is 0x10, giving "...0010", and 32768 gives "...8000". A code
    // with two bits set, such as 3, has no entry in this table. className() yields
    // "VendorDataMbIngeteam", the same context the entries are marked with.
    static const VendorTextTable table(VendorDataMbIngeteam::staticMetaObject.className(), {
        {"1", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0001")},
        {"2", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0002")},
        {"4", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0004")},
        {"8", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0008")},
        {"16", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0010")},
        {"32", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0020")},
        {"64", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0040")},
        {"128", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0080")},
        {"256", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0100")},
        {"512", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0200")},
        {"1024", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0400")},
        {"2048", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb0800")},
        {"4096", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb1000")},
        {"8192", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb2000")},
        {"16384", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb4000")},
        {"32768", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locErrorIngeteamMb8000")},
    });
    // Returns the static itself, so every later call reuses the table built on the first call.
    return table;
}

const VendorTextTable &stateTable()
{
    // The same hex suffix rule applies here: 256 is 0x100, giving "...0100". The codes 1, 2 and
    // 256 appear in this table and in the error table with different text keys, so which text a
    // code gets depends on which list is searched.
    static const VendorTextTable table(VendorDataMbIngeteam::staticMetaObject.className(), {
        {"0", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0000")},
        {"1", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0001")},
        {"2", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0002")},
        {"3", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0003")},
        {"256", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0100")},
        {"257", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0101")},
        {"258", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0102")},
        {"259", QT_TRANSLATE_NOOP("VendorDataMbIngeteam", "locStateIngeteamMb0103")},
    });
    return table;
}

} // namespace

VendorDataMbIngeteam::VendorDataMbIngeteam()
    : VendorData(nullptr)
{
    // The qualified call runs this class's version directly, so both lists are filled before the
    // constructor returns.
    VendorDataMbIngeteam::initTexts();
}

void VendorDataMbIngeteam::initTexts()
{
    // Assignment replaces what the member held, so a second call to initTexts reloads the same
    // lists instead of adding to them.
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
