/*
 * Implements a line-edit row for the framework tests. setValue and revert show a value through
 * showValue, which stores it, fills the line edit and emits SendMasterState. A user edit stores
 * and emits the same way. clear empties the value and the editor without emitting.
 */
#include "testrow.h"

#include <QLineEdit>

TestRow::TestRow(QWidget *parent, const QString &key, bool wizardStep, uchar initialState, int isStatic,
                 int writable, int loadable, int hidden, ushort minRevision)
    : WizInput(parent, key, wizardStep, new QLineEdit, initialState, isStatic, writable, loadable, hidden,
               minRevision)
    , m_lineEdit(static_cast<QLineEdit *>(editor))
{
    // textEdited fires only on user input, not on setText, so showValue's own emit is not doubled.
    connect(m_lineEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_value = text;
        emit SendMasterState(m_value, this);
    });
}

void TestRow::setValue(QVariant value)
{
    loadedValue = value;
    valueCleared = false;
    showValue(value);
}

void TestRow::setValues(QList<QVariant> values)
{
    lastValues = values;
}

QVariant TestRow::value() const
{
    return m_value;
}

void TestRow::revert()
{
    ++revertCount;
    // revert shows the last loaded value but leaves valueCleared as it is.
    showValue(loadedValue);
}

void TestRow::clear()
{
    ++clearCount;
    m_value = QVariant();
    m_lineEdit->clear();
    valueCleared = true;
}

void TestRow::showValue(const QVariant &value)
{
    m_value = value;
    m_lineEdit->setText(value.toString());
    emit SendMasterState(m_value, this);
}
