/*
 * Supplies the error texts for the maker key "GefranMB" from one fixed table that maps the codes 1
 * to 32 to translation keys ending in the same number. The table is a function-local static, set
 * up on the first errorTable() call. initTexts(), run by the constructor and by
 * VendorDataManager::retranslate, copies texts() into errorTexts.
 */
#include "vendordatambgefran.h"

#include "vendortexttable.h"

const QString VendorDataMbGefran::vendorName = QStringLiteral("GefranMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbGefran", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // Codes run from 1 to 32 without gaps, one per key. For example, "17" maps to
    // locErrorGefranMb17, while 0 and anything above 32 have no entry and fall back to the
    // manager's unknown-error text. The context is the class name, matching each
    // QT_TRANSLATE_NOOP.
    static const VendorTextTable table(VendorDataMbGefran::staticMetaObject.className(), {
        {"1", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb1")},
        {"2", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb2")},
        {"3", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb3")},
        {"4", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb4")},
        {"5", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb5")},
        {"6", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb6")},
        {"7", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb7")},
        {"8", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb8")},
        {"9", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb9")},
        {"10", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb10")},
        {"11", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb11")},
        {"12", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb12")},
        {"13", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb13")},
        {"14", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb14")},
        {"15", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb15")},
        {"16", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb16")},
        {"17", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb17")},
        {"18", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb18")},
        {"19", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb19")},
        {"20", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb20")},
        {"21", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb21")},
        {"22", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb22")},
        {"23", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb23")},
        {"24", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb24")},
        {"25", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb25")},
        {"26", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb26")},
        {"27", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb27")},
        {"28", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb28")},
        {"29", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb29")},
        {"30", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb30")},
        {"31", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb31")},
        {"32", QT_TRANSLATE_NOOP("VendorDataMbGefran", "locErrorGefranMb32")},
    });
    return table;
}

} // namespace

VendorDataMbGefran::VendorDataMbGefran()
    : VendorData(nullptr)
{
    // The qualified call runs this class's initTexts, as any call made in a constructor would, so
    // errorTexts is filled before the constructor returns.
    VendorDataMbGefran::initTexts();
}

void VendorDataMbGefran::initTexts()
{
    // Only errorTexts is assigned. stateTexts is neither filled nor cleared here, so it holds
    // whatever the VendorData base gave it.
    errorTexts = errorTable().texts();
}
