#pragma once

#include "vendordata.h"

// Texts of Gefran inverters on Modbus, maker key "GefranMB"; it has no state
// texts.
class FRAMEWORK_EXPORT VendorDataMbGefran : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbGefran();

    void initTexts() override;
};
