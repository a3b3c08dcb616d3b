#pragma once

#include "wizinput.h"

class QPushButton;

// A push button that asks the owner to act at once: every click sends
// saveValue with true.
class FRAMEWORK_EXPORT WizInputButton : public WizInput
{
    Q_OBJECT
public:
    WizInputButton(QWidget *parent, QString key, bool wizardStep, uchar initialState, int hidden);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    void clear() override;
    // The first extra's text becomes the caption.
    void setExtendedTexts(QString text, QString description, QString wizardText,
                          QVariant extras) override;

public slots:
    void clicked();

private:
    QPushButton *button;
};
