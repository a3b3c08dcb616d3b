#pragma once

#include "wizinput.h"

class QPushButton;
class TripleLabel;

// Three values side by side, one per column (one inverter each): a heading
// row, a row of framed values or a row of three buttons. It sends nothing.
class FRAMEWORK_EXPORT WizInputTripleReadOnly : public WizInput
{
public:
    WizInputTripleReadOnly(QWidget *parent, QString key, int mode, int isStatic);

    QPushButton *button(quint8 index) const;

    void setValue(QVariant value) override;
    // Value i goes to column i + 1; a fourth and later one into column 1.
    void setValues(QList<QVariant> values) override;
    void clear() override;
    // Headings and buttons hold no device value; framed values go.
    void setValueUnknown(bool unknown) override;

private:
    TripleLabel *tripleLabel;
    int mode;
};
