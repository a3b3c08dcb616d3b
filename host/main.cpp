#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>

#include "languagemanager.h"
#include "mainwindow.h"
#include "pluginmanager.h"

namespace {

// Set only by the start-up benchmark: the program writes "shown" and ends as
// soon as a window of it has been exposed, that is painted for the first time.
const char QuitWhenShownVariable[] = "TOOLHOST_QUIT_WHEN_SHOWN";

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

} // namespace

int main(int argc, char *argv[])
{
    // Created in this order and destroyed in reverse: the window goes before
    // the language manager, the plug-ins after both, the application last.
    QApplication application(argc, argv);
    QuitWhenShown quitWhenShown;
    if (qEnvironmentVariableIsSet(QuitWhenShownVariable))
        application.installEventFilter(&quitWhenShown);
    PluginManager pluginManager;
    LanguageManager languageManager(&application);
    languageManager.loadTranslations();
    MainWindow window(&languageManager, &pluginManager, nullptr);
    window.show();
    return application.exec();
}
