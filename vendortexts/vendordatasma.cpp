#include "vendordatasma.h"

#include "vendortextquery.h"
#include "vendortexttable.h"

namespace {

// Entries are {QT_TRANSLATE_NOOP("VendorDataSma", key)}: the key is code key
// and text key at once, as the database's uuid column names it.

const VendorTextTable &errorTable()
{
    static const VendorTextTable table(VendorDataSma::staticMetaObject.className(), {
    });
    return table;
}

const VendorTextTable &stateTable()
{
    static const VendorTextTable table(VendorDataSma::staticMetaObject.className(), {
    });
    return table;
}

} // namespace

VendorDataSma::VendorDataSma()
    : VendorData(nullptr)
{
    VendorDataSma::initTexts();
}

void VendorDataSma::initTexts()
{
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}

QString VendorDataSma::errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    return VendorTextQuery::lookup(db, "tbl_vendordata_sma", "E", code, vendorKey, errorTexts);
}

QString VendorDataSma::stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    return VendorTextQuery::lookup(db, "tbl_vendordata_sma", "S", code, vendorKey, stateTexts);
}
