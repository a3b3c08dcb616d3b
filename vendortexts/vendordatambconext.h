#pragma once

#include "vendordata.h"

// Texts of Conext inverters on Modbus, maker key "ConextMB".
class FRAMEWORK_EXPORT VendorDataMbConext : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbConext();

    void initTexts() override;
};
