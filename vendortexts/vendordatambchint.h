#pragma once

#include "vendordata.h"

// Texts of Chint inverters on Modbus, maker key "ChintMB".
class FRAMEWORK_EXPORT VendorDataMbChint : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbChint();

    void initTexts() override;
};
