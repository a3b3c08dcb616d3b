#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs a copy of toolhost whose "plugins" folder holds two recording test
// plug-ins, a plug-in of another interface, a data file and a subfolder with
// a third recording plug-in, and reads what the plug-ins wrote down.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsInitialisesAndTearsDownInOrder();
    void withoutPluginsFolderTriesTheProgramFolder();

private:
    QTemporaryDir dir;
    QStringList journal;
    QStringList expectedOrder;
    int exitCode = -1;
};

static const int processTimeoutMs = 60000;

static bool copyFile(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to)) {
        qWarning() << "cannot copy" << from << "to" << to;
        return false;
    }
    return true;
}

// Runs the toolhost copy in folder until its plug-ins end it; the journal
// is what they wrote.
static bool runToolhost(const QString &folder, QStringList *journal, int *exitCode)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TOOLHOST_TEST_LOG", folder + "/journal.txt");
    env.insert("TOOLHOST_TEST_EXIT_CODE", "42");
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("TOOLHOST_UPDATE_SERVER");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(folder + "/toolhost", QStringList());
    if (!process.waitForFinished(processTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        qWarning() << "toolhost did not end normally";
        process.kill();
        return false;
    }
    *exitCode = process.exitCode();

    QFile log(folder + "/journal.txt");
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    *journal = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    return true;
}

void TestStartup::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString binDir = qEnvironmentVariable("TOOLHOST_BIN_DIR");
    const QString pluginBuildDir = qEnvironmentVariable("TESTPLUGIN_DIR");
    QVERIFY(copyFile(binDir + "/toolhost", dir.filePath("toolhost")));

    QDir root(dir.path());
    QVERIFY(root.mkpath("plugins/sub"));
    QVERIFY(copyFile(pluginBuildDir + "/testplugin_alpha.so", dir.filePath("plugins/alpha.so")));
    QVERIFY(copyFile(pluginBuildDir + "/testplugin_beta.so", dir.filePath("plugins/beta.so")));
    QVERIFY(copyFile(pluginBuildDir + "/testplugin_other.so", dir.filePath("plugins/other.so")));
    QVERIFY(copyFile(pluginBuildDir + "/testplugin_gamma.so", dir.filePath("plugins/sub/gamma.so")));
    QFile junk(dir.filePath("plugins/wr2312.dat"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("SQLite format 3\0 not really", 27);
    junk.close();

    // The order the host must load in is the folder's own listing order.
    const QStringList entries = QDir(dir.filePath("plugins")).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry == "alpha.so" || entry == "beta.so")
            expectedOrder << entry.section('.', 0, 0);
    }
    QCOMPARE(expectedOrder.size(), 2);

    QVERIFY(runToolhost(dir.path(), &journal, &exitCode));
}

void TestStartup::loadsInitialisesAndTearsDownInOrder()
{
    const QString first = expectedOrder.at(0);
    const QString second = expectedOrder.at(1);

    QCOMPARE(exitCode, 42);

    // Each library is loaded and initialised before the next file is tried,
    // without a window and without an installed language.
    QStringList start;
    for (const QString &line : qAsConst(journal)) {
        if (line.endsWith(":loaded") || line.contains(":init"))
            start << line;
    }
    const QStringList expectedStart = {
        first + ":loaded", first + ":init windows=0 translated=0", first + ":init",
        second + ":loaded", second + ":init windows=0 translated=0", second + ":init",
        first + ":initStep2", second + ":initStep2",
    };
    QCOMPARE(start, expectedStart);

    // The other interface was tried (its object exists) and left alone.
    QCOMPARE(journal.count("other:created"), 1);
    for (const QString &line : qAsConst(journal)) {
        QVERIFY2(!line.startsWith("gamma:"), qPrintable(line));
        QVERIFY2(!line.endsWith(":unload"), qPrintable(line));
    }

    // The window was shown while the event loop ran.
    QVERIFY(journal.contains(first + ":running visible=1"));

    // Teardown: the window (and with it each plug-in's tile and page) is gone
    // before any plug-in object; the plug-ins go before the application.
    QStringList end;
    for (const QString &line : qAsConst(journal)) {
        if (line.contains(":destroyed"))
            end << line;
    }
    const QStringList expectedEnd = {
        first + ":destroyed windows=0 app=1 tile=0 view=0",
        second + ":destroyed windows=0 app=1 tile=0 view=0",
    };
    QCOMPARE(end, expectedEnd);
    QVERIFY(journal.indexOf(first + ":running visible=1") < journal.indexOf(expectedEnd.first()));
}

void TestStartup::withoutPluginsFolderTriesTheProgramFolder()
{
    QTemporaryDir bare;
    QVERIFY(bare.isValid());
    QVERIFY(copyFile(qEnvironmentVariable("TOOLHOST_BIN_DIR") + "/toolhost", bare.filePath("toolhost")));
    QVERIFY(copyFile(qEnvironmentVariable("TESTPLUGIN_DIR") + "/testplugin_alpha.so", bare.filePath("alpha.so")));

    QStringList lines;
    int code = -1;
    QVERIFY(runToolhost(bare.path(), &lines, &code));
    QCOMPARE(code, 42);
    QCOMPARE(lines.filter(QRegularExpression(":init( |$)")), QStringList({"alpha:init windows=0 translated=0", "alpha:init"}));
    QCOMPARE(lines.filter(":destroyed"), QStringList({"alpha:destroyed windows=0 app=1 tile=0 view=0"}));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
