#pragma once

#include "wizinput.h"

class QLineEdit;

// An editable text field, optionally with an input mask and a pattern the
// whole text must match before the row counts as acceptable.
//
// A text wider than the field is shown cut while the field is not being
// edited; value() and the master state always carry the whole text.
class FRAMEWORK_EXPORT WizInputString : public WizInput
{
    Q_OBJECT
public:
    WizInputString(QWidget *parent, QString key, bool wizardStep, uchar initialState, QString inputMask,
                   QString regExp, int isStatic);

    void disableByMaster(WizInput *master) override;
    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;
    void setValueUnknown(bool unknown) override;

public slots:
    void onTextChanged(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showText(const QString &text);
    void showUnknown();

    QLineEdit *lineEdit;
    // What the field holds while it shows a cut text.
    QString m_wholeText;
    bool m_showingCut = false;
    // The field is empty for a value not read again; value() gives the
    // loaded one until the user types.
    bool m_unknownShown = false;
};
