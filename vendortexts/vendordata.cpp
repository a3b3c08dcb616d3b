/*
 * Base lookups ignore vendorKey and db and return the text stored under exactly code; QMap::value
 * gives an empty QString when none is stored.
 */
#include "vendordata.h"

VendorData::VendorData(QObject *parent)
    : QObject(parent)
{
}

VendorData::~VendorData() = default;

QString VendorData::errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    Q_UNUSED(vendorKey)
    Q_UNUSED(db)
    return errorTexts.value(code);
}

QString VendorData::stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    Q_UNUSED(vendorKey)
    Q_UNUSED(db)
    return stateTexts.value(code);
}
