#include <QtTest>

#include <QSet>

#include "devsimcommands.h"
#include "ioorvanepcp.h"
#include "messagetablefixture.h"
#include "recordingcommand.h"
#include "simulateddevice.h"

namespace {

const QString Device = QStringLiteral("DEVICE");
const QString Reset = QStringLiteral("FACTORYRESET");
const QVariantMap ReadDevice{{Device, false}};
const QVariantMap WriteReset{{Reset, false}, {QStringLiteral("factoryReset"), false}};

// Records its results and notes its name in a log shared with the simulator.
class LogCommand : public ICommand
{
public:
    LogCommand(QStringList *log, const QString &name) : log(log), name(name) {}
    void execute(QVariant result) override
    {
        results << result;
        log->append(name);
    }
    QStringList *log;
    QString name;
    QVariantList results;
};

QVariantMap failed(const QString &group)
{
    return {{group, false}};
}

} // namespace

class TestIoOrvanePcp : public QObject
{
    Q_OBJECT
private slots:
    void readAndWriteRoundTrip();
    void simulatorTableAgrees();
    void everyGroupAnswered_data();
    void everyGroupAnswered();
    void faultModes_data();
    void faultModes();
    void requestsAreSerialised_data();
    void requestsAreSerialised();
    void requestWithoutMessage_data();
    void requestWithoutMessage();
    void replyTimeout();
    void queueEmptyNotice();
    void queueEmptyNoticeCleared();
    void clearRequests();
    void closedPort();
    void unplug();
    void portInUse();
    void groupForKey();
};

void TestIoOrvanePcp::readAndWriteRoundTrip()
{
    SimulatedDevice dev;
    QSignalSpy connected(&dev.link, &IIoDevice::connected);
    QVERIFY(dev.connect());
    QCOMPARE(connected.count(), 1);

    bool ok = false;
    const QVariantMap identity = dev.exchange(ReadDevice, &ok);
    QVERIFY(ok);
    const QVariantMap expected{{Device, true},
                               {QStringLiteral("Serial"), dev.sim.device().state.serial},
                               {QStringLiteral("Version"), dev.sim.device().state.version},
                               {QStringLiteral("Driver"), dev.sim.device().state.driver}};
    QCOMPARE(identity, expected);

    QCOMPARE(dev.exchange(WriteReset), QVariantMap({{Reset, true}}));
    QCOMPARE(dev.sim.device().state.factoryResets, 1);

    // One entry is a read, whatever its value: the device refuses to read a reset.
    QCOMPARE(dev.exchange({{Reset, false}}), failed(Reset));
    QCOMPARE(dev.sim.device().state.factoryResets, 1);

    QCOMPARE(dev.sim.frameLog(), QList<QByteArray>({QByteArray::fromHex("40080001000049"),
                                                    QByteArray::fromHex("40010002000043"),
                                                    QByteArray::fromHex("40010001000042")}));
}

// The simulator's command table is written apart from the message table; a
// constant that differs on one side shows here, also where a round trip
// would hide it (a reply longer than the plug-in expects still passes).
void TestIoOrvanePcp::simulatorTableAgrees()
{
    MessageTableFixture table;
    QSet<const DevSimCommand *> served;
    for (const auto &e : qAsConst(table.entries)) {
        const PcpMessage *m = e.second;
        if (e.first == QLatin1String("TIMEOUT"))
            continue; // never sent
        const DevSimCommand *c = DevSimCommands::find(m->classByte, m->commandByte);
        QVERIFY2(c, qPrintable(e.first));
        served.insert(c);
        QVERIFY2(c->replyLen == m->replyLen, qPrintable(e.first));
        QVERIFY2(c->readLen == m->readLen || c->readLen == DevSimCommand::NotAccepted, qPrintable(e.first));
        // A group the plug-in writes with a payload is one the device takes.
        QVERIFY2(c->writeLen == m->writeLen || (m->writeLen == 0 && c->writeLen == DevSimCommand::NotAccepted),
                 qPrintable(e.first));
    }
    int count = 0;
    DevSimCommands::all(&count);
    QCOMPARE(served.size(), count);
}

