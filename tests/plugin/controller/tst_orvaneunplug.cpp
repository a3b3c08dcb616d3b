#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "cmdcontrollerresult.h"
#include "devsim.h"
#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "maintenancefixture.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"
#include "wizinput.h"

namespace {

constexpr int WaitMs = MaintenanceFixture::WaitMs;
constexpr int FirmwareHeader = 4608;
constexpr int Blocks = 12;
const QString LanAddress = QStringLiteral("LanIPAddr");
// What the simulator's LAN settings show.
const QString DeviceLanAddress = QStringLiteral("192.168.001.100");
// The identity read, the first frame a device may get.
const QByteArray IdentityRead = QByteArray::fromHex("40080001000049");

QString boxText(QWidget *box)
{
    QLabel *label = box->findChild<QLabel *>(QStringLiteral("lblMbNotificationText"));
    if (!label)
        label = box->findChild<QLabel *>(QStringLiteral("lblDeviceRemovedText"));
    return label ? label->text() : QString();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    void nothingQueuedReachesTheNextDevice_data();
    void nothingQueuedReachesTheNextDevice();
    void identityReadOutlivesACategoryOpenedOnANoisyLine_data();
    void identityReadOutlivesACategoryOpenedOnANoisyLine();
    void givenUpResultCommandsAreFreed();

private:
    QString status() const { return f->orvane->view->lblStatusText->text(); }
    void press(const char *key) const;
    QTimer *linkTimer(const char *name) const;
    // The read frames' names of a category's rows.
    QStringList readsOf(const QString &category) const;
    IoOrvanePcp *pcpLink() const { return static_cast<IoOrvanePcp *>(f->link()); }
    // The Device page's lock opened and the backup file named; for an
    // import, the file holds an export of the device.
    void prepareBackup(bool import);
    int resultCommands() const;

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
    // What the removed box says the pull cut; such a box stays until read.
    QTest::addColumn<QString>("cut");

    QTest::newRow("update blocks") << QStringLiteral("update") << 0x40 << 0x0E << 2 << 4
                                   << QStringLiteral("locRemovedUpdateCut");
    // The image check waits up to the device's 30 s for FINISH_UPDATE's reply.
    QTest::newRow("image check") << QStringLiteral("check") << 0x40 << 0x0D << 0 << 1
                                 << QStringLiteral("locRemovedUpdateCut");
    QTest::newRow("type table blocks") << QStringLiteral("table") << 0x40 << 0x0E << 2 << 2
                                       << QStringLiteral("locRemovedUpdateCut");
    QTest::newRow("category read") << QStringLiteral("read") << 0x81 << 0x01 << 1 << 1 << QString();
    QTest::newRow("save") << QStringLiteral("save") << 0x81 << 0x01 << 2 << 1
                          << QStringLiteral("locRemovedSettingsCut NETWORK_LAN");
    QTest::newRow("export") << QStringLiteral("export") << 0x81 << 0x01 << 1 << 1
                            << QStringLiteral("locBackupReadFailed");
    QTest::newRow("import") << QStringLiteral("import") << 0x81 << 0x01 << 2 << 1
                            << QStringLiteral("locRemovedImportCut NETWORK_LAN, PORTAL_COM, POWERCONTROL, POWERCONTROLSOURCE, "
                                              "POWERCONTROLCOUNTERCONFIG");
}

// Whenever the device goes, the removed box comes, naming the flow that the
// pull cut; plugged in again the device answers the identity read, and the
// category selected next is read: its rows get the device's values.
void TestOrvaneUnplug::replugAfterAPull()
{
    QFETCH(QString, flow);
    QFETCH(int, classByte);
    QFETCH(int, commandByte);
    QFETCH(int, operation);
    QFETCH(int, nth);
    QFETCH(QString, cut);

    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    prepareBackup(flow == QLatin1String("import"));
    if (QTest::currentTestFailed())
        return;
    const QString image = f->dir.filePath(QStringLiteral("image.fwi"));
    QFile out(image);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(FirmwareHeader, 'H') + QByteArray(Blocks * 128, char(0x5C)));
    out.close();
    // A type table of 1024 bytes: its length word at 32 says 448.
    const QString table = f->dir.filePath(QStringLiteral("types.tti"));
    QFile tableOut(table);
    QVERIFY(tableOut.open(QIODevice::WriteOnly));
    tableOut.write(QByteArray(32, 'T') + QByteArray::fromHex("c0010000") + QByteArray(1024 - 36, 'T'));
    tableOut.close();
    orvane->chooseUpdateFile = [&](QWidget *, const QString &, const QString &filter) {
        return filter.contains(QLatin1String("*.tti")) ? table : image;
    };
    if (flow == QLatin1String("save")) {
        orvane->view->doSelect(QStringLiteral("Network"));
        QVERIFY(f->drainLink());
    }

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
    } else if (flow == QLatin1String("table")) {
        orvane->doInternalUpdate(nullptr, true);
        QVERIFY(orvane->internalUpdateData.busy);
    } else if (flow == QLatin1String("read")) {
        orvane->view->doSelect(QStringLiteral("Network"));
    } else if (flow == QLatin1String("save")) {
        orvane->view->findInput(QStringLiteral("SaveNetwork"))->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    } else {
        press(flow == QLatin1String("export") ? "Export" : "Import");
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    QCOMPARE(seen, nth);
    QVERIFY(!f->link()->isOpen());
    QCOMPARE(int(deviceRevision), 0);
    QObject::disconnect(pull);
    const QString removed = QStringLiteral("locOrvaneRemovedMsg");
    QCOMPARE(boxText(orvane->mbDeviceRemoved), cut.isEmpty() ? removed : removed + QLatin1Char('\n') + cut);

    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    f->sim.clearFrameLog();
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    QVERIFY(f->sim.plugIn(f->path));
    // The box stays until read; the device waits meanwhile.
    if (!cut.isEmpty()) {
        QVERIFY(SimulatedDevice::waitUntil([&] { return !announced.isEmpty(); }, WaitMs));
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved));
        QCOMPARE(f->sim.frameLog(), QList<QByteArray>());
        orvane->mbDeviceRemoved->acceptButton()->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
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
// failed, unsent, within the link's bound, and the status says that nothing
// could be sent. Once the line is quiet the category is read again.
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
    QVERIFY2(status().startsWith(QStringLiteral("locDeviceLineNotQuiet")), qPrintable(status()));
    QVERIFY(orvane->view->findInput(LanAddress)->value().toString() != DeviceLanAddress);

    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    orvane->view->doSelect(QStringLiteral("Home"));
    orvane->view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(orvane->view->findInput(LanAddress)->value().toString(), DeviceLanAddress, WaitMs);
    QVERIFY(f->drainLink());
    QCOMPARE(status(), QStringLiteral("locDeviceConnected %1").arg(orvane->usbManager->friendlyName()));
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

