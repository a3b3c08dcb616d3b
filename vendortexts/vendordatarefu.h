#pragma once

#include "vendordata.h"

// Texts of REFUSol inverters, maker keys "REFUSol", "Siemens" and "SatconLC".
class FRAMEWORK_EXPORT VendorDataRefu : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataRefu();

    void initTexts() override;
};
