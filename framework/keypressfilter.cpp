/*
 * Maps the wizard keys on watched editors to signals and swallows them.
 */
#include "keypressfilter.h"

#include <QKeyEvent>

KeyPressFilter::KeyPressFilter(QObject *parent)
    : QObject(parent)
{
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
            emit exitClicked();
            // Returning true ends delivery here, so the editor never sees the key.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            emit nextClicked();
            return true;
        case Qt::Key_Up:
            emit prevClicked();
            return true;
        default:
            break;
        }
    }
    // Every other event and key goes to the base filter, which lets it pass.
    return QObject::eventFilter(watched, event);
}
