#include "vendordatasputnik.h"

#include "vendortexttable.h"

const QString VendorDataSputnik::vendorName = QStringLiteral("SolarMax");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataSputnik", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataSputnik::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataSputnik::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataSputnik::VendorDataSputnik()
    : VendorData(nullptr)
{
    VendorDataSputnik::initTexts();
}

void VendorDataSputnik::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
