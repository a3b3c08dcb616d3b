#include "vendortextquery.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

bool VendorTextQuery::parseCode(const QString &code, qint64 *value)
{
    // toLongLong alone would take blanks and signs, and a failed conversion
    // gives 0, which would find the rows of code 0.
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const qint64 number = code.toLongLong(&ok);
    if (!ok)
        return false;
    *value = number;
    return true;
}

QString VendorTextQuery::lookup(QSqlDatabase *db, const char *table, const char *kind,
                                const QString &code, const QString &vendorKey,
                                const QMap<QString, QString> &texts)
{
    if (!db || !db->isOpen())
        return QString();
    qint64 number = 0;
    if (!parseCode(code, &number))
        return QString();

    // SQLite casts a text that is no number to 0; only rows whose nr is
    // all digits (leading zeros allowed) may match.
    const QString sql = QStringLiteral(
        "SELECT uuid, CAST(nr AS INTEGER) AS CastNo FROM %1"
        " WHERE name = ? AND CAST(nr AS INTEGER) = ? AND typ = ?"
        " AND nr <> '' AND nr NOT GLOB '*[^0-9]*'").arg(QLatin1String(table));

    QSqlQuery query(*db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return QString();
    query.addBindValue(vendorKey);
    query.addBindValue(QVariant::fromValue<qlonglong>(number));
    query.addBindValue(QString::fromLatin1(kind));
    if (!query.exec() || !query.next())
        return QString();

    const auto text = texts.constFind(query.value(0).toString());
    if (text == texts.constEnd())
        return QString();
    return *text + QStringLiteral(" [") + code + QLatin1Char(']');
}
