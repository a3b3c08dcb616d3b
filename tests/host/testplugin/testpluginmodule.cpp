/*
 * Runs the recording plug-in as a loadable library that writes to a file, not a list. A mark is
 * written when the library loads. Init records how many main windows exist and whether
 * translations are in place. Once the event loop runs it can end the host with a chosen code, and
 * at destruction it records what still exists.
 */
#include "testpluginmodule.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include "recordingview.h"
#include "testtile.h"

namespace {

// Macro supplied by the build.
const QString moduleName = QStringLiteral(TESTPLUGIN_NAME);

int mainWindowCount(bool visibleOnly)
{
    int count = 0;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (const QWidget *widget : widgets) {
        // Counts top-level widgets of any QMainWindow subclass; visibleOnly keeps only those
        // shown.
        if (widget->inherits("QMainWindow") && (!visibleOnly || widget->isVisible()))
            ++count;
    }
    return count;
}

// Written when the library is loaded, before any plug-in object exists.
struct LoadMark
{
    // A global object's constructor runs when the library loads; moduleName, defined earlier in
    // this file, is already set.
    LoadMark() { TestPluginModule::write(moduleName + QStringLiteral(":loaded")); }
} loadMark;

} // namespace

// No journal is passed, but record() is overridden, so lines still reach the file.
TestPluginModule::TestPluginModule() : RecordingPlugin(moduleName) {}

TestPluginModule::~TestPluginModule()
{
    record(QStringLiteral("destroyed windows=%1 app=%2 tile=%3 view=%4")
               .arg(mainWindowCount(false))
               .arg(QCoreApplication::instance() != nullptr)
               .arg(!tile.isNull())
               .arg(!view.isNull()));
}

void TestPluginModule::write(const QString &line)
{
    QFile file(qEnvironmentVariable("TOOLHOST_TEST_LOG"));
    // An unset variable gives an empty name and nothing is written; each call reopens in append
    // mode, so lines from loading, the plug-in's life and other plug-ins build up in one file.
    if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write(line.toUtf8() + '\n');
}

void TestPluginModule::init()
{
    // A key that comes back unchanged means no catalogue was installed when init ran.
    const bool translated = QCoreApplication::translate("MainWindow", "locBtnNavBack") != QLatin1String("locBtnNavBack");
    record(QStringLiteral("init windows=%1 translated=%2").arg(mainWindowCount(false)).arg(translated));
    // The base init also records, through the override, so the file gets a second, plain "init"
    // line.
    RecordingPlugin::init();
}

void TestPluginModule::initStep2()
{
    RecordingPlugin::initStep2();
    bool ok = false;
    const int exitCode = qEnvironmentVariableIntValue("TOOLHOST_TEST_EXIT_CODE", &ok);
    // An absent or non-numeric variable leaves ok false, and the host is not ended.
    if (!ok)
        return;
    // A zero timer fires only once the host's event loop processes events, so the line shows the
    // windows visible while running.
    QTimer::singleShot(0, qApp, [this, exitCode] {
        record(QStringLiteral("running visible=%1").arg(mainWindowCount(true)));
        QCoreApplication::exit(exitCode);
    });
}

void TestPluginModule::record(const QString &operation)
{
    write(name + QLatin1Char(':') + operation);
}
