#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The README's run command for a user without the device: run-toolhost.sh
// starts the simulator, points toolhost at it and stops it afterwards. A
// stand-in toolhost reports what it was given.
class TestRunToolhost : public QObject
{
    Q_OBJECT
private slots:
    void startsTheSimulatorWithoutADevice();
    void keepsThePortsTheCallerNames();

private:
    // Returns false at the first step that fails, so the caller's QVERIFY stops before anything
    // runs.
    bool makeBuildTree(const QTemporaryDir &dir);
    QProcess *run(const QTemporaryDir &dir, const QProcessEnvironment &env);
};

bool TestRunToolhost::makeBuildTree(const QTemporaryDir &dir)
{
    if (!QDir(dir.path()).mkpath(QStringLiteral("bin")))
        return false;
    // An unset TOOLHOST_BIN_DIR yields an empty string, so the link would point to a path at the
    // root.
    const QString devsim = qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/orvane-devsim");
    if (!QFile::link(devsim, dir.filePath(QStringLiteral("bin/orvane-devsim"))))
        return false;
    QFile toolhost(dir.filePath(QStringLiteral("bin/toolhost")));
    if (!toolhost.open(QIODevice::WriteOnly))
        return false;
    toolhost.write("#!/bin/sh\n"
                   "echo \"ports=$ORVANE_EXTRA_PORTS\"\n"
                   "if [ -e \"$ORVANE_EXTRA_PORTS\" ]; then echo present; fi\n"
                   "exit 7\n");
    toolhost.close();
    // Owner read, write and execute, so the wrapper can run the script directly.
    return toolhost.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcess *TestRunToolhost::run(const QTemporaryDir &dir, const QProcessEnvironment &env)
{
    // Parented to the test object, which deletes it; callers wait for it to finish.
    auto *process = new QProcess(this);
    process->setProcessEnvironment(env);
    // Merged channels let readAll() return what is written to either stream.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral("sh"), {QStringLiteral(TOOLHOST_SOURCE_DIR "/tools/run-toolhost.sh"), dir.path()});
    return process;
}

void TestRunToolhost::startsTheSimulatorWithoutADevice()
{
    QTemporaryDir dir;
    QVERIFY(makeBuildTree(dir));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed so the wrapper has to start the simulator itself.
    env.remove(QStringLiteral("ORVANE_EXTRA_PORTS"));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    QProcess *process = run(dir, env);
    QVERIFY(process->waitForFinished(50000));
    const QString output = QString::fromLocal8Bit(process->readAll());
    QCOMPARE(process->exitCode(), 7);
    QVERIFY2(output.contains(QLatin1String("device simulator orvane-devsim stands in")), qPrintable(output));
    const QRegularExpression ports(QStringLiteral("ports=(\\S+)"));
    const QString port = ports.match(output).captured(1);
    // The port the wrapper made lies under TMPDIR, which is the temporary tree.
    QVERIFY2(port.startsWith(dir.path()), qPrintable(output));
    // The port existed while toolhost was running.
    QVERIFY2(output.contains(QLatin1String("\npresent")), qPrintable(output));
    // Stopped with toolhost: its link and folder are gone.
    QVERIFY(!QFileInfo::exists(port));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("orvane-devsim.*")}, QDir::Dirs), QStringList());
}

void TestRunToolhost::keepsThePortsTheCallerNames()
{
    QTemporaryDir dir;
    QVERIFY(makeBuildTree(dir));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANE_EXTRA_PORTS"), QStringLiteral("/dev/null"));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    QProcess *process = run(dir, env);
    QVERIFY(process->waitForFinished(50000));
    const QString output = QString::fromLocal8Bit(process->readAll());
    QVERIFY2(output.contains(QLatin1String("ports=/dev/null")), qPrintable(output));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("orvane-devsim.*")}, QDir::Dirs), QStringList());
}

QTEST_MAIN(TestRunToolhost)
#include "tst_runtoolhost.moc"
