#include <QApplication>

#include "languagemanager.h"
#include "mainwindow.h"
#include "pluginmanager.h"

int main(int argc, char *argv[])
{
    // Created in this order and destroyed in reverse: the window goes before
    // the language manager, the plug-ins after both, the application last.
    QApplication application(argc, argv);
    PluginManager pluginManager;
    LanguageManager languageManager(&application);
    languageManager.loadTranslations();
    MainWindow window(&languageManager, &pluginManager, nullptr);
    window.show();
    return application.exec();
}
