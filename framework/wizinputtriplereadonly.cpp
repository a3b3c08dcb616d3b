/*
 * Shows three read-only values per row through a TripleLabel, as buttons or as labels depending on
 * the mode fixed at construction. setValues writes one text per column, and setValueUnknown and
 * clear empty the columns only in FramedLabels mode. Nothing is sent back.
 */
#include "wizinputtriplereadonly.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "textcut.h"
#include "triplelabel.h"

WizInputTripleReadOnly::WizInputTripleReadOnly(QWidget *parent, QString key, int mode, int isStatic)
    : WizInput(parent, key, false, new TripleLabel(mode, nullptr), Enabled, isStatic, 1, 1, 0, 0)
    , tripleLabel(static_cast<TripleLabel *>(editor))
    , mode(mode)
{
    tripleLabel->setMinimumWidth(470);
    tripleLabel->setMaximumWidth(470);
    lblInputLabel->setMinimumWidth(210);
    lblInputLabel->setMaximumWidth(210);
    // Only top and bottom change here; the layout's own left and right margins are kept.
    QMargins margins = horizontalLayout->contentsMargins();
    margins.setTop(4);
    margins.setBottom(4);
    horizontalLayout->setContentsMargins(margins);
    margins = horizontalLayout_2->contentsMargins();
    margins.setLeft(10);
    margins.setRight(0);
    horizontalLayout_2->setContentsMargins(margins);
}

QPushButton *WizInputTripleReadOnly::button(quint8 index) const
{
    return tripleLabel->button(index);
}

void WizInputTripleReadOnly::setValue(QVariant)
{
}

void WizInputTripleReadOnly::setValues(QList<QVariant> values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QString text = values.at(i).toString();
        if (mode == TripleLabel::Buttons) {
            // Columns are numbered from 1, so value 0 goes to column 1.
            QPushButton *button = tripleLabel->button(i + 1);
            button->setText(text);
            // The accessible description follows the text just shown.
            button->setAccessibleDescription(button->text());
        } else {
            showCutText(tripleLabel->label(i + 1), text);
        }
    }
}

void WizInputTripleReadOnly::setValueUnknown(bool unknown)
{
    if (unknown && mode == TripleLabel::FramedLabels) {
        // Columns 1 to 3 are emptied before the base class marks the value unknown.
        for (int column = 1; column <= 3; ++column)
            showCutText(tripleLabel->label(column), QString());
    }
    WizInput::setValueUnknown(unknown);
}

void WizInputTripleReadOnly::clear()
{
    // Headings and buttons keep their texts through a clear.
    if (mode != TripleLabel::FramedLabels)
        return;
    for (int column = 1; column <= 3; ++column)
        tripleLabel->label(column)->setText(QString());
}
