#pragma once

#include <QPixmap>

#include "wizinput.h"

class ClickableLabel;

// An on/off indicator showing one of two images; a clickable one switches
// on a click.
class FRAMEWORK_EXPORT WizInputImageBool : public WizInput
{
    Q_OBJECT
public:
    WizInputImageBool(QWidget *parent, QString key, bool wizardStep, uchar initialState, QString onImage,
                      QString offImage, int isStatic, int clickable);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;
    // An unknown value shows neither image: either would claim a state.
    void setValueUnknown(bool unknown) override;

public slots:
    void stateChangedHandler();

private:
    void applyValue(const QVariant &value);

    ClickableLabel *imageLabel;
    bool isOn = false;
    QPixmap onPixmap;
    QPixmap offPixmap;
};
