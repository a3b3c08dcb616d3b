#pragma once

#include "vendordata.h"

// Texts of Danfoss inverters, maker keys "TLX" and "ULX".
class FRAMEWORK_EXPORT VendorDataDanfoss : public VendorData
{
    Q_OBJECT

public:
    VendorDataDanfoss();

    void initTexts() override;
    // The database row of code for vendorKey names the key of the text.
    QString errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db) override;
    QString stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db) override;
};
