#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include "framework_export.h"

class QSqlDatabase;

// One maker's text tables: error and state texts by code key, translated
// in the language installed when the table was last loaded.
class FRAMEWORK_EXPORT VendorData : public QObject
{
    Q_OBJECT

public:
    explicit VendorData(QObject *parent = nullptr);
    ~VendorData() override;

    // Empties the maps and fills them anew in the language installed now.
    virtual void initTexts() = 0;
    // The stored text under exactly code, "" when there is none.
    virtual QString errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db);
    virtual QString stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db);

    const QMap<QString, QString> &errorTextMap() const { return errorTexts; }
    const QMap<QString, QString> &stateTextMap() const { return stateTexts; }

protected:
    QMap<QString, QString> errorTexts;
    QMap<QString, QString> stateTexts;

private:
    Q_DISABLE_COPY(VendorData)
};
