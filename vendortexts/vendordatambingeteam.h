#pragma once

#include "vendordata.h"

// Texts of Ingeteam inverters on Modbus, maker key "IngeteamMB".
class FRAMEWORK_EXPORT VendorDataMbIngeteam : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbIngeteam();

    void initTexts() override;
};
