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
