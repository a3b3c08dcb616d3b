#pragma once

#include "vendordata.h"

// Texts of Jema inverters on Modbus, maker key "JemaMB"; it has no texts, so
// every code shows the fallback.
class FRAMEWORK_EXPORT VendorDataMbJema : public VendorData
{
    Q_OBJECT

public:
    static const QString vendorName;

    VendorDataMbJema();

    void initTexts() override;
};
