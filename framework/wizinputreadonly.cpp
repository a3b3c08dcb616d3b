#include "wizinputreadonly.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "restyle.h"
#include "textcut.h"

WizInputReadOnly::WizInputReadOnly(QWidget *parent, QString key, int isStatic)
    : WizInputReadOnly(parent, key, 0, isStatic)
{
}

WizInputReadOnly::WizInputReadOnly(QWidget *parent, QString key, ushort minRevision, int isStatic)
    : WizInput(parent, key, false, new QLabel, Disabled, isStatic, 0, 1, 0, minRevision)
    , label(static_cast<QLabel *>(editor))
{
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setLineWidth(2);
    label->setMidLineWidth(1);
    keepTextColourWhenDisabled(label);
    // The label shows its value cut to the width it is given; its text must
    // never ask the row for more, or long values push fields out of line.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    QMargins margins = horizontalLayout->contentsMargins();
    margins.setTop(4);
    margins.setBottom(4);
    horizontalLayout->setContentsMargins(margins);
    setContextMenuPolicy(Qt::NoContextMenu);
    label->installEventFilter(this);
}

void WizInputReadOnly::setValue(QVariant value)
{
    wholeText = value.toString();
    showCutText(label, wholeText);
}

void WizInputReadOnly::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first().toString());
}

void WizInputReadOnly::clear()
{
    wholeText.clear();
    label->setText(QString());
    label->setToolTip(QString());
}

void WizInputReadOnly::setValueUnknown(bool unknown)
{
    if (unknown) {
        wholeText.clear();
        showCutText(label, QString());
    }
    WizInput::setValueUnknown(unknown);
}

bool WizInputReadOnly::eventFilter(QObject *watched, QEvent *event)
{
    // A value set before the page was laid out was cut to a width the label
    // no longer has.
    if (watched == label && event->type() == QEvent::Resize && !wholeText.isEmpty())
        showCutText(label, wholeText);
    return WizInput::eventFilter(watched, event);
}
