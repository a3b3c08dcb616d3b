#include "vendordatambsungrow.h"

#include "vendortexttable.h"

const QString VendorDataMbSungrow::vendorName = QStringLiteral("SungrowMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbSungrow", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataMbSungrow::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataMbSungrow::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataMbSungrow::VendorDataMbSungrow()
    : VendorData(nullptr)
{
    VendorDataMbSungrow::initTexts();
}

void VendorDataMbSungrow::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
