#include "wizinputbool.h"

#include <QCheckBox>

WizInputBool::WizInputBool(QWidget *parent, QString key, bool wizardStep, uchar initialState,
                           int isStatic, int writable, int hidden)
    : WizInput(parent, key, wizardStep, new QCheckBox, initialState, isStatic, writable, 1, hidden, 0)
    , checkBox(static_cast<QCheckBox *>(editor))
{
    checkBox->setAutoExclusive(false);
    connect(checkBox, &QCheckBox::toggled, this, &WizInputBool::stateChangedHandler);
    valueKind = BoolValue;
    loadedValue = false;
    checkBox->setChecked(loadedValue.toBool());
}

void WizInputBool::setValue(QVariant value)
{
    checkBox->setChecked(value.toBool());
    checkBox->setAccessibleDescription(checkBox->isChecked() ? QStringLiteral("true")
                                                             : QStringLiteral("false"));
    loadedValue = value;
    valueCleared = false;
    emit SendMasterState(value, this);
}

void WizInputBool::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first());
}

QVariant WizInputBool::value() const
{
    return checkBox->isChecked();
}

void WizInputBool::revert()
{
    checkBox->setChecked(loadedValue.toBool());
}

void WizInputBool::clear()
{
    setValue(false);
    valueCleared = true;
}

void WizInputBool::stateChangedHandler(bool on)
{
    emit SendMasterState(on, this);
}
