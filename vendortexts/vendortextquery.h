#pragma once

#include <QMap>
#include <QString>

class QSqlDatabase;

// The database lookup of the makers whose texts are found through the
// vendor-text database (SMA, Danfoss).
namespace VendorTextQuery {

// The text that texts holds under the uuid of the first row of table whose
// name is vendorKey, whose typ is kind ("E" or "S") and whose nr is the
// number code, followed by " [code]"; "" when the database is not open, the
// query fails, no row matches or the uuid is not a key of texts.
// table and kind are fixed texts of the caller; code and vendorKey are bound.
QString lookup(QSqlDatabase *db, const char *table, const char *kind,
               const QString &code, const QString &vendorKey,
               const QMap<QString, QString> &texts);

// code as a number when it is a plain decimal number (digits only).
bool parseCode(const QString &code, qint64 *value);

} // namespace VendorTextQuery
