#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "devsim.h"
#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "maintenancefixture.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "simulateddevice.h"
#include "wizinput.h"

namespace {

constexpr int WaitMs = MaintenanceFixture::WaitMs;
constexpr int FirmwareHeader = 4608;
constexpr int Blocks = 12;
const QString LanAddress = QStringLiteral("LanIPAddr");
// What the simulator's LAN settings show.
const QString DeviceLanAddress = QStringLiteral("192.168.001.100");

} // namespace

// The device pulled in the middle of a flow, and plugged in again; a line
// that chatters; a category left while the link waits for a quiet line.
class TestOrvaneUnplug : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void replugAfterAPull_data();
    void replugAfterAPull();
    void chatteringLineFailsTheReads();
    void categoryLeftWhileTheLineSettles();

private:
    QString status() const { return f->orvane->view->lblStatusText->text(); }
    void press(const char *key) const;
    QTimer *linkTimer(const char *name) const;
    // The read frames' names of a category's rows.
    QStringList readsOf(const QString &category) const;

    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneUnplug::init()
{
    f = std::make_unique<MaintenanceFixture>();
}

void TestOrvaneUnplug::cleanup()
{
    f.reset();
}

void TestOrvaneUnplug::press(const char *key) const
{
    auto *button = f->orvane->view->findInput(QLatin1String(key))->findChild<QPushButton *>();
    QVERIFY(button && button->isEnabled());
    button->click();
}

QTimer *TestOrvaneUnplug::linkTimer(const char *name) const
{
    return f->link()->findChild<QTimer *>(QLatin1String(name));
}

QStringList TestOrvaneUnplug::readsOf(const QString &name) const
{
    QStringList groups;
    Category *category = f->orvane->view->findCategory(name);
    for (WizInput *input = category ? category->firstInput : nullptr; input; input = input->nextItem) {
        const QString group = f->link()->groupForKey(input->key());
        if (!input->isNotLoadable() && !group.isEmpty() && !groups.contains(group))
            groups << group;
    }
    return MaintenanceFixture::sameReads(groups);
}

void TestOrvaneUnplug::replugAfterAPull_data()
{
    QTest::addColumn<QString>("flow");
    // The frame whose arrival pulls the device, and which of them.
    QTest::addColumn<int>("classByte");
    QTest::addColumn<int>("commandByte");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("nth");

    QTest::newRow("update blocks") << QStringLiteral("update") << 0x40 << 0x0E << 2 << 4;
    // The image check waits up to the device's 30 s for FINISH_UPDATE's reply.
    QTest::newRow("image check") << QStringLiteral("check") << 0x40 << 0x0D << 0 << 1;
    QTest::newRow("category read") << QStringLiteral("read") << 0x81 << 0x01 << 1 << 1;
    QTest::newRow("export") << QStringLiteral("export") << 0x81 << 0x01 << 1 << 1;
    QTest::newRow("import") << QStringLiteral("import") << 0x81 << 0x01 << 2 << 1;
}

// Whenever the device goes, the removed box comes; plugged in again it
// answers the identity read, and the category selected next is read: its
// rows get the device's values.
void TestOrvaneUnplug::replugAfterAPull()
{
    QFETCH(QString, flow);
    QFETCH(int, classByte);
    QFETCH(int, commandByte);
    QFETCH(int, operation);
    QFETCH(int, nth);

    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = f->dir.filePath(QStringLiteral("device.bak"));
    if (flow == QLatin1String("import")) {
        press("Export");
        QVERIFY(f->drainLink());
        QVERIFY(QFile::exists(f->backupFile));
    }
    const QString image = f->dir.filePath(QStringLiteral("image.fwi"));
    QFile out(image);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(FirmwareHeader, 'H') + QByteArray(Blocks * 128, char(0x5C)));
    out.close();
    orvane->chooseUpdateFile = [&](QWidget *, const QString &, const QString &) { return image; };

    const DevSim::FaultTarget aim{classByte, commandByte, operation};
    int seen = 0;
    const QMetaObject::Connection pull = QObject::connect(&f->sim, &DevSim::frameReceived, [&](const QByteArray &frame) {
        if (aim.matches(frame) && ++seen == nth) {
            f->sim.setFaultTarget(aim);
            f->sim.setFault(DevSim::Unplug, 1);
        }
    });
    f->sim.clearFrameLog();
    if (flow == QLatin1String("update") || flow == QLatin1String("check")) {
        orvane->doUpdate(nullptr, true);
        orvane->mbPreUpdate->acceptButton()->click();
        QVERIFY(SimulatedDevice::waitUntil([&] { return orvane->updateData.busy; }, WaitMs));
        if (flow == QLatin1String("check")) {
            QVERIFY(SimulatedDevice::waitUntil([&] { return orvane->mbProgress->ackButton()->isEnabled(); }, WaitMs));
            orvane->mbProgress->ackButton()->click();
        }
    } else if (flow == QLatin1String("read")) {
        orvane->view->doSelect(QStringLiteral("Network"));
    } else {
        press(flow == QLatin1String("export") ? "Export" : "Import");
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    QCOMPARE(seen, nth);
    QVERIFY(!f->link()->isOpen());
    QCOMPARE(int(deviceRevision), 0);
    QObject::disconnect(pull);

    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    f->sim.clearFrameLog();
    QVERIFY(f->sim.plugIn(f->path));
    QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
    // The export that the pull cut short says so; it is no success.
    if (f->host.shownBox() == orvane->mbDataSend) {
        QVERIFY(f->host.shownBox()->findChild<QLabel *>(QStringLiteral("lblMbNotificationText"))->text().startsWith(QStringLiteral("locBackup")));
        orvane->mbDataSend->acceptButton()->click();
    }
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(orvane->view->isActive());
    QVERIFY(f->link()->isOpen());
    QCOMPARE(status().left(status().indexOf(QLatin1Char(' '))), QStringLiteral("locDeviceConnected"));

    orvane->view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(orvane->view->findInput(LanAddress)->value().toString(), DeviceLanAddress, WaitMs);
    QVERIFY(f->drainLink());
    QVERIFY2(f->readGroups().contains(QStringLiteral("NETWORK_LAN")), qPrintable(f->readGroups().join(' ')));
}