void TestIoOrvanePcp::everyGroupAnswered_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("ok");
    // Refused by the device, or (an update block) read without a block to echo.
    const QStringList refused{QStringLiteral("INV_DELETE_1"), QStringLiteral("INV_DELETE_2"),
                              QStringLiteral("INV_DELETE_3"), Reset, QStringLiteral("TRANSMIT_UPDATE")};
    IoOrvanePcp link;
    const QStringList groups{
        QStringLiteral("NETWORK_LAN"), QStringLiteral("NETWORK_WLAN"), QStringLiteral("POWERCONTROL"),
        QStringLiteral("POWERCONTROLSOURCE"), QStringLiteral("POWERCONTROL_CUR"), QStringLiteral("POWERCONTROLLEVEL"),
        QStringLiteral("POWERCONTROLCOUNTERCONFIG"), QStringLiteral("INV_VALUES"), QStringLiteral("INV_COMMON_1"),
        QStringLiteral("INV_COMMON_2"), QStringLiteral("INV_COMMON_3"), QStringLiteral("INVERTER_COMMON_1"),
        QStringLiteral("INVERTER_COMMON_2"), QStringLiteral("INVERTER_COMMON_3"), QStringLiteral("SCANP"),
        QStringLiteral("BEEPER"), QStringLiteral("PROXY"), Device, QStringLiteral("STARTSCAN"),
        QStringLiteral("INV_DELETE_1"), QStringLiteral("INV_DELETE_2"), QStringLiteral("INV_DELETE_3"),
        QStringLiteral("INIT_UPDATE"), QStringLiteral("TRANSMIT_UPDATE"), QStringLiteral("FINISH_UPDATE"), Reset,
        QStringLiteral("POWERCONTROL_LOCK3"), QStringLiteral("POWERCONTROL_LOCK2"), QStringLiteral("POWERCONTROL_LOCK1"),
        QStringLiteral("ERROR_NEWEST"), QStringLiteral("ERROR_PREV"), QStringLiteral("INV_ADDRESS"),
        QStringLiteral("INV_SERIAL"), QStringLiteral("INV_TYPE"), QStringLiteral("ACKN_ERRORS"),
        QStringLiteral("ERROR_CATGEGORY_1"), QStringLiteral("ERROR_CATGEGORY_2"), QStringLiteral("ERROR_CATGEGORY_3"),
        QStringLiteral("ERROR_CATGEGORY_4"), QStringLiteral("ERROR_CATGEGORY_5"), QStringLiteral("ERROR_CATGEGORY_6"),
        QStringLiteral("PC_LOG_NEWEST"), QStringLiteral("PC_LOG_PREV"), QStringLiteral("PORTAL_COM"),
        QStringLiteral("INV_STATES"), QStringLiteral("NETWORK_STATES"), QStringLiteral("NET_TEST_START"),
        QStringLiteral("INTERNAL_UPDATE_ABILITY"), QStringLiteral("PRE_UPDATE"), QStringLiteral("INIT_INTERNAL_UPDATE"),
        QStringLiteral("FIRMWARE_VERSION"), QStringLiteral("TTI_VERSION"), QStringLiteral("POWERCONTROL_ALARM")};
    for (const QString &g : groups)
        QTest::newRow(qPrintable(g)) << g << !refused.contains(g);
}

// Every group's read reaches the simulator, whose command table was written
// apart from the message table, and its reply of the group's length passes.
void TestIoOrvanePcp::everyGroupAnswered()
{
    QFETCH(QString, group);
    QFETCH(bool, ok);

    SimulatedDevice dev;
    QVERIFY(dev.connect());
    bool done = false;
    const QVariantMap result = dev.exchange({{group, true}}, &done);
    QVERIFY(done);
    QCOMPARE(result.value(group).toBool(), ok);
    QCOMPARE(dev.sim.frameLog().size(), 1);
}

