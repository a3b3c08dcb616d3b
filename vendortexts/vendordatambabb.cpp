#include "vendordatambabb.h"

#include "vendortexttable.h"

const QString VendorDataMbAbb::vendorName = QStringLiteral("ABB-MB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbAbb", text key)}, in
// the order in which they are loaded; the code key is the device's number as
// decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataMbAbb::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataMbAbb::VendorDataMbAbb()
    : VendorData(nullptr)
{
    VendorDataMbAbb::initTexts();
}

void VendorDataMbAbb::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts.clear();
}
