#include "vendordatapowerone.h"

#include "vendortexttable.h"

const QString VendorDataPowerOne::vendorName = QStringLiteral("PowerOne");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataPowerOne", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataPowerOne::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataPowerOne::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataPowerOne::VendorDataPowerOne()
    : VendorData(nullptr)
{
    VendorDataPowerOne::initTexts();
}

void VendorDataPowerOne::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
