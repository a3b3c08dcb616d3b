/*
 * Supplies the error and state texts for the maker key "SungrowMB" from two fixed tables. Each
 * table lives in a function-local static, so it is built on the first call and reused after that.
 * initTexts copies each table's texts() into the inherited errorTexts and stateTexts, and the
 * constructor calls it so the lists are ready as soon as the object exists. No code number appears
 * in both tables.
 */
#include "vendordatambsungrow.h"

#include "vendortexttable.h"

// Maker key text; the translation context used by the tables is the class name instead.
const QString VendorDataMbSungrow::vendorName = QStringLiteral("SungrowMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbSungrow", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // Each text key ends in its code as four hex digits: 522 is 0x20A, giving "...020A", and 10752
    // is 0x2A00, giving "...2A00". The codes come in runs, for example 513 to 522 (0x201 to
    // 0x20A), 2049 to 2051 and 16400 to 16413. In that last run 16403 is left out here and listed
    // in the state table. className() gives "VendorDataMbSungrow", which matches the context the
    // entries are marked with.
    static const VendorTextTable table(VendorDataMbSungrow::staticMetaObject.className(), {
        {"1", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0001")},
        {"2", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0002")},
        {"4", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0004")},
        {"8", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0008")},
        {"16", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0010")},
        {"32", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0020")},
        {"64", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0040")},
        {"128", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0080")},
        {"256", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0100")},
        {"512", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0200")},
        {"513", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0201")},
        {"514", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0202")},
        {"515", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0203")},
        {"516", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0204")},
        {"517", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0205")},
        {"518", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0206")},
        {"519", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0207")},
        {"520", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0208")},
        {"521", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0209")},
        {"522", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb020A")},
        {"1024", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0400")},
        {"2048", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0800")},
        {"2049", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0801")},
        {"2050", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0802")},
        {"2051", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0803")},
        {"5888", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1700")},
        {"6144", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1800")},
        {"8960", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2300")},
        {"9216", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2400")},
        {"9472", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2500")},
        {"9728", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2600")},
        {"9984", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2700")},
        {"10240", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2800")},
        {"10496", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2900")},
        {"10752", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb2A00")},
        {"12288", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb3000")},
        {"13056", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb3300")},
        {"13312", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb3400")},
        {"13824", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb3600")},
        {"16384", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4000")},
        {"16400", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4010")},
        {"16401", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4011")},
        {"16402", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4012")},
        {"16404", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4014")},
        {"16405", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4015")},
        {"16406", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4016")},
        {"16407", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4017")},
        {"16408", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4018")},
        {"16409", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4019")},
        {"16410", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb401A")},
        {"16411", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb401B")},
        {"16412", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb401C")},
        {"16413", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb401D")},
        {"21760", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb5500")},
    });
    // Returns a reference to the static, so no call after the first builds the table again.
    return table;
}

const VendorTextTable &stateTable()
{
    // The state entries use the same "locErrorSungrowMb" prefix and the same hex rule: 0 gives
    // "...0000", 4608 is 0x1200, giving "...1200", and 65535 gives "...FFFF". Code 16403
    // ("...4013") sits numerically among the error codes, but only this table lists it, so it
    // resolves as a state and not as an error.
    static const VendorTextTable table(VendorDataMbSungrow::staticMetaObject.className(), {
        {"0", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb0000")},
        {"4608", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1200")},
        {"4864", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1300")},
        {"5120", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1400")},
        {"5376", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1500")},
        {"5632", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb1600")},
        {"16403", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb4013")},
        {"20480", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb5000")},
        {"20736", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb5100")},
        {"20992", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb5200")},
        {"21248", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb5300")},
        {"21504", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb5400")},
        {"32768", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb8000")},
        {"33024", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb8100")},
        {"33280", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb8200")},
        {"37120", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMb9100")},
        {"65535", QT_TRANSLATE_NOOP("VendorDataMbSungrow", "locErrorSungrowMbFFFF")},
    });
    // The same static is returned on every call.
    return table;
}

} // namespace

VendorDataMbSungrow::VendorDataMbSungrow()
    : VendorData(nullptr)
{
    // The qualified call runs this class's own version, so both lists are loaded before the object
    // is used.
    VendorDataMbSungrow::initTexts();
}

void VendorDataMbSungrow::initTexts()
{
    // Assignment replaces the previous contents, so calling initTexts again leaves the same lists
    // and no duplicates.
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
