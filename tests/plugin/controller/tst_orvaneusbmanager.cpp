/*
 * Tests a manager that takes the first port carrying its own vendor and product IDs, writes a
 * seven-line debug report of it, announces it by deviceDiscovered only after a delay, and drops it
 * with deviceRemoved. Fixture builds the manager over a port list it owns, shortens the
 * announcement timer and drives the manager by emitting the port enumerator's signals in either
 * order. init installs a handler that gathers debug output into debugLines, and cleanup restores
 * the previous one. The last test uses a simulated device to show that a link losing its port
 * drops it and takes it again.
 */
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "devsim.h"
#include "icommand.h"
#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"

namespace {

// The announcement delay given to the manager's timer; letDelayPass waits three times this, 120
// ms, so a pending announcement has surely fired.
constexpr int ShortDelayMs = 40;
// A limit for signals to come, not a wait; generous for slow builds.
constexpr int WaitMs = 60000;

// Defaults to the manager's own IDs, so port("ttyACM0") is one it takes, while other IDs give a
// port it ignores. The other names derive from the port name: "COM3" gives "/dev/COM3" and "Logger
// on COM3", as portReportNamesThePort expects.
QextPortInfo port(const QString &name, int vendor = OrvaneUsbManager::VendorId,
                  int product = OrvaneUsbManager::ProductId)
{
    QextPortInfo info;
    info.portName = name;
    info.physName = QStringLiteral("/dev/") + name;
    info.friendName = QStringLiteral("Logger on ") + name;
    info.enumName = QStringLiteral("usb");
    info.vendorID = vendor;
    info.productID = product;
    return info;
}

// Global because the message handler is a plain function with no object to write to; init clears
// it before each test.
QStringList debugLines;

// While installed, messages of any other type are neither recorded nor passed on to the previous
// handler.
void recordDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        debugLines << message;
}

// A manager whose port list the test holds, with a short announcement delay.
struct Fixture
{
    explicit Fixture(const QList<QextPortInfo> &present = {}) : ports(present)
    {
        // The callback reads the fixture's current ports at each call, so plug and unplug change
        // what the manager sees. ports is declared before manager, so it is destroyed after the
        // manager.
        manager = std::make_unique<OrvaneUsbManager>(nullptr, [this] { return ports; });
        timer = manager->findChild<QTimer *>(QStringLiteral("discoverTimer"));
        timer->setInterval(ShortDelayMs); // restarts a running announcement
        // The spies are made after construction, yet still catch an announcement started by the
        // constructor, because it only fires from the event loop.
        discovered = std::make_unique<QSignalSpy>(manager.get(), qOverload<>(&OrvaneUsbManager::deviceDiscovered));
        removed = std::make_unique<QSignalSpy>(manager.get(), qOverload<>(&OrvaneUsbManager::deviceRemoved));
    }

    // The port is listed before any signal, so whichever signal the manager reacts to finds it;
    // noticeFirst picks which of the two signals comes first.
    void plug(const QextPortInfo &info, bool noticeFirst = true)
    {
        ports << info;
        if (noticeFirst)
            emit manager->portEnumerator()->deviceDiscovered(info);
        emit manager->portEnumerator()->deviceListChanged();
        if (!noticeFirst)
            emit manager->portEnumerator()->deviceDiscovered(info);
    }

    void unplug(const QString &name, bool noticeFirst = true)
    {
        QextPortInfo gone;
        // Removes every entry of that name; i-- keeps the index on the entry that takeAt moved
        // down. With no match, gone stays a default port info.
        for (int i = 0; i < ports.size(); ++i) {
            if (ports.at(i).portName == name)
                gone = ports.takeAt(i--);
        }
        if (noticeFirst)
            emit manager->portEnumerator()->deviceRemoved(gone);
        emit manager->portEnumerator()->deviceListChanged();
        if (!noticeFirst)
            emit manager->portEnumerator()->deviceRemoved(gone);
    }

    // Lets more than one announcement delay pass.
    static void letDelayPass()
    {
        // A wait on a separate timer runs the event loop, letting the manager's own timer fire in
        // the meantime.
        QTimer reference;
        reference.setSingleShot(true);
        QSignalSpy passed(&reference, &QTimer::timeout);
        reference.start(3 * ShortDelayMs);
        QVERIFY(passed.wait(WaitMs));
    }

