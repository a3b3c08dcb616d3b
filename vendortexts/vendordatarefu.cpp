#include "vendordatarefu.h"

#include "vendortexttable.h"

const QString VendorDataRefu::vendorName = QStringLiteral("REFUSol");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataRefu", text key)}, in
// the order in which they are loaded; the code key is the device's number as
// decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataRefu::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataRefu::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataRefu::VendorDataRefu()
    : VendorData(nullptr)
{
    VendorDataRefu::initTexts();
}

void VendorDataRefu::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
