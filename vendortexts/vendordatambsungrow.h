#pragma once

#include "vendordata.h"

// Texts of Sungrow inverters on Modbus, maker key "SungrowMB".
class FRAMEWORK_EXPORT VendorDataMbSungrow : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbSungrow();

    void initTexts() override;
};
