#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "fakemessageservice.h"
#include "mbnotify.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"

namespace {

// A limit for conditions to come true, not a wait; generous for slow builds.
constexpr int WaitMs = 60000;

// The frame log line of a DEVICE read, the controller's first request.
const QByteArray DeviceRead = "rx 40 08";

} // namespace

// The README's by-hand lines: orvane-devsim started as it stands, toolhost
// pointed at it. The real plug-in, with the host's page stack faked, opens
// its page on the program's device: its default firmware must be the one
// the tool is made for, or the page opens under the notice about an older
// firmware.
class TestOrvaneSimProgram : public QObject
{
    Q_OBJECT
private slots:
    void defaultFirmwareBringsNoNotice_data();
    void defaultFirmwareBringsNoNotice();
};

void TestOrvaneSimProgram::defaultFirmwareBringsNoNotice_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("notice");
    QTest::newRow("as the README starts it") << QStringList() << 1700 << false;
    QTest::newRow("an older firmware") << QStringList{QStringLiteral("--firmware"), QStringLiteral("2.10.000153")}
                                       << 153 << true;
}

void TestOrvaneSimProgram::defaultFirmwareBringsNoNotice()
{
    QFETCH(QStringList, options);
    QFETCH(int, revision);
    QFETCH(bool, notice);

    // A folder of its own, as the README says.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ttyORV0"));
    QProcess program;
    QByteArray frameLog;
    connect(&program, &QProcess::readyReadStandardOutput, this, [&] { frameLog += program.readAllStandardOutput(); });
    program.start(qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/orvane-devsim"),
                  QStringList(options) << path);
    QVERIFY(program.waitForStarted(WaitMs));
    QTRY_VERIFY2_WITH_TIMEOUT(frameLog.contains("device at"), frameLog.constData(), WaitMs);

    qputenv("ORVANE_EXTRA_PORTS", path.toLocal8Bit());
    deviceRevision = 0;
    FakeMessageService host;
    auto *orvane = new Orvane();
    orvane->init();
    orvane->setMessageboxCommandReceiver(&host);
    orvane->initStep2();
    shortenOrvaneTimers(orvane, 600000);
    QTRY_COMPARE_WITH_TIMEOUT(orvane->usbManager->portName(), path, WaitMs);

    host.navigateTo(orvane->view);
    QTRY_COMPARE_WITH_TIMEOUT(int(deviceRevision), revision, WaitMs);
    // The first poll of the shown category after the DEVICE reply looks at
    // the rows' firmware needs before it sends its first read; the notice
    // takes the page away, and the read with it.
    QTRY_VERIFY_WITH_TIMEOUT(host.shownBox() || frameLog.indexOf("rx ", frameLog.indexOf(DeviceRead) + 1) > 0, WaitMs);
    QCOMPARE(host.shownBox(), notice ? static_cast<QWidget *>(orvane->mbInvalidRevision) : nullptr);

    delete orvane->usbManager;
    delete orvane->view;
    delete orvane;
    qunsetenv("ORVANE_EXTRA_PORTS");
    deviceRevision = 0;
    program.terminate();
    QVERIFY(program.waitForFinished(WaitMs));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(TestOrvaneSimProgram)
#include "tst_orvanesimprogram.moc"
