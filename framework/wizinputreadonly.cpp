#include "wizinputreadonly.h"

#include <QHBoxLayout>
#include <QLabel>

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
    QMargins margins = horizontalLayout->contentsMargins();
    margins.setTop(4);
    margins.setBottom(4);
    horizontalLayout->setContentsMargins(margins);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void WizInputReadOnly::setValue(QVariant value)
{
    showCutText(label, value.toString());
}

void WizInputReadOnly::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first().toString());
}

void WizInputReadOnly::clear()
{
    label->setText(QString());
    label->setToolTip(QString());
}
