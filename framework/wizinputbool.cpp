/*
 * A check-box row that sends each change of its state to its slave rows as a boolean through
 * SendMasterState. When the setting is not known, showMark puts the box in its partial state with
 * signals blocked, and value() then answers with loadedValue instead of the box. leaveMark ends
 * that when a value is set, when revert goes back to a known value, or when the user clicks.
 */
#include "wizinputbool.h"

#include <QCheckBox>

WizInputBool::WizInputBool(QWidget *parent, QString key, bool wizardStep, uchar initialState,
                           int isStatic, int writable, int hidden)
    : WizInput(parent, key, wizardStep, new QCheckBox, initialState, isStatic, writable, 1, hidden, 0)
    , checkBox(static_cast<QCheckBox *>(editor))
{
    checkBox->setAutoExclusive(false);
    // toggled also fires for setChecked calls that change the state, so setValue and revert reach
    // the slaves through here too; showMark blocks it.
    connect(checkBox, &QCheckBox::toggled, this, &WizInputBool::stateChangedHandler);
    // A click on the mark ticks the box without toggling it (a marked box
    // counts as checked): the user's choice is announced here.
    connect(checkBox, &QCheckBox::clicked, this, [this] {
        if (!m_markShown)
            return;
        // Cleared first so that value() reads the box from here on.
        leaveMark();
        emit SendMasterState(checkBox->isChecked(), this);
    });
    valueKind = BoolValue;
    // Until a load, value() and revert give an unticked box.
    loadedValue = false;
    checkBox->setChecked(loadedValue.toBool());
}

void WizInputBool::setValue(QVariant value)
{
    leaveMark();
    checkBox->setChecked(value.toBool());
    checkBox->setAccessibleDescription(checkBox->isChecked() ? QStringLiteral("true")
                                                             : QStringLiteral("false"));
    loadedValue = value;
    valueCleared = false;
    // Sent even when the state did not change and toggled stayed silent.
    emit SendMasterState(value, this);
}

void WizInputBool::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first());
}

QVariant WizInputBool::value() const
{
    // Marked only while the box held what was loaded.
    return m_markShown ? loadedValue.toBool() : checkBox->isChecked();
}

void WizInputBool::revert()
{
    if (valueUnknown) {
        showMark();
        return;
    }
    leaveMark();
    checkBox->setChecked(loadedValue.toBool());
}

void WizInputBool::clear()
{
    setValue(false);
    valueCleared = true;
}

void WizInputBool::setValueUnknown(bool unknown)
{
    // What the user set, or is about to set, stays.
    if (unknown && !m_markShown && !editorHasFocus() && checkBox->isChecked() == loadedValue.toBool())
        showMark();
    WizInput::setValueUnknown(unknown);
}

void WizInputBool::showMark()
{
    m_markShown = true;
    const QSignalBlocker blocker(checkBox);
    checkBox->setCheckState(Qt::PartiallyChecked);
    checkBox->setAccessibleDescription(QString());
}

void WizInputBool::leaveMark()
{
    if (!m_markShown)
        return;
    m_markShown = false;
    checkBox->setTristate(false);
}

void WizInputBool::stateChangedHandler(bool on)
{
    emit SendMasterState(on, this);
}
