#include "vendordatambchint.h"

#include "vendortexttable.h"

const QString VendorDataMbChint::vendorName = QStringLiteral("ChintMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbChint", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataMbChint::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataMbChint::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataMbChint::VendorDataMbChint()
    : VendorData(nullptr)
{
    VendorDataMbChint::initTexts();
}

void VendorDataMbChint::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
