#pragma once

#include "vendordata.h"

// Texts of Fronius inverters, maker keys "Fronius" and "SunPower"; it has no
// error texts.
class FRAMEWORK_EXPORT VendorDataFronius : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataFronius();

    void initTexts() override;
};
