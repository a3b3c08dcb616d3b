#pragma once

#include "wizinput.h"

class QLabel;

// A value shown in a framed label, cut with an ellipsis when too wide, with
// the whole text as tool tip.
class FRAMEWORK_EXPORT WizInputReadOnly : public WizInput
{
public:
    WizInputReadOnly(QWidget *parent, QString key, int isStatic);
    WizInputReadOnly(QWidget *parent, QString key, ushort minRevision, int isStatic);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    void clear() override;
    void setValueUnknown(bool unknown) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label;
    // What the label shows when it is wide enough.
    QString wholeText;
};