void TestOrvaneUnplug::prepareBackup(bool import)
{
    f->orvane->view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = f->dir.filePath(QStringLiteral("device.bak"));
    if (!import)
        return;
    press("Export");
    QVERIFY(f->drainLink());
    QVERIFY(QFile::exists(f->backupFile));
}

int TestOrvaneUnplug::resultCommands() const
{
    int count = 0;
    for (QObject *child : f->orvane->children())
        count += dynamic_cast<CmdControllerResult *>(child) ? 1 : 0;
    return count;
}

void TestOrvaneUnplug::nothingQueuedReachesTheNextDevice_data()
{
    QTest::addColumn<QString>("flow");
    // The frame whose arrival pulls the device.
    QTest::addColumn<QString>("pullOn");
    // The device comes back at once (a loose cable), or once the link has
    // given up on the old one.
    QTest::addColumn<bool>("atOnce");
    // What the removed box says the pull cut.
    QTest::addColumn<QString>("cut");

    // The first write of the save is the portal's, the LAN settings follow.
    const QString save = QStringLiteral("locRemovedSettingsCut PORTAL_COM, NETWORK_LAN");
    QTest::newRow("save, back at once") << "save" << "40:15:write" << true << save;
    QTest::newRow("save, back later") << "save" << "40:15:write" << false << save;
    // After the beeper read, before the LAN settings.
    QTest::newRow("export, back at once") << "export" << "81:01:read" << true << "locBackupReadFailed";
    // The beeper is written first.
    QTest::newRow("import, back at once") << "import" << "40:07:write" << true
                                          << "locRemovedImportCut BEEPER, NETWORK_LAN, PORTAL_COM, POWERCONTROL, POWERCONTROLSOURCE, "
                                             "POWERCONTROLCOUNTERCONFIG";
    QTest::newRow("log walk, back at once") << "walk" << "40:10:read" << true << QString();
}

