#include "vendordatakaco.h"

#include "vendortexttable.h"

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataKaco", text key)}, in
// the order in which they are loaded; the code key is the device's number as
// decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataKaco::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataKaco::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataKaco::VendorDataKaco()
    : VendorData(nullptr)
{
    VendorDataKaco::initTexts();
}

void VendorDataKaco::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}