// A device that chatters instead of answering: the category's reads end
// failed, unsent, within the link's bound, and the status says that reads
// failed. Once the line is quiet the category is read again.
void TestOrvaneUnplug::chatteringLineFailsTheReads()
{
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    const QStringList network = readsOf(QStringLiteral("Network"));
    QVERIFY(network.size() > 1);
    QTimer *notice = linkTimer("emptyListTimer");
    notice->stop();
    f->sim.setFaultTarget(DevSim::FaultTarget{0x81, 0x01, 1});
    f->sim.setFault(DevSim::Chatter);
    orvane->view->doSelect(QStringLiteral("Network"));
    // The queue ran dry: every read has ended.
    QVERIFY(SimulatedDevice::waitUntil([&] { return notice->isActive(); }, WaitMs));
    QCOMPARE(f->readGroups(), QStringList(QStringLiteral("NETWORK_LAN")));
    QVERIFY2(status().contains(QStringLiteral("locReadFailedNote")), qPrintable(status()));
    QVERIFY(orvane->view->findInput(LanAddress)->value().toString() != DeviceLanAddress);

    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    orvane->view->doSelect(QStringLiteral("Home"));
    orvane->view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(orvane->view->findInput(LanAddress)->value().toString(), DeviceLanAddress, WaitMs);
    QVERIFY(f->drainLink());
    QVERIFY2(!status().contains(QStringLiteral("locReadFailedNote")), qPrintable(status()));
}

// The first read of a category fails and the link waits for a quiet line;
// the user picks another category meanwhile: the reads of the one left are
// not sent, those of the one picked are.
void TestOrvaneUnplug::categoryLeftWhileTheLineSettles()
{
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    QStringList leftOnly = readsOf(QStringLiteral("Network"));
    const QStringList home = readsOf(QStringLiteral("Home"));
    for (const QString &group : home)
        leftOnly.removeAll(group);
    leftOnly.removeAll(QStringLiteral("NETWORK_LAN"));
    QVERIFY(!leftOnly.isEmpty());

    // The quiet wait lasts until the test ends it.
    QTimer *settle = linkTimer("settleTimer");
    settle->setInterval(600000);
    f->sim.setFaultTarget(DevSim::FaultTarget{0x81, 0x01, 1});
    f->sim.setFault(DevSim::NoReply, 1);
    orvane->view->doSelect(QStringLiteral("Network"));
    QVERIFY(SimulatedDevice::waitUntil([&] { return settle->isActive(); }, WaitMs));
    QCOMPARE(f->readGroups(), QStringList(QStringLiteral("NETWORK_LAN")));

    orvane->view->doSelect(QStringLiteral("Home"));
    settle->start(IoOrvanePcp::SettleMs);
    QVERIFY(f->drainLink());
    const QStringList sent = f->readGroups();
    for (const QString &group : leftOnly)
        QVERIFY2(!sent.contains(group), qPrintable(group + QLatin1String(" in ") + sent.join(' ')));
    for (const QString &group : home)
        QVERIFY2(sent.contains(group), qPrintable(group + QLatin1String(" not in ") + sent.join(' ')));
}

QTEST_MAIN(TestOrvaneUnplug)
#include "tst_orvaneunplug.moc"
