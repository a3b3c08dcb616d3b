#include "vendordatadanfoss.h"

#include "vendortextquery.h"
#include "vendortexttable.h"

namespace {

// Entries are {QT_TRANSLATE_NOOP("VendorDataDanfoss", key)}: the key is code
// key and text key at once, as the database's uuid column names it.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataDanfoss::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataDanfoss::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataDanfoss::VendorDataDanfoss()
    : VendorData(nullptr)
{
    VendorDataDanfoss::initTexts();
}

void VendorDataDanfoss::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}

QString VendorDataDanfoss::errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    return VendorTextQuery::lookup(db, "tbl_vendordata_danfoss", "E", code, vendorKey, errorTexts);
}

QString VendorDataDanfoss::stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    return VendorTextQuery::lookup(db, "tbl_vendordata_danfoss", "S", code, vendorKey, stateTexts);
}
