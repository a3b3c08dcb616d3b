// The reference of the start-up benchmark: a bare Qt Widgets main window of
// toolhost's size with one line of text (so that fonts are loaded, as in any
// window that shows text), ended like toolhost under TOOLHOST_QUIT_WHEN_SHOWN
// as soon as it has been exposed.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>

namespace {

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
    QApplication application(argc, argv);
    QuitWhenShown quitWhenShown;
    application.installEventFilter(&quitWhenShown);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("bare window")));
    window.resize(800, 690);
    window.show();
    return application.exec();
}