// The device goes while a flow still has requests queued for it, and comes
// back on the same port. The device that comes gets nothing before its
// identity read and nothing of the old flow; the page reads it afresh and
// speaks of it only; a cut export leaves the file as it was and says so.
void TestOrvaneUnplug::nothingQueuedReachesTheNextDevice()
{
    QFETCH(QString, flow);
    QFETCH(QString, pullOn);
    QFETCH(bool, atOnce);
    QFETCH(QString, cut);

    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    prepareBackup(flow == QLatin1String("import"));
    if (QTest::currentTestFailed())
        return;
    if (flow != QLatin1String("import")) {
        QFile old(f->backupFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<root>\n    <BEEPER>\n        <Beeper value=\"false\"/>\n    </BEEPER>\n</root>\n");
    }
    const QByteArray oldBackup = readAll(f->backupFile);
    if (flow == QLatin1String("save")) {
        view->doSelect(QStringLiteral("Network"));
        QVERIFY(f->drainLink());
    } else if (flow == QLatin1String("walk")) {
        fillFaultMemory(f->sim, 20);
    }

    DevSim::FaultTarget aim;
    QVERIFY(DevSim::faultTargetFromText(pullOn, &aim));
    f->sim.setFaultTarget(aim);
    f->sim.setFault(DevSim::Unplug, 1);
    if (flow == QLatin1String("save"))
        view->findInput(QStringLiteral("SaveNetwork"))->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    else if (flow == QLatin1String("walk"))
        view->doSelect(QStringLiteral("Device"));
    else
        press(flow == QLatin1String("export") ? "Export" : "Import");
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    QVERIFY(!f->sim.isPluggedIn());
    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    if (!atOnce)
        QVERIFY(SimulatedDevice::waitUntil([&] { return pcpLink()->isIdle(); }, WaitMs));

    f->sim.clearFrameLog();
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    QVERIFY(f->sim.plugIn(f->path));
    if (!cut.isEmpty()) {
        // The box tells what the pull cut short, and stays until read; the
        // device waits meanwhile.
        QVERIFY(SimulatedDevice::waitUntil([&] { return !announced.isEmpty(); }, WaitMs));
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved));
        QCOMPARE(boxText(orvane->mbDeviceRemoved), QStringLiteral("locOrvaneRemovedMsg\n") + cut);
        QCOMPARE(f->sim.frameLog(), QList<QByteArray>());
        orvane->mbDeviceRemoved->acceptButton()->click();
    } else {
        QCOMPARE(boxText(orvane->mbDeviceRemoved), QStringLiteral("locOrvaneRemovedMsg"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(f->drainLink());
    const QList<QByteArray> frames = f->sim.frameLog();
    QVERIFY(!frames.isEmpty());
    QCOMPARE(frames.constFirst().toHex(), IdentityRead.toHex());
    QCOMPARE(f->writeCount(), 0);
    QVERIFY2(!f->readGroups().contains(QStringLiteral("ERROR_PREV")), qPrintable(f->readGroups().join(' ')));
    QCOMPARE(readAll(f->backupFile), oldBackup);
    // The status speaks of this device: nothing of it failed.
    QCOMPARE(status(), QStringLiteral("locDeviceConnected %1").arg(orvane->usbManager->friendlyName()));

    view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(view->findInput(LanAddress)->value().toString(), DeviceLanAddress, WaitMs);
    QVERIFY(f->drainLink());
    QCOMPARE(status(), QStringLiteral("locDeviceConnected %1").arg(orvane->usbManager->friendlyName()));
}

void TestOrvaneUnplug::identityReadOutlivesACategoryOpenedOnANoisyLine_data()
{
    QTest::addColumn<bool>("staysNoisy");
    QTest::newRow("quiet again") << false;
    QTest::newRow("stays noisy") << true;
}

// A stray byte every 100 ms holds the identity read back until the line is
// quiet; the user opens Network meanwhile. The identity is not lost with the
// queue: once the line is quiet it is read, and Network with it; on a line
// that stays noisy the status says that nothing could be sent.
void TestOrvaneUnplug::identityReadOutlivesACategoryOpenedOnANoisyLine()
{
    QFETCH(bool, staysNoisy);
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    f->sim.device().state.version = QLatin1String(MaintenanceFixture::CurrentFirmware);
    QVERIFY(f->sim.plugIn(f->path));
    orvane->initStep2();
    shortenOrvaneTimers(orvane);
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    f->host.navigateTo(view);
    QVERIFY(f->link()->isOpen());
    f->sim.setNoise(100);
    // The identity read waits for a quiet line.
    QVERIFY(SimulatedDevice::waitUntil([&] { return linkTimer("settleTimer")->isActive(); }, WaitMs));
    QCOMPARE(f->sim.frameLog(), QList<QByteArray>());
    view->doSelect(QStringLiteral("Network"));

    if (!staysNoisy) {
        f->sim.setNoise(0);
        QTRY_COMPARE_WITH_TIMEOUT(view->findInput(LanAddress)->value().toString(), DeviceLanAddress, WaitMs);
        QCOMPARE(f->sim.frameLog().constFirst().toHex(), IdentityRead.toHex());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QLatin1String("locDeviceLineNotQuiet")), WaitMs);
    QCOMPARE(f->sim.frameLog(), QList<QByteArray>());
    f->sim.setNoise(0);
    QVERIFY(SimulatedDevice::waitUntil([&] { return !announced.isEmpty(); }, WaitMs));
    view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(view->findInput(LanAddress)->value().toString(), DeviceLanAddress, WaitMs);
}

// A page left while a read of a log walk is on its way gives that walk's
// result command up; it is freed once no request carries it, not kept until
// the program ends. So is a restore's that a pull cut short.
void TestOrvaneUnplug::givenUpResultCommandsAreFreed()
{
    QVERIFY(f->connect());
    CategoryView *view = f->orvane->view;
    fillFaultMemory(f->sim, 200);
    const auto leaveDuringAWalk = [&] {
        const int before = f->frames(0x40, 0x10).size();
        view->doSelect(QStringLiteral("Device"));
        if (!SimulatedDevice::waitUntil([&] { return f->frames(0x40, 0x10).size() > before; }, WaitMs))
            return false;
        view->doSelect(QStringLiteral("Home"));
        // Freed things go with the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f->drainLink();
    };
    QVERIFY(leaveDuringAWalk());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int kept = resultCommands();
    for (int i = 0; i < 4; ++i)
        QVERIFY(leaveDuringAWalk());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(resultCommands(), kept);

    // A restore pulled on its first write.
    prepareBackup(true);
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int beforeImport = resultCommands();
    DevSim::FaultTarget anyWrite;
    anyWrite.operation = 2;
    f->sim.setFaultTarget(anyWrite);
    f->sim.setFault(DevSim::Unplug, 1);
    press("Import");
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(f->orvane->mbDeviceRemoved), WaitMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(resultCommands(), beforeImport);
}

QTEST_MAIN(TestOrvaneUnplug)
#include "tst_orvaneunplug.moc"
