#include <QApplication>

#include "languagemanager.h"
#include "mainwindow.h"
#include "pluginmanager.h"
#include "quitwhenshown.h"

namespace {

// Set only by the start-up benchmark.
const char QuitWhenShownVariable[] = "TOOLHOST_QUIT_WHEN_SHOWN";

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
