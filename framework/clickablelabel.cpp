/*
 * Turns mouse press, release, enter and leave into signals, and swaps the cursor between pointing
 * hand and arrow as the pointer comes and goes.
 */
#include "clickablelabel.h"

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
    , hoverCursor(Qt::PointingHandCursor)
    , leaveCursor(Qt::ArrowCursor)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *)
{
    emit press();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *)
{
    // Qt delivers the release to the label that took the press, so this fires even when the
    // pointer ends outside it.
    emit clicked();
}

void ClickableLabel::enterEvent(QEvent *)
{
    setCursor(hoverCursor);
    emit enter();
}

void ClickableLabel::leaveEvent(QEvent *)
{
    setCursor(leaveCursor);
    emit leave();
}
