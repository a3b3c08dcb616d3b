#pragma once

#include "vendordata.h"

// Texts of KACO inverters, maker keys "KACO" and "Schueco".
class FRAMEWORK_EXPORT VendorDataKaco : public VendorData
{
    Q_OBJECT

public:
    VendorDataKaco();

    void initTexts() override;
};
