#pragma once

#include "vendordata.h"

// Texts of ABB inverters on Modbus, maker key "ABB-MB"; it has no state
// texts.
class FRAMEWORK_EXPORT VendorDataMbAbb : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbAbb();

    void initTexts() override;
};
