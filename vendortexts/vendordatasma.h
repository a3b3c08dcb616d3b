#pragma once

#include "vendordata.h"

// Texts of SMA inverters, one instance per SMA device-type key.
class FRAMEWORK_EXPORT VendorDataSma : public VendorData
{
    Q_OBJECT

public:
    VendorDataSma();

    void initTexts() override;
    // The database row of code for vendorKey names the key of the text.
    QString errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db) override;
    QString stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db) override;
};
