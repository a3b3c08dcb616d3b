#include "vendordatafronius.h"

#include "vendortexttable.h"

const QString VendorDataFronius::vendorName = QStringLiteral("Fronius");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataFronius", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataFronius::staticMetaObject.className(), {
        {"1", QT_TRANSLATE_NOOP("VendorDataFronius", "locStateFronius001")},
        {"2", QT_TRANSLATE_NOOP("VendorDataFronius", "locStateFronius002")},
        {"3", QT_TRANSLATE_NOOP("VendorDataFronius", "locStateFronius003")},
        {"4", QT_TRANSLATE_NOOP("VendorDataFronius", "locStateFronius004")},
    });
    return table;
}

} // namespace

VendorDataFronius::VendorDataFronius()
    : VendorData(nullptr)
{
    VendorDataFronius::initTexts();
}

void VendorDataFronius::initTexts()
{
    errorTexts.clear();
    stateTexts = stateTable().texts();
}
