#pragma once

#include "vendordata.h"

// Texts of PowerOne inverters, maker key "PowerOne".
class FRAMEWORK_EXPORT VendorDataPowerOne : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataPowerOne();

    void initTexts() override;
};
