/*
 * A progress bar that shows a boolean: true sets the bar's maximum to 0 and false sets it to 100,
 * with the value at 0 either way, and each value goes on to the slaves.
 */
#include "wizinputbusy.h"

#include "kivprogressbar.h"

WizInputBusy::WizInputBusy(QWidget *parent, QString key, int isStatic)
    : WizInputProgressbar(parent, key, 0, 0, isStatic, 0)
{
    bar->setStyleSheet(QString());
    bar->setTextVisible(false);
    valueKind = BoolValue;
}

void WizInputBusy::setValue(QVariant value)
{
    bar->setValue(0);
    bar->setMaximum(value.toBool() ? 0 : 100);
    emit SendMasterState(value, this);
}

void WizInputBusy::setValueUnknown(bool unknown)
{
    // With the value left at 0 by setValue, a maximum of 100 gives an empty bar.
    if (unknown)
        bar->setMaximum(100);
    WizInputProgressbar::setValueUnknown(unknown);
}

void WizInputBusy::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first());
}
