#pragma once

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>

// For the start-up benchmark: writes "shown" and ends the program as soon as
// one of its windows has been exposed, that is painted for the first time.
// Installed on the application.
class QuitWhenShown : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            std::puts("shown");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};