void TestIoOrvanePcp::faultModes_data()
{
    QTest::addColumn<DevSim::Fault>("fault");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");

    QTest::newRow("no fault") << DevSim::NoFault << 1 << true;
    QTest::newRow("no reply") << DevSim::NoReply << 1 << false;
    QTest::newRow("first 2 lost") << DevSim::FirstNLost << 2 << false;
    QTest::newRow("error 0AAA") << DevSim::ErrorAAA << 1 << false;
    QTest::newRow("error 0BBB") << DevSim::ErrorBBB << 1 << false;
    QTest::newRow("error 0CCC") << DevSim::ErrorCCC << 1 << false;
    QTest::newRow("error 0DDD") << DevSim::ErrorDDD << 1 << false;
    QTest::newRow("error 0EEE") << DevSim::ErrorEEE << 1 << false;
    QTest::newRow("error 0FFF") << DevSim::ErrorFFF << 1 << false;
    QTest::newRow("short reply") << DevSim::ShortReply << 1 << false;
    QTest::newRow("split reply") << DevSim::SplitReply << 1 << true;
    QTest::newRow("surplus bytes") << DevSim::SurplusBytes << 1 << true;
    QTest::newRow("garbled echo") << DevSim::GarbledEcho << 1 << false;
    QTest::newRow("late reply") << DevSim::LateReply << 1 << false;
}

