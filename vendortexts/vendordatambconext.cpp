#include "vendordatambconext.h"

#include "vendortexttable.h"

const QString VendorDataMbConext::vendorName = QStringLiteral("ConextMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbConext", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataMbConext::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataMbConext::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataMbConext::VendorDataMbConext()
    : VendorData(nullptr)
{
    VendorDataMbConext::initTexts();
}

void VendorDataMbConext::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