    QList<QextPortInfo> ports;
    std::unique_ptr<OrvaneUsbManager> manager;
    QTimer *timer = nullptr;
    std::unique_ptr<QSignalSpy> discovered;
    std::unique_ptr<QSignalSpy> removed;
};

} // namespace

class TestOrvaneUsbManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noDeviceAtStart();
    void deviceAtStartIsTakenAndAnnounced();
    void firstOfTwoDevicesAtStartIsTaken();
    void plugInTakesOnce_data();
    void plugInTakesOnce();
    void unplugDropsOnce_data();
    void unplugDropsOnce();
    void unplugWithinTheDelayAnnouncesNothing();
    void replugWithinTheDelayAnnouncesOnce();
    void secondDeviceIsIgnoredWhilePortTaken();
    void pullingTheUntakenDeviceDropsAndRetakes();
    void otherPortsAreIgnored();
    void portReportNamesThePort();
    void lostLinkDropsAndRetakesThePort();

private:
    QtMessageHandler previousHandler = nullptr;
};

void TestOrvaneUsbManager::init()
{
    debugLines.clear();
    // Installed before each Fixture, so the report written while the manager is constructed is
    // caught.
    previousHandler = qInstallMessageHandler(recordDebug);
}

void TestOrvaneUsbManager::cleanup()
{
    qInstallMessageHandler(previousHandler);
}

void TestOrvaneUsbManager::noDeviceAtStart()
{
    Fixture f({port(QStringLiteral("ttyS0"), 0, 0)});
    QVERIFY(debugLines.isEmpty());
    // An empty but non-null name tells "no port taken" apart from a default QString.
    QVERIFY(f.manager->portName().isEmpty() && !f.manager->portName().isNull());
    QVERIFY(f.manager->friendlyName().isEmpty() && !f.manager->friendlyName().isNull());
    // A device object exists even with no port taken; it stays closed.
    QVERIFY(f.manager->device());
    QVERIFY(!f.manager->device()->isOpen());
    Fixture::letDelayPass();
    QCOMPARE(f.discovered->count(), 0);
    QCOMPARE(f.removed->count(), 0);
}

void TestOrvaneUsbManager::deviceAtStartIsTakenAndAnnounced()
{
    Fixture f({port(QStringLiteral("ttyACM0"))});
    // The report is written while the manager is built; the announcement
    // follows from the event loop.
    QCOMPARE(debugLines.size(), 7);
    QCOMPARE(f.manager->portName(), QStringLiteral("ttyACM0"));
    // Nothing yet: the announcement waits for the timer, even though the port was taken during
    // construction.
    QCOMPARE(f.discovered->count(), 0);
    QVERIFY(f.discovered->wait(WaitMs));
    Fixture::letDelayPass();
    // Exactly one: waiting past a further delay brings no second announcement.
    QCOMPARE(f.discovered->count(), 1);
}

void TestOrvaneUsbManager::firstOfTwoDevicesAtStartIsTaken()
{
    Fixture f({port(QStringLiteral("ttyS0"), 0x1234, 0x5678), port(QStringLiteral("ttyACM1")),
               port(QStringLiteral("ttyACM0"))});
    // List order decides: ttyS0 fails the ID check, and ttyACM1 comes before ttyACM0; seven lines
    // means only one report was written.
    QCOMPARE(f.manager->portName(), QStringLiteral("ttyACM1"));
    QCOMPARE(f.manager->friendlyName(), QStringLiteral("Logger on ttyACM1"));
    QCOMPARE(debugLines.size(), 7);
}

void TestOrvaneUsbManager::plugInTakesOnce_data()
{
    QTest::addColumn<bool>("noticeFirst");
    QTest::newRow("arrival notice before the list change") << true;
    QTest::newRow("list change before the arrival notice") << false;
}

void TestOrvaneUsbManager::plugInTakesOnce()
{
    QFETCH(bool, noticeFirst);
    Fixture f;
    f.plug(port(QStringLiteral("ttyACM0")), noticeFirst);
    QCOMPARE(debugLines.size(), 7);
    // The names are there from the take, before the announcement.
    QCOMPARE(f.manager->portName(), QStringLiteral("ttyACM0"));
    QCOMPARE(f.discovered->count(), 0);
    QVERIFY(f.discovered->wait(WaitMs));
    Fixture::letDelayPass();
    QCOMPARE(f.discovered->count(), 1);
}

