/*
 * Builds a heading row with no value, whose editor area is either an empty frame without lines or
 * a sunken horizontal line.
 */
#include "wizinputspacer.h"

#include <QFrame>

WizInputSpacer::WizInputSpacer(QWidget *parent, QString key, bool blank, int writable, int loadable,
                               int hidden)
    : WizInput(parent, key, false, new QFrame, Disabled, 1, writable, loadable, hidden, 0)
    , frame(static_cast<QFrame *>(editor))
{
    // The object name records which of the two forms the frame took.
    if (blank) {
        frame->setObjectName(QStringLiteral("blank"));
        frame->setLineWidth(0);
        frame->setMidLineWidth(0);
    } else {
        frame->setObjectName(QStringLiteral("line"));
        frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        frame->setLineWidth(1);
        frame->setMidLineWidth(1);
    }
}

// A spacer ignores every value, list and clear.
void WizInputSpacer::setValue(QVariant)
{
}

void WizInputSpacer::setValues(QList<QVariant>)
{
}

void WizInputSpacer::clear()
{
}
