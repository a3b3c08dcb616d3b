/*
 * Supplies the error and state texts for the maker key "ConextMB" from two fixed tables that pair
 * device codes with translation keys. Both tables are function-local statics, set up on the first
 * call of their function and unchanged afterwards. initTexts(), run by the constructor and again
 * by VendorDataManager::retranslate, copies texts() from each table into errorTexts and
 * stateTexts, replacing what they held. A code found in neither table is left to the manager's
 * translated fallback, which shows the code itself.
 */
#include "vendordatambconext.h"

#include "vendortexttable.h"

const QString VendorDataMbConext::vendorName = QStringLiteral("ConextMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbConext", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // The keys are listed out of numeric order (2402 before 2401, 701 after 6627, 4005 last), and
    // no key appears twice. Code 0 has an entry of its own, so a reported zero gets a text and not
    // the unknown-error fallback. Codes must arrive as decimal text without leading zeros: "0701"
    // is a different key from "701".
    static const VendorTextTable table(VendorDataMbConext::staticMetaObject.className(), {
        {"0", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb0")},
        {"2402", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2402")},
        {"2401", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2401")},
        {"2440", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2440")},
        {"2110", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2110")},
        {"2450", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2450")},
        {"2403", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2403")},
        {"2404", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2404")},
        {"2406", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2406")},
        {"2407", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2407")},
        {"2408", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2408")},
        {"2606", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2606")},
        {"2616", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb2616")},
        {"6627", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb6627")},
        {"701", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb701")},
        {"84", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb84")},
        {"32", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb32")},
        {"80", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb80")},
        {"103", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb103")},
        {"104", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb104")},
        {"105", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb105")},
        {"10", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb10")},
        {"120", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb120")},
        {"121", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb121")},
        {"122", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb122")},
        {"123", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb123")},
        {"124", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb124")},
        {"130", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb130")},
        {"95", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb95")},
        {"195", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb195")},
        {"702", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb702")},
        {"140", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb140")},
        {"150", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb150")},
        {"151", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb151")},
        {"601", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb601")},
        {"31", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb31")},
        {"460", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb460")},
        {"461", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb461")},
        {"160", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb160")},
        {"620", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb620")},
        {"650", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb650")},
        {"4005", QT_TRANSLATE_NOOP("VendorDataMbConext", "locErrorConextMb4005")},
    });
    return table;
}

const VendorTextTable &stateTable()
{
    // Five states are known: 2, 3 and 20 to 22. Any other state code, 0 and 1 included, finds no
    // text here and gets the manager's unknown-state fallback with the code.
    static const VendorTextTable table(VendorDataMbConext::staticMetaObject.className(), {
        {"2", QT_TRANSLATE_NOOP("VendorDataMbConext", "locStateConextMb2")},
        {"3", QT_TRANSLATE_NOOP("VendorDataMbConext", "locStateConextMb3")},
        {"20", QT_TRANSLATE_NOOP("VendorDataMbConext", "locStateConextMb20")},
        {"21", QT_TRANSLATE_NOOP("VendorDataMbConext", "locStateConextMb21")},
        {"22", QT_TRANSLATE_NOOP("VendorDataMbConext", "locStateConextMb22")},
    });
    return table;
}

} // namespace

VendorDataMbConext::VendorDataMbConext()
    : VendorData(nullptr)
{
    // The qualified call runs this class's initTexts, as any call made in a constructor would, so
    // both sets hold texts before the constructor returns.
    VendorDataMbConext::initTexts();
}

void VendorDataMbConext::initTexts()
{
    // Both sets are replaced whole on each call, so a retranslate leaves nothing from the previous
    // call.
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
