#pragma once

#include "wizinputprogressbar.h"

// A busy indicator: true runs the platform's busy animation, false shows an
// empty bar.
class FRAMEWORK_EXPORT WizInputBusy : public WizInputProgressbar
{
public:
    WizInputBusy(QWidget *parent, QString key, int isStatic);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    // A still, empty bar: the animation would claim a test under way.
    void setValueUnknown(bool unknown) override;
};
