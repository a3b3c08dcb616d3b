#include "wizinputimagebool.h"

#include "clickablelabel.h"

WizInputImageBool::WizInputImageBool(QWidget *parent, QString key, bool wizardStep, uchar initialState,
                                     QString onImage, QString offImage, int isStatic, int clickable)
    : WizInput(parent, key, wizardStep, new ClickableLabel(nullptr), initialState, isStatic, clickable,
               1, 0, 0)
    , imageLabel(static_cast<ClickableLabel *>(editor))
    , onPixmap(onImage)
    , offPixmap(offImage)
{
    // Any other non-zero value makes the row written by the save but not
    // switchable by a click.
    if (clickable == 1)
        connect(imageLabel, &ClickableLabel::clicked, this, &WizInputImageBool::stateChangedHandler);
    setMinimumHeight(36);
    setMaximumHeight(36);
    valueKind = BoolValue;
    loadedValue = false;
    setValue(loadedValue);
}

void WizInputImageBool::setValue(QVariant value)
{
    applyValue(value);
    loadedValue = value;
}

void WizInputImageBool::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first());
}

QVariant WizInputImageBool::value() const
{
    return isOn;
}

void WizInputImageBool::revert()
{
    setValue(loadedValue);
}

void WizInputImageBool::clear()
{
    setValue(false);
    // Until a value is read, either image would claim a state, and the
    // "off" one would release what the real value may forbid.
    setValueUnknown(true);
}

void WizInputImageBool::setValueUnknown(bool unknown)
{
    if (unknown) {
        imageLabel->setPixmap(QPixmap());
        imageLabel->setAccessibleDescription(QStringLiteral("imageUnknown"));
        // The next value draws its image whatever it is.
        valueCleared = true;
    }
    WizInput::setValueUnknown(unknown);
}

void WizInputImageBool::stateChangedHandler()
{
    applyValue(!isOn);
}

void WizInputImageBool::applyValue(const QVariant &value)
{
    const bool on = value.toBool();
    if (on != isOn || valueCleared) {
        isOn = on;
        imageLabel->setPixmap(on ? onPixmap : offPixmap);
        imageLabel->setAccessibleDescription(on ? QStringLiteral("imageOn") : QStringLiteral("imageOff"));
        valueCleared = false;
    }
    emit SendMasterState(value, this);
}