void TestOrvaneUsbManager::unplugDropsOnce_data()
{
    // Same two orders as plugging, applied to unplugging.
    plugInTakesOnce_data();
}

void TestOrvaneUsbManager::unplugDropsOnce()
{
    QFETCH(bool, noticeFirst);
    Fixture f({port(QStringLiteral("ttyACM0"))});
    QVERIFY(f.discovered->wait(WaitMs));
    // Cleared after the start-up report, so the checks below count only what the unplug writes.
    debugLines.clear();

    QStringList namesWhenRemoved;
    // Records the names at the moment deviceRemoved is emitted; they are already cleared by then.
    QObject::connect(f.manager.get(), qOverload<>(&OrvaneUsbManager::deviceRemoved), f.manager.get(),
                     [&] { namesWhenRemoved << f.manager->portName() << f.manager->friendlyName(); });
    f.unplug(QStringLiteral("ttyACM0"), noticeFirst);

    QCOMPARE(f.removed->count(), 1);
    QCOMPARE(namesWhenRemoved, QStringList({QString(), QString()}));
    // The drop writes its own seven-line report, naming the port that went.
    QCOMPARE(debugLines.size(), 7);
    QCOMPARE(debugLines.first(), QStringLiteral("port name: \"ttyACM0\""));
}

void TestOrvaneUsbManager::unplugWithinTheDelayAnnouncesNothing()
{
    Fixture f;
    f.plug(port(QStringLiteral("ttyACM0")));
    f.unplug(QStringLiteral("ttyACM0"));
    // The drop is signalled at once; the pending announcement is cancelled and never comes.
    QCOMPARE(f.removed->count(), 1);
    Fixture::letDelayPass();
    QCOMPARE(f.discovered->count(), 0);
}

void TestOrvaneUsbManager::replugWithinTheDelayAnnouncesOnce()
{
    Fixture f;
    QStringList announcedPorts;
    QObject::connect(f.manager.get(), qOverload<>(&OrvaneUsbManager::deviceDiscovered), f.manager.get(),
                     [&] { announcedPorts << f.manager->portName(); });
    f.plug(port(QStringLiteral("ttyACM0")));
    f.unplug(QStringLiteral("ttyACM0"));
    f.plug(port(QStringLiteral("ttyACM1")));
    QVERIFY(f.discovered->wait(WaitMs));
    Fixture::letDelayPass();
    // Within the delay only the last taken port is announced, and its name is read when the
    // announcement fires.
    QCOMPARE(announcedPorts, QStringList({QStringLiteral("ttyACM1")}));
}

void TestOrvaneUsbManager::secondDeviceIsIgnoredWhilePortTaken()
{
    Fixture f({port(QStringLiteral("ttyACM0"))});
    QVERIFY(f.discovered->wait(WaitMs));
    debugLines.clear();
    f.plug(port(QStringLiteral("ttyACM1")));
    // A second matching port while one is taken writes no report and leaves the taken name
    // unchanged.
    QVERIFY(debugLines.isEmpty());
    QCOMPARE(f.manager->portName(), QStringLiteral("ttyACM0"));
    Fixture::letDelayPass();
    QCOMPARE(f.discovered->count(), 1);
    QCOMPARE(f.removed->count(), 0);
}

void TestOrvaneUsbManager::pullingTheUntakenDeviceDropsAndRetakes()
{
    Fixture f({port(QStringLiteral("ttyACM0")), port(QStringLiteral("ttyACM1"))});
    QVERIFY(f.discovered->wait(WaitMs));
    // Any port with the device's IDs going away drops the taken one; the list
    // change right after takes the first such port still there.
    f.unplug(QStringLiteral("ttyACM1"));
    QCOMPARE(f.removed->count(), 1);
    // The drop and the retake both happen during the unplug call itself; only the announcement
    // waits.
    QCOMPARE(f.manager->portName(), QStringLiteral("ttyACM0"));
    QVERIFY(f.discovered->wait(WaitMs));
    QCOMPARE(f.discovered->count(), 2);
}

