#include "vendordatambingeteam.h"

#include "vendortexttable.h"

const QString VendorDataMbIngeteam::vendorName = QStringLiteral("IngeteamMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbIngeteam", text
// key)}, in the order in which they are loaded; the code key is the device's
// number as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataMbIngeteam::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataMbIngeteam::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataMbIngeteam::VendorDataMbIngeteam()
    : VendorData(nullptr)
{
    VendorDataMbIngeteam::initTexts();
}

void VendorDataMbIngeteam::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
