#pragma once

#include "wizinput.h"

class QDialogButtonBox;
class QPushButton;

// The row that carries a category's save and cancel buttons. It holds no
// value; the category view wires the buttons and blocks save while a row of
// the category is not acceptable.
class FRAMEWORK_EXPORT WizInputButtonbox : public WizInput
{
public:
    WizInputButtonbox(QWidget *parent, QString key, bool wizardStep, uchar initialState);
    ~WizInputButtonbox() override;

    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // Blocking enables the box first, so cancel stays usable while the row
    // itself is disabled.
    void setSaveBlocked(bool blocked);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    void clear() override;
    void installInputEventFilter(QObject *filter) override;
    void setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras) override;

private:
    QDialogButtonBox *buttonBox;
    QPushButton *m_cancelButton;
    QPushButton *m_saveButton;
};
