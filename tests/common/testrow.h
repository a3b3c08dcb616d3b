#pragma once

#include <QVariantList>

#include "wizinput.h"

class QLineEdit;

// A minimal row kind for framework tests: a line edit as editor, a value that
// can be set and read, and counters for the calls a category view makes.
// setValue and user edits send the value to the row's slaves, as real kinds do.
class TestRow : public WizInput
{
    Q_OBJECT
public:
    TestRow(QWidget *parent, const QString &key, bool wizardStep = true, uchar initialState = Enabled,
            int isStatic = 1, int writable = 1, int loadable = 1, int hidden = 0, ushort minRevision = 0);

    void setValueKind(int kind) { valueKind = kind; }
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QVariant loaded() const { return loadedValue; }
    bool isValueCleared() const { return valueCleared; }
    QString descriptionText() const { return description; }
    QString wizardDescriptionText() const { return wizardText; }

    QVariantList lastValues;
    int revertCount = 0;
    int clearCount = 0;

public slots:
    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    QVariant value() const override;
    void revert() override;
    void clear() override;

private:
    void showValue(const QVariant &value);

    QLineEdit *m_lineEdit;
    QVariant m_value;
};