void TestOrvaneUsbManager::otherPortsAreIgnored()
{
    Fixture f;
    // One ID wrong is enough to be ignored, in both directions; unplugging an untaken, unmatched
    // port drops nothing.
    f.plug(port(QStringLiteral("ttyUSB0"), OrvaneUsbManager::VendorId, 0x000A));
    f.plug(port(QStringLiteral("ttyUSB1"), 0x0403, OrvaneUsbManager::ProductId));
    f.unplug(QStringLiteral("ttyUSB0"));
    QVERIFY(debugLines.isEmpty());
    QVERIFY(f.manager->portName().isEmpty());
    Fixture::letDelayPass();
    QCOMPARE(f.discovered->count(), 0);
    QCOMPARE(f.removed->count(), 0);
}

void TestOrvaneUsbManager::portReportNamesThePort()
{
    Fixture f({port(QStringLiteral("COM3"))});
    // The report's order and format: names in quotes, IDs as quoted hexadecimal without a prefix,
    // then a separator line.
    QCOMPARE(debugLines, QStringList({
                             QStringLiteral("port name: \"COM3\""),
                             QStringLiteral("friendly name: \"Logger on COM3\""),
                             QStringLiteral("physical name: \"/dev/COM3\""),
                             QStringLiteral("enumerator name: \"usb\""),
                             QStringLiteral("vendor ID: \"4d8\""),
                             QStringLiteral("product ID: \"f88e\""),
                             QStringLiteral("==================================="),
                         }));
}

// A device that restarts, or a cable pulled and pushed back at once: the
// port list never shows it go, but the link loses its port. The manager
// drops the port all the same (the requests queued for the old device end
// unanswered, none of them is sent to the new one) and takes it again.
void TestOrvaneUsbManager::lostLinkDropsAndRetakesThePort()
{
    QTemporaryDir dir;
    // The simulator serves a port at a unique path inside the temporary directory; the fixture
    // lists that path with matching IDs.
    const QString path = SimulatedDevice::uniquePortPath(dir);
    DevSim sim;
    QVERIFY(sim.plugIn(path));
    Fixture f({port(path)});
    QVERIFY(f.discovered->wait(WaitMs));
    IIoDevice *link = f.manager->device();
    // The manager only takes the port; the test opens the link itself.
    link->openDevice(path);
    QVERIFY(link->isOpen());

    // Collects every result the link hands back for a queued request.
    struct Results : ICommand
    {
        QVariantList results;
        void execute(QVariant result) override { results << result; }
    } queued;
    // The next request makes the simulator drop its port, while the fixture's list still shows it,
    // so no enumerator signal is emitted and the removal can only come from the link.
    sim.setFault(DevSim::Unplug, 1);
    link->AddLoadRequest(QVariantMap{{QStringLiteral("DEVICE"), false}}, &queued);
    link->AddLoadRequest(QVariantMap{{QStringLiteral("BEEPER"), false}}, &queued);
    QVERIFY(SimulatedDevice::waitUntil([&] { return !f.removed->isEmpty(); }, WaitMs));
    QVERIFY(!link->isOpen());
    // Both queued requests end with a result instead of hanging, and each one carries false as its
    // first value.
    QCOMPARE(queued.results.size(), 2);
    for (const QVariant &result : qAsConst(queued.results))
        QVERIFY(!result.toMap().value(result.toMap().firstKey()).toBool());
    QCOMPARE(f.manager->portName(), QString());

    // Cleared so the check at the end proves that no request queued for the old device reached the
    // new one.
    sim.clearFrameLog();
    QVERIFY(sim.plugIn(path));
    // No enumerator signal is emitted here: the manager takes the port again by itself, which
    // makes a second announcement.
    QVERIFY(SimulatedDevice::waitUntil([&] { return f.discovered->size() == 2; }, WaitMs));
    QCOMPARE(f.manager->portName(), path);
    QCOMPARE(f.removed->size(), 1);
    QCOMPARE(sim.frameLog(), QList<QByteArray>());
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this file.
QTEST_MAIN(TestOrvaneUsbManager)
#include "tst_orvaneusbmanager.moc"
