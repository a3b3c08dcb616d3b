#pragma once

#include "vendordata.h"

// Texts of SolarMax inverters, maker keys "SolarMax" and "Wuerth".
class FRAMEWORK_EXPORT VendorDataSputnik : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataSputnik();

    void initTexts() override;
};
