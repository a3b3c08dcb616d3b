#pragma once

#include "wizinput.h"

class QCheckBox;

// A check box; the usual master of other rows. Every change of its state
// reaches the slaves at once as a boolean.
class FRAMEWORK_EXPORT WizInputBool : public WizInput
{
    Q_OBJECT
public:
    WizInputBool(QWidget *parent, QString key, bool wizardStep, uchar initialState, int isStatic,
                 int writable, int hidden);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;
    // Neither ticked nor empty but marked: either would claim a setting.
    void setValueUnknown(bool unknown) override;

public slots:
    void stateChangedHandler(bool on);

private:
    void showMark();
    void leaveMark();

    QCheckBox *checkBox;
    // The box shows the mark; value() gives what it held.
    bool m_markShown = false;
};
