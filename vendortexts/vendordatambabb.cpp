/*
 * Supplies the error texts for the maker key "ABB-MB" from one fixed table that pairs device codes
 * with translation keys, and gives this maker no state texts. The table is a function-local
 * static, so its entries are set up once, on the first call of errorTable(). The constructor and
 * each later initTexts() call copy texts() out of it into errorTexts.
 * VendorDataManager::retranslate repeats that step to bring the texts into a newly installed
 * language.
 */
#include "vendordatambabb.h"

#include "vendortexttable.h"

const QString VendorDataMbAbb::vendorName = QStringLiteral("ABB-MB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbAbb", text key)}, in
// the order in which they are loaded; the code key is the device's number as
// decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // The context is the class name from the meta-object, "VendorDataMbAbb", the same context each
    // QT_TRANSLATE_NOOP below names. QT_TRANSLATE_NOOP only marks the key for the translation
    // tools and yields it untranslated.
    static const VendorTextTable table(VendorDataMbAbb::staticMetaObject.className(), {
        {"1", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1")},
        {"2", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb2")},
        {"4", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb4")},
        {"16", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb16")},
        {"17", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb17")},
        {"18", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb18")},
        {"21", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb21")},
        {"22", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb22")},
        {"23", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb23")},
        {"24", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb24")},
        {"25", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb25")},
        {"26", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb26")},
        {"27", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb27")},
        {"28", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb28")},
        {"29", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb29")},
        {"31", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb31")},
        {"32", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb32")},
        {"33", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb33")},
        {"34", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb34")},
        {"36", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb36")},
        {"1000", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1000")},
        {"1001", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1001")},
        {"1002", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1002")},
        {"1003", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1003")},
        {"1004", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1004")},
        {"1005", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1005")},
        {"1006", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1006")},
        {"1007", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1007")},
        {"1008", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1008")},
        {"1009", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb1009")},
        {"2994", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb2994")},
        {"2995", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb2995")},
        {"2996", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb2996")},
        {"2997", QT_TRANSLATE_NOOP("VendorDataMbAbb", "locErrorAbbMb2997")},
    });
    return table;
}

} // namespace

VendorDataMbAbb::VendorDataMbAbb()
    : VendorData(nullptr)
{
    // The qualified call runs this class's initTexts, as any call made in a constructor would, so
    // both text sets are filled before the constructor returns.
    VendorDataMbAbb::initTexts();
}

void VendorDataMbAbb::initTexts()
{
    // The static table is built once and is not changed afterwards. Each call copies its texts()
    // again.
    errorTexts = errorTable().texts();
    // Cleared rather than filled, so a state code for this maker finds no text here, and
    // VendorDataManager::getText returns its unknown-state fallback with the code.
    stateTexts.clear();
}