// Each fault gives the request its flag and nothing else when it fails, and
// whatever the device sent stays out of the next exchange.
void TestIoOrvanePcp::faultModes()
{
    QFETCH(DevSim::Fault, fault);
    QFETCH(int, count);
    QFETCH(bool, ok);

    SimulatedDevice dev(fault, count);
    QVERIFY(dev.connect());
    for (int attempt = 0; attempt < count; ++attempt) {
        bool done = false;
        const QVariantMap result = dev.exchange(ReadDevice, &done);
        QVERIFY(done);
        QCOMPARE(result.value(Device).toBool(), ok);
        if (!ok)
            QCOMPARE(result, failed(Device));
        else
            QCOMPARE(result.value(QStringLiteral("Serial")).toString(), dev.sim.device().state.serial);
    }
    // Let a late or cut-short reply land before the next request goes out.
    QVERIFY(SimulatedDevice::waitUntil([&] { return !dev.sim.hasPendingOutput(); }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(dev.exchange(WriteReset), QVariantMap({{Reset, true}}));
    QCOMPARE(dev.sim.frameLog().size(), count + 1);
}

void TestIoOrvanePcp::requestsAreSerialised_data()
{
    QTest::addColumn<DevSim::Fault>("fault");
    QTest::addColumn<bool>("paced");
    QTest::addColumn<bool>("firstOk");

    QTest::newRow("paced replies") << DevSim::NoFault << true << true;
    QTest::newRow("first unanswered") << DevSim::NoReply << false << false;
}

// The second frame is written only after the first reply or time-out was handled.
void TestIoOrvanePcp::requestsAreSerialised()
{
    QFETCH(DevSim::Fault, fault);
    QFETCH(bool, paced);
    QFETCH(bool, firstOk);

    SimulatedDevice dev(fault, 1);
    dev.sim.setPaced(paced);
    QVERIFY(dev.connect());
    QStringList log;
    connect(&dev.sim, &DevSim::frameReceived, this, [&log](const QByteArray &frame) {
        log << QStringLiteral("rx %1").arg(QString::fromLatin1(frame.left(2).toHex()));
    });
    LogCommand first(&log, QStringLiteral("result DEVICE"));
    LogCommand second(&log, QStringLiteral("result FACTORYRESET"));
    dev.link.AddLoadRequest(ReadDevice, &first);
    dev.link.AddLoadRequest(WriteReset, &second);
    QVERIFY(SimulatedDevice::waitUntil([&] { return second.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(log, QStringList({QStringLiteral("rx 4008"), QStringLiteral("result DEVICE"), QStringLiteral("rx 4001"),
                               QStringLiteral("result FACTORYRESET")}));
    QCOMPARE(first.results.constFirst().toMap().value(Device).toBool(), firstOk);
    QCOMPARE(second.results.constFirst().toMap(), QVariantMap({{Reset, true}}));
}

void TestIoOrvanePcp::requestWithoutMessage_data()
{
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<QVariantMap>("result");

    QTest::newRow("unknown group") << QVariant(QVariantMap{{QStringLiteral("NOPE"), true}})
                                   << QVariantMap{{QStringLiteral("NOPE"), false}};
    QTest::newRow("write naming no group")
        << QVariant(QVariantMap{{QStringLiteral("Alpha"), 1}, {QStringLiteral("Beta"), 2}})
        << QVariantMap{{QStringLiteral("Alpha"), false}};
    QTest::newRow("empty map") << QVariant(QVariantMap()) << QVariantMap();
    QTest::newRow("not a map") << QVariant(42) << QVariantMap();
    // The flag never lands on a value key, where it would show as a value.
    QTest::newRow("write with a misspelt group")
        << QVariant(QVariantMap{{QStringLiteral("LanDHCP"), true}, {QStringLiteral("NETWORK_LAM"), false}})
        << QVariantMap{{QStringLiteral("NETWORK_LAM"), false}};
    QTest::newRow("value key as group") << QVariant(QVariantMap{{QStringLiteral("Serial"), true}}) << QVariantMap();
}

// A request that names no message fails at once and the queue moves on.
void TestIoOrvanePcp::requestWithoutMessage()
{
    QFETCH(QVariant, request);
    QFETCH(QVariantMap, result);

    SimulatedDevice dev;
    QVERIFY(dev.connect());
    RecordingCommand unsent;
    RecordingCommand next;
    dev.link.AddLoadRequest(request, &unsent);
    dev.link.AddLoadRequest(ReadDevice, &next);
    QVERIFY(SimulatedDevice::waitUntil([&] { return next.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(unsent.results, QVariantList({result}));
    QCOMPARE(next.results.constFirst().toMap().value(Device).toBool(), true);
    QCOMPARE(dev.sim.frameLog().size(), 1);
}

void TestIoOrvanePcp::replyTimeout()
{
    SimulatedDevice dev(DevSim::NoReply);
    QVERIFY(dev.connect());
    QElapsedTimer clock;

    // TIMEOUT has no frame: nothing is sent and the request fails at once.
    bool done = false;
    QCOMPARE(dev.exchange({{QStringLiteral("TIMEOUT"), true}}, &done), failed(QStringLiteral("TIMEOUT")));
    QVERIFY(done);
    QVERIFY(dev.sim.frameLog().isEmpty());

    dev.link.setReplyTimeout(300);
    clock.start();
    QCOMPARE(dev.exchange(ReadDevice), failed(Device));
    QVERIFY2(clock.elapsed() >= 295, qPrintable(QString::number(clock.elapsed())));

    // Back to the default: a bound on the time taken would fail on a busy
    // machine, so the timer says it.
    dev.link.setReplyTimeout(-1);
    // After the failed exchange the next frame waits for a quiet line.
    auto *settle = dev.link.findChild<QTimer *>(QStringLiteral("settleTimer"));
    QVERIFY(settle);
    QVERIFY(SimulatedDevice::waitUntil([&] { return !settle->isActive(); }, 60000));
    QCOMPARE(dev.exchange(ReadDevice), failed(Device));
    QCOMPARE(dev.link.findChild<QTimer *>(QStringLiteral("replyTimer"))->interval(),
             IoOrvanePcp::DefaultReplyTimeoutMs);

    // A new time-out set while a request waits applies to that request.
    RecordingCommand waiting;
    dev.link.AddLoadRequest(ReadDevice, &waiting);
    QVERIFY(SimulatedDevice::waitUntil([&] { return dev.sim.frameLog().size() == 3; }, SimulatedDevice::ResultTimeoutMs));
    clock.start();
    dev.link.setReplyTimeout(200);
    QVERIFY(SimulatedDevice::waitUntil([&] { return waiting.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QVERIFY2(clock.elapsed() >= 195, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(waiting.results.constFirst().toMap(), failed(Device));
}

// R1 with notice A and R2 with notice B queued together: only B runs, once,
// a second after R2's reply. A request without a notice dispatched before
// the notice fires silences it.
void TestIoOrvanePcp::queueEmptyNotice()
{
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    QStringList log;
    LogCommand r1(&log, QStringLiteral("r1")), r2(&log, QStringLiteral("r2"));
    LogCommand a(&log, QStringLiteral("A")), b(&log, QStringLiteral("B"));
    dev.link.AddLoadRequest(ReadDevice, &r1, &a);
    dev.link.AddLoadRequest(ReadDevice, &r2, &b);
    QVERIFY(SimulatedDevice::waitUntil([&] { return r2.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(SimulatedDevice::waitUntil([&] { return b.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(b.results.constFirst(), QVariant());
    QCOMPARE(log, QStringList({QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("B")}));

    // Notice A armed by r3's reply, then r4 without a notice: nothing runs.
    log.clear();
    LogCommand r3(&log, QStringLiteral("r3")), r4(&log, QStringLiteral("r4"));
    dev.link.AddLoadRequest(ReadDevice, &r3, &a);
    QVERIFY(SimulatedDevice::waitUntil([&] { return r3.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    dev.link.AddLoadRequest(ReadDevice, &r4);
    QVERIFY(SimulatedDevice::waitUntil([&] { return r4.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    auto *notice = dev.link.findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    QVERIFY(notice);
    QVERIFY(SimulatedDevice::waitUntil([&] { return !notice->isActive(); }, SimulatedDevice::ResultTimeoutMs));
    QVERIFY(a.results.isEmpty());
    QCOMPARE(log, QStringList({QStringLiteral("r3"), QStringLiteral("r4")}));
}

// clearRequests forgets the notice of the request it drops.
void TestIoOrvanePcp::queueEmptyNoticeCleared()
{
    SimulatedDevice dev(DevSim::NoReply, 1);
    QVERIFY(dev.connect());
    RecordingCommand r1, r2, a, c;
    dev.link.AddLoadRequest(ReadDevice, &r1, &a);
    QVERIFY(SimulatedDevice::waitUntil([&] { return dev.sim.frameLog().size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    dev.link.clearRequests();
    dev.link.AddLoadRequest(ReadDevice, &r2, &c);
    QVERIFY(SimulatedDevice::waitUntil([&] { return c.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QVERIFY(r1.results.isEmpty());
    QVERIFY(a.results.isEmpty());
    QCOMPARE(r2.results.size(), 1);
}

void TestIoOrvanePcp::clearRequests()
{
    SimulatedDevice dev(DevSim::NoReply, 1);
    QVERIFY(dev.connect());

    // While a request waits: it and the queued ones are dropped unsent.
    RecordingCommand waiting, queued, later;
    dev.link.AddLoadRequest(ReadDevice, &waiting);
    QVERIFY(SimulatedDevice::waitUntil([&] { return dev.sim.frameLog().size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    dev.link.AddLoadRequest(WriteReset, &queued);
    dev.link.clearRequests();
    dev.link.AddLoadRequest(ReadDevice, &later);
    QVERIFY(SimulatedDevice::waitUntil([&] { return later.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(later.results.constFirst().toMap().value(Device).toBool(), true);
    QVERIFY(waiting.results.isEmpty());
    QVERIFY(queued.results.isEmpty());
    QCOMPARE(dev.sim.device().state.factoryResets, 0);

    // While idle: the queue stays as it is.
    RecordingCommand idle;
    dev.link.AddLoadRequest(WriteReset, &idle);
    dev.link.clearRequests();
    QVERIFY(SimulatedDevice::waitUntil([&] { return idle.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(idle.results.constFirst().toMap(), QVariantMap({{Reset, true}}));
}

void TestIoOrvanePcp::closedPort()
{
    SimulatedDevice dev;
    QVERIFY(dev.sim.plugIn(dev.path));

    // Added before the port is open: lost, neither command ever runs.
    RecordingCommand lost, lostNotice;
    dev.link.AddLoadRequest(ReadDevice, &lost, &lostNotice);
    dev.link.openDevice(dev.path);
    QVERIFY(dev.link.isOpen());
    QCOMPARE(dev.exchange(WriteReset), QVariantMap({{Reset, true}}));
    QVERIFY(lost.results.isEmpty());
    QVERIFY(lostNotice.results.isEmpty());

    // Queued, then the port closed: the frame opens it again.
    QSignalSpy connected(&dev.link, &IIoDevice::connected);
    RecordingCommand queued;
    dev.link.AddLoadRequest(ReadDevice, &queued);
    dev.link.closeDevice();
    QVERIFY(!dev.link.isOpen());
    QVERIFY(SimulatedDevice::waitUntil([&] { return queued.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(queued.results.constFirst().toMap().value(Device).toBool(), true);
    QCOMPARE(connected.count(), 1);
    QVERIFY(dev.link.isOpen());
}

// Pulling the device fails the waiting request once, closes the port once and
// leaves nothing spinning.
void TestIoOrvanePcp::unplug()
{
    SimulatedDevice dev(DevSim::Unplug, 1);
    QVERIFY(dev.connect());
    QSignalSpy lost(&dev.link, &IoOrvanePcp::linkLost);
    RecordingCommand pending;
    dev.link.AddLoadRequest(ReadDevice, &pending);
    QVERIFY(SimulatedDevice::waitUntil([&] { return pending.results.size() == 1; }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(pending.results.constFirst().toMap(), failed(Device));
    QVERIFY(SimulatedDevice::waitUntil([&] { return !dev.link.isOpen(); }, SimulatedDevice::ResultTimeoutMs));
    QCOMPARE(lost.count(), 1);
    QVERIFY(!QFileInfo::exists(dev.path));

    // Requests to the closed port are dropped, and the port stays closed.
    RecordingCommand afterwards;
    dev.link.AddLoadRequest(ReadDevice, &afterwards);
    QSignalSpy failedOpen(&dev.link, &IIoDevice::connectionFailed);
    dev.link.openDevice(dev.path);
    QCOMPARE(failedOpen.count(), 1);
    QVERIFY(!lost.wait(200));
    QVERIFY(afterwards.results.isEmpty());
    QCOMPARE(pending.results.size(), 1);

    // Plugged in again, the same link talks to it.
    QVERIFY(dev.sim.plugIn(dev.path));
    dev.link.openDevice(dev.path);
    QVERIFY(dev.link.isOpen());
    QCOMPARE(dev.exchange(ReadDevice).value(Device).toBool(), true);
}

void TestIoOrvanePcp::portInUse()
{
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    QVERIFY(!dev.link.probe(dev.path));
    QVERIFY(dev.link.isOpen());
    QSignalSpy connectedAgain(&dev.link, &IIoDevice::connected);
    dev.link.openDevice(dev.path);
    QCOMPARE(connectedAgain.count(), 0);

    IoOrvanePcp other;
    QSignalSpy failedOpen(&other, &IIoDevice::connectionFailed);
    QVERIFY(!other.probe(dev.path));
    other.openDevice(dev.path);
    QCOMPARE(failedOpen.count(), 1);
    QVERIFY(!other.isOpen());

    dev.link.closeDevice();
    QVERIFY(other.probe(dev.path));
    QVERIFY(!other.isOpen());
}

void TestIoOrvanePcp::groupForKey()
{
    IoOrvanePcp link;
    QCOMPARE(link.groupForKey(QStringLiteral("LanDHCP")), QStringLiteral("NETWORK_LAN"));
    QCOMPARE(link.groupForKey(QStringLiteral("Version")), Device);
    QCOMPARE(link.groupForKey(QStringLiteral("Inverter2Addr")), QStringLiteral("INVERTER_COMMON_2"));
    QCOMPARE(link.groupForKey(QStringLiteral("Error")), QStringLiteral("ERROR_NEWEST"));
    QCOMPARE(link.groupForKey(QStringLiteral("lanDHCP")), QString());
    QCOMPARE(link.groupForKey(QString()), QString());

    // A write naming two groups goes to the first in key order.
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    const QVariantMap restore{{QStringLiteral("POWERCONTROLSOURCE"), false},
                              {QStringLiteral("POWERCONTROL"), false},
                              {QStringLiteral("PcSelector"), QVariantList{10, 6, 3, 0, 0, 10, 0}}};
    const QVariantMap result = dev.exchange(restore);
    QVERIFY(result.contains(QStringLiteral("POWERCONTROL")));
    QVERIFY(!result.contains(QStringLiteral("POWERCONTROLSOURCE")));
}

QTEST_GUILESS_MAIN(TestIoOrvanePcp)
#include "tst_ioorvanepcp.moc"
