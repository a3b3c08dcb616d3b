#include "vendordatambgefran.h"

#include "vendortexttable.h"

const QString VendorDataMbGefran::vendorName = QStringLiteral("GefranMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbGefran", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataMbGefran::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataMbGefran::VendorDataMbGefran()
    : VendorData(nullptr)
{
    VendorDataMbGefran::initTexts();
}

void VendorDataMbGefran::initTexts()
{
    errorTexts = errorTable().texts();
}
