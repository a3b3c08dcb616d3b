// The reference of the start-up benchmark: a bare Qt Widgets main window of
// toolhost's size with one line of text (so that fonts are loaded, as in any
// window that shows text), ended like toolhost under TOOLHOST_QUIT_WHEN_SHOWN
// as soon as it has been exposed.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "quitwhenshown.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QuitWhenShown quitWhenShown;
    application.installEventFilter(&quitWhenShown);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("bare window")));
    window.resize(800, 690);
    window.show();
    return application.exec();
}
