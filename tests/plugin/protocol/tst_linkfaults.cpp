#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "../controller/maintenancefixture.h"
#include "devsimdevice.h"
#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "mbdevicediscovered.h"
#include "mbprogress.h"
#include "messagetablefixture.h"
#include "orvane.h"
#include "recordingcommand.h"
#include "resultmap.h"
#include "simulateddevice.h"

namespace {

const QString Device = QStringLiteral("DEVICE");
const QString Firmware = QStringLiteral("FIRMWARE_VERSION");
const QString Reset = QStringLiteral("FACTORYRESET");
const QString ErrorNewest = QStringLiteral("ERROR_NEWEST");
const QString ErrorPrev = QStringLiteral("ERROR_PREV");
const QVariantMap ReadDevice{{Device, false}};
const QVariantMap ReadFirmware{{Firmware, false}};
const QVariantMap WriteReset{{Reset, false}, {QStringLiteral("factoryReset"), false}};
// Generous against any machine: the tests wait on outcomes, never on speed.
constexpr int WaitMs = 20000;
// The device's reply time-out, for the rows that need a reply to come after it.
constexpr int DeviceTimeoutMs = 50;
// For the requests that must be answered in time on a busy machine.
constexpr int RoomyTimeoutMs = 2000;

QVariantMap failed(const QString &group)
{
    return {{group, false}};
}

// Records every result in one log shared by several requests, so that the
// order of the endings shows.
class LoggedCommand : public ICommand
{
public:
    LoggedCommand(QList<QPair<int, QVariantMap>> *log, int id, std::function<void()> then = {})
        : log(log), id(id), then(std::move(then))
    {
    }
    void execute(QVariant result) override
    {
        log->append({id, result.toMap()});
        if (then)
            then();
    }
    QList<QPair<int, QVariantMap>> *log;
    int id;
    std::function<void()> then;
};

// The simulator on a thread of its own, so that it answers in time while the
// test keeps the link's thread busy.
class SimulatorThread : public QThread
{
public:
    explicit SimulatorThread(const QString &path) : path(path) {}
    ~SimulatorThread() override
    {
        quit();
        wait();
    }
    bool plugIn()
    {
        start();
        ready.acquire();
        return pluggedIn;
    }
    QAtomicInt frames;

protected:
    void run() override
    {
        DevSim sim;
        pluggedIn = sim.plugIn(path);
        QObject::connect(&sim, &DevSim::frameReceived, [this] { frames.ref(); });
        ready.release();
        if (pluggedIn)
            exec();
    }

private:
    QString path;
    QSemaphore ready;
    bool pluggedIn = false;
};

// A raw pseudo-terminal under a path, for writing replies by hand.
class RawTerminal
{
public:
    explicit RawTerminal(const QString &path) : path(path)
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        termios tio;
        if (tcgetattr(master, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(master, TCSANOW, &tio);
        }
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        linked = QFile::link(QString::fromLocal8Bit(ptsname(master)), path);
    }
    ~RawTerminal()
    {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
        QFile::remove(path);
    }
    bool ok() const { return linked && slave >= 0; }
    // Whether count bytes wait at the port's end, checked without the event loop.
    bool waitQueued(int count)
    {
        for (int i = 0; i < 5000; ++i) {
            int queued = 0;
            if (::ioctl(slave, FIONREAD, &queued) == 0 && queued >= count)
                return true;
            QThread::usleep(1000);
        }
        return false;
    }
    QByteArray readAvailable()
    {
        QByteArray bytes;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, int(n));
        return bytes;
    }
    bool write(const QByteArray &bytes)
    {
        return ::write(master, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    }

    QString path;
    int master = -1;
    int slave = -1;
    bool linked = false;
};

// The time of the fault-memory entry a result carries; 0 when none.
uint entryTime(const QVariantMap &result)
{
    return ResultMap::values(result, QStringLiteral("Error")).value(0).toUInt();
}

DevSimFaultLog::Fault fault(quint32 time)
{
    DevSimFaultLog::Fault f;
    f.time = time;
    f.event = 11;
    f.group = 1;
    f.makerKey = "NOSUCH";
    return f;
}

} // namespace

class TestLinkFaults : public QObject
{
    Q_OBJECT
private slots:
    void faultTable_data();
    void faultTable();
    void garbledReplies_data();
    void garbledReplies();
    void shortPayloadNotSent_data();
    void shortPayloadNotSent();
    void replyWaitingAtTimeout_data();
    void replyWaitingAtTimeout();
    void busyThreadLosesNoReply();
    void faultWalkWithLateReply_data();
    void faultWalkWithLateReply();
    void clearedRequestsReplyIsDropped();
    void firmwareUpdateWithStalledEcho_data();
    void firmwareUpdateWithStalledEcho();
    void queuePollOnlyWhenNeeded();
    void droppedReplyWaitEnds_data();
    void droppedReplyWaitEnds();
    void clearWhileWaiting_data();
    void clearWhileWaiting();
    void chatteringLine();
    void requestOutcome_data();
    void requestOutcome();
    void outcomeKeptThroughNestedRequest();
};

void TestLinkFaults::faultTable_data()
{
    QTest::addColumn<DevSim::Fault>("fault");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("timeoutMs"); // of the first request
    // How each of the three requests ends: 1 the right values, 0 failed.
    QTest::addColumn<QList<int>>("outcome");
    QTest::addColumn<int>("framesSeen");

    const QList<int> firstFails{0, 1, 1};
    QTest::newRow("no fault") << DevSim::NoFault << 1 << 0 << RoomyTimeoutMs << QList<int>{1, 1, 1} << 3;
    QTest::newRow("no reply") << DevSim::NoReply << 1 << 0 << DeviceTimeoutMs << firstFails << 3;
    QTest::newRow("first 2 lost") << DevSim::FirstNLost << 2 << 0 << DeviceTimeoutMs << QList<int>{0, 0, 1} << 3;
    QTest::newRow("error 0AAA") << DevSim::ErrorAAA << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("error 0BBB") << DevSim::ErrorBBB << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("error 0CCC") << DevSim::ErrorCCC << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("error 0DDD") << DevSim::ErrorDDD << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("error 0EEE") << DevSim::ErrorEEE << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("error 0FFF") << DevSim::ErrorFFF << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("short reply") << DevSim::ShortReply << 1 << 0 << DeviceTimeoutMs << firstFails << 3;
    QTest::newRow("split reply") << DevSim::SplitReply << 1 << 0 << RoomyTimeoutMs << QList<int>{1, 1, 1} << 3;
    QTest::newRow("surplus bytes") << DevSim::SurplusBytes << 1 << 0 << RoomyTimeoutMs << QList<int>{1, 1, 1} << 3;
    QTest::newRow("garbled echo") << DevSim::GarbledEcho << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("garbled payload") << DevSim::GarbledPayload << 1 << 0 << RoomyTimeoutMs << firstFails << 3;
    QTest::newRow("late 30 ms, in time") << DevSim::LateReply << 1 << 30 << RoomyTimeoutMs << QList<int>{1, 1, 1} << 3;
    QTest::newRow("late 100 ms") << DevSim::LateReply << 1 << 100 << DeviceTimeoutMs << firstFails << 3;
    QTest::newRow("late 200 ms") << DevSim::LateReply << 1 << 200 << DeviceTimeoutMs << firstFails << 3;
    QTest::newRow("late 320 ms") << DevSim::LateReply << 1 << 320 << DeviceTimeoutMs << firstFails << 3;
    // The port is gone: the queued requests fail unsent.
    QTest::newRow("unplug") << DevSim::Unplug << 1 << 0 << DeviceTimeoutMs << QList<int>{0, 0, 0} << 1;
}

// Three requests queued at once, the fault meeting the first: each ends
// exactly once, in order, with the device's values for that request or
// with its group flag false and nothing else.
void TestLinkFaults::faultTable()
{
    QFETCH(DevSim::Fault, fault);
    QFETCH(int, count);
    QFETCH(int, lateMs);
    QFETCH(int, timeoutMs);
    QFETCH(QList<int>, outcome);
    QFETCH(int, framesSeen);

    SimulatedDevice dev;
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    const QVariantMap device = dev.exchange(ReadDevice);
    const QVariantMap firmware = dev.exchange(ReadFirmware);
    QCOMPARE(device.value(Device), QVariant(true));
    QCOMPARE(firmware.value(Firmware), QVariant(true));
    dev.sim.clearFrameLog();

    dev.sim.setFault(fault, count);
    dev.sim.setLateReplyMs(lateMs);
    dev.link.setDefaultReplyTimeout(timeoutMs);
    QList<QPair<int, QVariantMap>> log;
    // Only the faulty exchanges get the short time-out.
    int ended = 0;
    auto roomy = [&] {
        if (++ended >= count)
            dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    };
    LoggedCommand r1(&log, 1, roomy), r2(&log, 2, roomy), r3(&log, 3, roomy);
    dev.link.AddLoadRequest(ReadDevice, &r1);
    dev.link.AddLoadRequest(ReadFirmware, &r2);
    dev.link.AddLoadRequest(WriteReset, &r3);
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == 3; }, WaitMs));
    // Nothing ends twice, also not from a reply that comes late.
    QVERIFY(SimulatedDevice::waitUntil([&] { return !dev.sim.hasPendingOutput(); }, WaitMs));
    QTest::qWait(50);
    QCOMPARE(log.size(), 3);

    const QList<QVariantMap> good{device, firmware, QVariantMap{{Reset, true}}};
    const QStringList groups{Device, Firmware, Reset};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(log.at(i).first, i + 1);
        QCOMPARE(log.at(i).second, outcome.at(i) ? good.at(i) : failed(groups.at(i)));
    }
    QCOMPARE(dev.sim.frameLog().size(), framesSeen);
}

void TestLinkFaults::garbledReplies_data()
{
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("corruption");

    const QList<QPair<QString, QVariantMap>> kinds{
        {QStringLiteral("read reply"), ReadDevice},
        {QStringLiteral("write ack"), {{QStringLiteral("BEEPER"), false}, {QStringLiteral("Beeper"), true}}},
        {QStringLiteral("three inverters"), {{QStringLiteral("INV_STATES"), false}}},
        {QStringLiteral("inverter block"), {{QStringLiteral("INV_COMMON_2"), false}}},
        {QStringLiteral("fault entry"), {{ErrorNewest, false}}},
        {QStringLiteral("log entry"), {{QStringLiteral("PC_LOG_NEWEST"), false}}},
        {QStringLiteral("category"), {{QStringLiteral("ERROR_CATGEGORY_3"), false}}},
        {QStringLiteral("power control"), {{QStringLiteral("POWERCONTROL"), false}}},
        {QStringLiteral("empty ack"), WriteReset},
    };
    const QStringList corruptions{QStringLiteral("payload bit"), QStringLiteral("checksum"),
                                  QStringLiteral("length field"), QStringLiteral("length and checksum"),
                                  QStringLiteral("header bit")};
    for (const auto &kind : kinds) {
        for (const QString &c : corruptions) {
            // A reply without payload has no payload byte to flip.
            if (kind.second == WriteReset && c == QLatin1String("payload bit"))
                continue;
            QTest::newRow(qPrintable(kind.first + QLatin1String(", ") + c))
                << kind.second << kind.second.firstKey() << c;
        }
    }
}

// A reply that is not the frame the device sent fails its group, whatever
// group: a flipped payload bit with the checksum left as it was, a wrong
// checksum, a length field that disagrees (with or without a checksum
// made to fit). The untouched reply passes.
void TestLinkFaults::garbledReplies()
{
    QFETCH(QVariantMap, request);
    QFETCH(QString, group);
    QFETCH(QString, corruption);

    MessageTableFixture table;
    PcpMessage *message = table.message(group);
    QVERIFY(message);
    const QByteArray frame = request.size() == 1 ? message->buildReadFrame() : message->buildWriteFrame(request);
    QVERIFY(!frame.isEmpty());
    DevSimDevice device;
    const QByteArray good = device.answer(frame);
    QCOMPARE(good.size(), int(message->replyFrameSize()));
    QVERIFY(message->isValidReply(good));
    QCOMPARE(message->parseReply(good).toMap().value(group), QVariant(true));

    QByteArray bad = good;
    const int last = bad.size() - 1;
    if (corruption == QLatin1String("payload bit")) {
        bad[6] = char(bad.at(6) ^ 0x01);
    } else if (corruption == QLatin1String("checksum")) {
        bad[last] = char(bad.at(last) + 1);
    } else if (corruption == QLatin1String("length field")) {
        bad[5] = char(bad.at(5) ^ 0x01);
    } else if (corruption == QLatin1String("length and checksum")) {
        bad[5] = char(bad.at(5) + 1);
        bad[last] = char(DevSimDevice::checksum(bad.left(last)));
    } else {
        bad[1] = char(bad.at(1) ^ 0x40);
        bad[last] = char(DevSimDevice::checksum(bad.left(last)));
    }
    QVERIFY(!message->isValidReply(bad));
    QCOMPARE(message->parseReply(bad).toMap(), failed(group));
}

void TestLinkFaults::shortPayloadNotSent_data()
{
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QString>("group");

    // A backup whose POWERCONTROLSOURCE lacks its POWERCONTROL child.
    QTest::newRow("POWERCONTROLSOURCE") << QVariantMap{{QStringLiteral("POWERCONTROLSOURCE"), false},
                                                       {QStringLiteral("PcSelector"), QVariantList{10, 6, 3}}}
                                        << QStringLiteral("POWERCONTROLSOURCE");
    QTest::newRow("POWERCONTROLLEVEL") << QVariantMap{{QStringLiteral("POWERCONTROLLEVEL"), false},
                                                      {QStringLiteral("PowerControlFix"), 40}}
                                       << QStringLiteral("POWERCONTROLLEVEL");
    QTest::newRow("INV_ADDRESS") << QVariantMap{{QStringLiteral("INV_ADDRESS"), false},
                                                {QStringLiteral("InverterAddr"), QStringLiteral("1")}}
                                 << QStringLiteral("INV_ADDRESS");
    QTest::newRow("INV_SERIAL") << QVariantMap{{QStringLiteral("INV_SERIAL"), false},
                                               {QStringLiteral("InverterSerial"), QStringLiteral("1")}}
                                << QStringLiteral("INV_SERIAL");
    QTest::newRow("INV_TYPE") << QVariantMap{{QStringLiteral("INV_TYPE"), false},
                                             {QStringLiteral("InverterType"), QStringLiteral("1")}}
                              << QStringLiteral("INV_TYPE");
}

// A write whose payload falls short of its length field is not sent: the
// device would take the start of the next frame as its rest. The request
// fails at once, without waiting for a time-out, and the queue goes on.
void TestLinkFaults::shortPayloadNotSent()
{
    QFETCH(QVariantMap, request);
    QFETCH(QString, group);

    SimulatedDevice dev;
    QVERIFY(dev.connect());
    // A request that waited for a time-out would not end within the wait.
    dev.link.setDefaultReplyTimeout(600000);
    QList<QPair<int, QVariantMap>> log;
    LoggedCommand unsent(&log, 1), next(&log, 2);
    dev.link.AddLoadRequest(request, &unsent);
    dev.link.AddLoadRequest(ReadDevice, &next);
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == 2; }, WaitMs));
    QCOMPARE(log.at(0).first, 1);
    QCOMPARE(log.at(0).second, failed(group));
    QCOMPARE(log.at(1).second.value(Device), QVariant(true));
    QCOMPARE(dev.sim.frameLog(), QList<QByteArray>({QByteArray::fromHex("40080001000049")}));
}

void TestLinkFaults::replyWaitingAtTimeout_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("ok");
    QTest::newRow("whole reply waiting") << 0 << true;
    QTest::newRow("reply one byte short") << 1 << false;
}

// The thread was busy past the reply time-out: the time-out comes before the
// notice of the reply. A whole reply that is there counts; a part of one
// does not, and its rest does not reach the next request.
void TestLinkFaults::replyWaitingAtTimeout()
{
    QFETCH(int, missing);
    QFETCH(bool, ok);

    QTemporaryDir dir;
    const QString path = SimulatedDevice::uniquePortPath(dir);
    RawTerminal device(path);
    QVERIFY(device.ok());
    IoOrvanePcp link;
    // The time-out is fired by hand below.
    link.setDefaultReplyTimeout(600000);
    link.openDevice(path);
    QVERIFY(link.isOpen());

    QList<QPair<int, QVariantMap>> log;
    LoggedCommand first(&log, 1), second(&log, 2);
    link.AddLoadRequest(ReadDevice, &first);
    QByteArray request;
    QVERIFY(SimulatedDevice::waitUntil([&] {
        request += device.readAvailable();
        return request.size() >= 7;
    }, WaitMs));
    QCOMPARE(request, QByteArray::fromHex("40080001000049"));
    DevSimDevice sim;
    const QByteArray reply = sim.answer(request);
    QVERIFY(device.write(reply.left(reply.size() - missing)));
    // Wait until the bytes are in the driver, without running the event loop.
    QVERIFY(device.waitQueued(reply.size() - missing));
    QMetaObject::invokeMethod(&link, "timeout", Qt::DirectConnection);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).second.value(Device), QVariant(ok));
    if (!ok)
        QCOMPARE(log.at(0).second, failed(Device));

    // The rest of a short reply is dropped; the next request gets its own.
    if (missing)
        QVERIFY(device.write(reply.right(missing)));
    link.AddLoadRequest(ReadDevice, &second);
    request.clear();
    QVERIFY(SimulatedDevice::waitUntil([&] {
        request += device.readAvailable();
        return request.size() >= 7;
    }, WaitMs));
    QVERIFY(device.write(reply));
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == 2; }, WaitMs));
    QCOMPARE(log.at(1).second.value(Device), QVariant(true));
}

// A category's reads while the thread is kept busy past the reply time-out
// after every frame, as a loaded desktop does: no reply is lost.
void TestLinkFaults::busyThreadLosesNoReply()
{
    constexpr int TimeoutMs = 200;
    constexpr int BusyMs = 300;
    QTemporaryDir dir;
    const QString path = SimulatedDevice::uniquePortPath(dir);
    SimulatorThread device(path);
    QVERIFY(device.plugIn());
    IoOrvanePcp link;
    link.setDefaultReplyTimeout(TimeoutMs);
    link.openDevice(path);
    QVERIFY(link.isOpen());

    const QStringList reads{QStringLiteral("INV_ADDRESS"),        QStringLiteral("POWERCONTROL_LOCK3"),
                            QStringLiteral("POWERCONTROL_LOCK2"), QStringLiteral("POWERCONTROL_LOCK1"),
                            QStringLiteral("INV_STATES"),         QStringLiteral("INV_VALUES"),
                            QStringLiteral("POWERCONTROL"),       QStringLiteral("NETWORK_STATES")};
    QList<QPair<int, QVariantMap>> log;
    QList<LoggedCommand *> commands;
    for (int i = 0; i < reads.size(); ++i) {
        commands << new LoggedCommand(&log, i);
        link.AddLoadRequest(QVariantMap{{reads.at(i), false}}, commands.last());
    }
    // Busy right after each frame went out, while the device answers.
    int framesSeen = 0;
    QTimer busy;
    busy.setInterval(1);
    QObject::connect(&busy, &QTimer::timeout, [&] {
        if (device.frames.loadAcquire() > framesSeen) {
            framesSeen = device.frames.loadAcquire();
            QThread::msleep(BusyMs);
        }
    });
    busy.start();
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == reads.size(); }, 60000));
    for (int i = 0; i < reads.size(); ++i) {
        QCOMPARE(log.at(i).first, i);
        QVERIFY2(log.at(i).second.value(reads.at(i)).toBool(), qPrintable(reads.at(i)));
    }
    QCOMPARE(int(device.frames.loadAcquire()), reads.size());
    qDeleteAll(commands);
}

void TestLinkFaults::faultWalkWithLateReply_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::newRow("100 ms late") << 100;
    QTest::newRow("200 ms late") << 200;
    QTest::newRow("320 ms late") << 320;
}

// The fault-memory walk as the table loads it: NEWEST, then PREV after each
// reply. The device moves its cursor on every PREV it receives, also on the
// one whose reply comes late; that request fails, and every other one gets
// the entry the device sent for it, so the entries stay in their order.
void TestLinkFaults::faultWalkWithLateReply()
{
    QFETCH(int, lateMs);
    constexpr int Entries = 8;
    constexpr int LatePrev = 2; // the second PREV's reply comes late

    SimulatedDevice dev;
    DevSimFaultLog &memory = dev.sim.device().faultLog;
    memory.faults.clear();
    QList<uint> newestFirst;
    for (int i = 0; i < Entries; ++i) {
        const quint32 time = 1600000000u + 60u * quint32(i);
        memory.faults << fault(time);
        newestFirst.prepend(time);
    }
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    dev.sim.setFaultTarget(DevSim::FaultTarget{0x40, 0x10, 1});
    dev.sim.setLateReplyMs(lateMs);

    QList<QPair<int, QVariantMap>> log;
    QList<LoggedCommand *> commands;
    std::function<void()> next = [&] {
        const int n = commands.size();
        // Only the late one gets the device's short time-out.
        if (n == LatePrev) {
            dev.sim.setFault(DevSim::LateReply, 1);
            dev.link.setDefaultReplyTimeout(DeviceTimeoutMs);
        } else if (n == LatePrev + 1) {
            dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
        }
        if (n >= Entries)
            return;
        commands << new LoggedCommand(&log, n, next);
        dev.link.AddLoadRequest(QVariantMap{{n == 0 ? ErrorNewest : ErrorPrev, false}}, commands.last());
    };
    next();
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == Entries; }, WaitMs));
    QVERIFY(SimulatedDevice::waitUntil([&] { return !dev.sim.hasPendingOutput(); }, WaitMs));
    QCOMPARE(log.size(), Entries);
    for (int i = 0; i < Entries; ++i) {
        QCOMPARE(log.at(i).first, i);
        const QString group = i == 0 ? ErrorNewest : ErrorPrev;
        if (i == LatePrev) {
            QCOMPARE(log.at(i).second, failed(group));
            continue;
        }
        QVERIFY2(log.at(i).second.value(group).toBool(), qPrintable(QString::number(i)));
        QCOMPARE(entryTime(log.at(i).second), newestFirst.at(i));
    }
    qDeleteAll(commands);
}

// A request dropped by clearRequests while its reply is on the way: the
// reply, when it comes, is not taken for the next request's, and as it
// came in time the next frame follows it without waiting for a quiet line.
void TestLinkFaults::clearedRequestsReplyIsDropped()
{
    SimulatedDevice dev(DevSim::LateReply, 1);
    dev.sim.setLateReplyMs(150);
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    RecordingCommand dropped, next;
    dev.link.AddLoadRequest(ReadFirmware, &dropped);
    QVERIFY(SimulatedDevice::waitUntil([&] { return dev.sim.frameLog().size() == 1; }, WaitMs));
    dev.link.clearRequests();
    dev.link.AddLoadRequest(ReadDevice, &next);
    QVERIFY(SimulatedDevice::waitUntil([&] { return next.results.size() == 1; }, WaitMs));
    QCOMPARE(dev.sim.frameLog().size(), 2);
    QVERIFY(dropped.results.isEmpty());
    QCOMPARE(next.results.constFirst().toMap().value(Device), QVariant(true));
    QVERIFY(!dev.link.findChild<QTimer *>(QStringLiteral("settleTimer"))->isActive());
}

void TestLinkFaults::firmwareUpdateWithStalledEcho_data()
{
    QTest::addColumn<bool>("deviceTimeout"); // the stalled block waits the device's 50 ms
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("repeated"); // the block sent twice, -1 none

    // The echo stalls but comes within the time-out: no block goes twice.
    QTest::newRow("stall within the time-out") << false << 200 << -1;
    // The echo comes after the time-out: that one block goes again, once.
    QTest::newRow("stall past the time-out, 200 ms") << true << 200 << 3;
    QTest::newRow("stall past the time-out, 320 ms") << true << 320 << 3;
}

// The controller's firmware update through the link with one block's echo
// stalled: every block goes once, except the one whose echo was not
// there at its time-out, which goes once more; the device gets the image.
void TestLinkFaults::firmwareUpdateWithStalledEcho()
{
    QFETCH(bool, deviceTimeout);
    QFETCH(int, lateMs);
    QFETCH(int, repeated);
    constexpr int Blocks = 12;
    constexpr int StalledBlock = 3;

    MaintenanceFixture fixture;
    QVERIFY(fixture.connect());
    QByteArray file(4608, 'H');
    for (int i = 0; i < Blocks * 128; ++i)
        file.append(char((i * 7 + i / 128) & 0xFF));
    const QString path = fixture.dir.filePath(QStringLiteral("image.fwi"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    Orvane *orvane = fixture.orvane;
    orvane->chooseUpdateFile = [&](QWidget *, const QString &, const QString &) { return path; };
    auto *link = static_cast<IoOrvanePcp *>(fixture.link());
    link->setDefaultReplyTimeout(RoomyTimeoutMs);
    // Only the stalled block's exchange gets the device's time-out: set once
    // the echo before it is on its way, undone once the stalled echo is.
    if (deviceTimeout) {
        QObject::connect(&fixture.sim, &DevSim::bytesSent, [&](const QByteArray &bytes) {
            if (bytes.size() < 8 || quint8(bytes.at(0)) != 0x40 || quint8(bytes.at(1)) != 0x0E)
                return;
            const int index = quint8(bytes.at(6)) << 8 | quint8(bytes.at(7));
            if (index == StalledBlock - 1)
                link->setDefaultReplyTimeout(DeviceTimeoutMs);
            else if (index == StalledBlock)
                link->setDefaultReplyTimeout(RoomyTimeoutMs);
        });
    }

    // The echo of the stalled block comes late, once.
    int blocksSeen = 0;
    QObject::connect(&fixture.sim, &DevSim::frameReceived, [&](const QByteArray &frame) {
        if (quint8(frame.at(0)) != 0x40 || quint8(frame.at(1)) != 0x0E)
            return;
        if (blocksSeen++ == StalledBlock) {
            fixture.sim.setFaultTarget(DevSim::FaultTarget{0x40, 0x0E, 2});
            fixture.sim.setLateReplyMs(lateMs);
            fixture.sim.setFault(DevSim::LateReply, 1);
        }
    });
    fixture.sim.clearFrameLog();
    orvane->doUpdate(nullptr, true);
    orvane->mbPreUpdate->acceptButton()->click();
    QVERIFY(SimulatedDevice::waitUntil([&] { return orvane->updateData.busy; }, WaitMs));
    QVERIFY(SimulatedDevice::waitUntil([&] { return orvane->mbProgress->ackButton()->isEnabled(); }, 60000));
    QCOMPARE(orvane->mbProgress->findChild<QLabel *>()->text(), QStringLiteral("locUpdateProgressStep3"));

    QList<int> sent;
    for (const QByteArray &frame : fixture.frames(0x40, 0x0E))
        sent << (quint8(frame.at(6)) << 8 | quint8(frame.at(7)));
    QList<int> expected;
    for (int i = 0; i < Blocks; ++i) {
        expected << i;
        if (i == repeated)
            expected << i;
    }
    QCOMPARE(sent, expected);
    QCOMPARE(fixture.sim.device().update.blocks().size(), Blocks);
    for (int i = 0; i < Blocks; ++i)
        QCOMPARE(fixture.sim.device().update.blocks().value(i), file.mid(4608 + i * 128, 128));
}

// With the port closed and nothing queued, the link runs no timer; opened,
// or with requests still to go out, it polls its queue.
void TestLinkFaults::queuePollOnlyWhenNeeded()
{
    IoOrvanePcp idle;
    auto *poll = idle.findChild<QTimer *>(QStringLiteral("queueTimer"));
    QVERIFY(poll);
    QVERIFY(SimulatedDevice::waitUntil([&] { return !poll->isActive(); }, WaitMs));

    SimulatedDevice dev;
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    auto *devicePoll = dev.link.findChild<QTimer *>(QStringLiteral("queueTimer"));
    QVERIFY(devicePoll->isActive());
    QCOMPARE(dev.exchange(ReadDevice).value(Device), QVariant(true));

    // Queued, then closed: the request still goes out and reopens the port.
    RecordingCommand queued;
    dev.link.AddLoadRequest(ReadDevice, &queued);
    dev.link.closeDevice();
    QVERIFY(SimulatedDevice::waitUntil([&] { return queued.results.size() == 1; }, WaitMs));
    QCOMPARE(queued.results.constFirst().toMap().value(Device), QVariant(true));
    dev.link.closeDevice();
    QVERIFY(SimulatedDevice::waitUntil([&] { return !devicePoll->isActive(); }, WaitMs));
    dev.link.openDevice(dev.path);
    QVERIFY(devicePoll->isActive());
    QCOMPARE(dev.exchange(ReadDevice).value(Device), QVariant(true));
}

void TestLinkFaults::droppedReplyWaitEnds_data()
{
    // What follows the dropping of a request that waits with the long
    // time-out of an image check, as a pulled device brings it about.
    QTest::addColumn<QStringList>("steps");
    // Whether the request ends failed before it is dropped: a pull ends it.
    QTest::addColumn<bool>("endsFailed");
    const QString clear = QStringLiteral("clear");
    const QString reset = QStringLiteral("default time-out");
    const QString close = QStringLiteral("close");
    const QString unplug = QStringLiteral("unplug");
    QTest::newRow("cleared, time-out set back") << QStringList{clear, reset} << false;
    QTest::newRow("cleared, port closed") << QStringList{clear, close} << false;
    QTest::newRow("port closed, cleared") << QStringList{close, clear} << false;
    QTest::newRow("port closed, cleared, time-out set back") << QStringList{close, clear, reset} << false;
    QTest::newRow("cleared, device pulled") << QStringList{clear, unplug} << false;
    QTest::newRow("device pulled, cleared, time-out set back") << QStringList{unplug, clear, reset} << true;
}

// The dropped request's reply cannot keep the link waiting past its
// time-out, nor past the closing of the port: the next request, on the
// port opened again, is sent and answered.
void TestLinkFaults::droppedReplyWaitEnds()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, endsFailed);

    SimulatedDevice dev(DevSim::NoReply, 1);
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    // Longer than any wait of the test: only the steps may end the wait.
    dev.link.setReplyTimeout(600000);
    RecordingCommand dropped, next;
    dev.link.AddLoadRequest(ReadFirmware, &dropped);
    QVERIFY(SimulatedDevice::waitUntil([&] { return dev.sim.frameLog().size() == 1; }, WaitMs));
    for (const QString &step : steps) {
        if (step == QLatin1String("clear")) {
            dev.link.clearRequests();
        } else if (step == QLatin1String("default time-out")) {
            dev.link.setReplyTimeout(-1);
        } else if (step == QLatin1String("close")) {
            dev.link.closeDevice();
        } else {
            dev.sim.unplug();
            QVERIFY(SimulatedDevice::waitUntil([&] { return !dev.link.isOpen(); }, WaitMs));
        }
    }
    if (!dev.sim.isPluggedIn())
        QVERIFY(dev.sim.plugIn(dev.path));
    dev.link.setReplyTimeout(-1);
    dev.link.openDevice(dev.path);
    QVERIFY(dev.link.isOpen());
    dev.link.AddLoadRequest(ReadDevice, &next);
    QVERIFY(SimulatedDevice::waitUntil([&] { return next.results.size() == 1; }, WaitMs));
    QCOMPARE(next.results.constFirst().toMap().value(Device), QVariant(true));
    QCOMPARE(dropped.results.size(), endsFailed ? 1 : 0);
    if (endsFailed)
        QCOMPARE(dropped.results.constFirst().toMap().value(Firmware), QVariant(false));
    QCOMPARE(dev.sim.frameLog().size(), 2);
}

void TestLinkFaults::clearWhileWaiting_data()
{
    QTest::addColumn<QString>("waitingFor");
    QTest::addColumn<bool>("dropped"); // the requests queued before the clear
    QTest::newRow("a pending request") << QStringLiteral("pending") << true;
    QTest::newRow("a quiet line") << QStringLiteral("settling") << true;
    QTest::newRow("a dropped request's reply") << QStringLiteral("dropped reply") << true;
    // Nothing awaited: the queue stays as it is.
    QTest::newRow("nothing") << QStringLiteral("idle") << false;
}

// clearRequests empties the queue whatever the link waits for; the next
// request is the next frame the device gets.
void TestLinkFaults::clearWhileWaiting()
{
    QFETCH(QString, waitingFor);
    QFETCH(bool, dropped);

    SimulatedDevice dev;
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    QCOMPARE(dev.exchange(ReadDevice).value(Device), QVariant(true));
    dev.sim.clearFrameLog();

    QList<QPair<int, QVariantMap>> log;
    LoggedCommand queued1(&log, 1), queued2(&log, 2), next(&log, 3);
    auto queueAndClear = [&] {
        dev.link.AddLoadRequest(ReadFirmware, &queued1);
        dev.link.AddLoadRequest(WriteReset, &queued2);
        dev.link.clearRequests();
        dev.link.AddLoadRequest(ReadDevice, &next);
    };
    RecordingCommand first;
    LoggedCommand failing(&log, 0, [&] {
        // Inside the failed request's result the link has begun to wait
        // for a quiet line.
        QVERIFY(dev.link.findChild<QTimer *>(QStringLiteral("settleTimer"))->isActive());
        dev.link.setReplyTimeout(-1);
        queueAndClear();
    });
    if (waitingFor == QLatin1String("settling")) {
        dev.sim.setFault(DevSim::NoReply, 1);
        dev.link.setReplyTimeout(DeviceTimeoutMs);
        dev.link.AddLoadRequest(ReadDevice, &failing);
    } else if (waitingFor == QLatin1String("idle")) {
        queueAndClear();
    } else {
        dev.sim.setFault(DevSim::NoReply, 1);
        dev.link.AddLoadRequest(ReadDevice, &first);
        QVERIFY(SimulatedDevice::waitUntil([&] { return dev.sim.frameLog().size() == 1; }, WaitMs));
        if (waitingFor == QLatin1String("dropped reply"))
            dev.link.clearRequests();
        queueAndClear();
    }
    QVERIFY(SimulatedDevice::waitUntil([&] { return !log.isEmpty() && log.constLast().first == 3; }, WaitMs));
    QVERIFY(SimulatedDevice::waitUntil([&] { return !dev.sim.hasPendingOutput(); }, WaitMs));
    QCOMPARE(log.constLast().second.value(Device), QVariant(true));
    QVERIFY(first.results.isEmpty());
    QList<int> ended;
    for (const auto &entry : log)
        ended << entry.first;
    QList<int> expected{3};
    if (!dropped)
        expected = {1, 2, 3};
    else if (waitingFor == QLatin1String("settling"))
        expected = {0, 3};
    QCOMPARE(ended, expected);
    QCOMPARE(dev.sim.device().state.factoryResets, dropped ? 0 : 1);
    QCOMPARE(dev.sim.frameLog().size(), dropped ? 2 : 3);
}

// A line that never stays quiet holds the queued requests only so long:
// they end failed, each once and in order, and the queue-empty notice
// follows as after any failed request. What is queued later gets a
// fresh bound, and once the line is quiet the link talks again. No reply
// is credited to a request other than its own.
void TestLinkFaults::chatteringLine()
{
    SimulatedDevice dev(DevSim::Chatter);
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(DeviceTimeoutMs);
    QList<QPair<int, QVariantMap>> log;
    LoggedCommand r1(&log, 1), r2(&log, 2), r3(&log, 3), r4(&log, 4), notice(&log, 0);
    dev.link.AddLoadRequest(ReadDevice, &r1, &notice);
    dev.link.AddLoadRequest(ReadFirmware, &r2, &notice);
    dev.link.AddLoadRequest(WriteReset, &r3, &notice);
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == 4; }, WaitMs));
    QCOMPARE(log.at(0), qMakePair(1, failed(Device)));
    QCOMPARE(log.at(1), qMakePair(2, failed(Firmware)));
    QCOMPARE(log.at(2), qMakePair(3, failed(Reset)));
    QCOMPARE(log.at(3), qMakePair(0, QVariantMap()));
    QCOMPARE(dev.sim.frameLog().size(), 1);

    // Still chattering: a request queued now fails as well, unsent.
    dev.link.AddLoadRequest(ReadFirmware, &r4);
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == 5; }, WaitMs));
    QCOMPARE(log.at(4), qMakePair(4, failed(Firmware)));
    QCOMPARE(dev.sim.frameLog().size(), 1);
    QCOMPARE(dev.sim.device().state.factoryResets, 0);

    // Quiet again: the link talks.
    dev.sim.setFault(DevSim::NoFault);
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    QCOMPARE(dev.exchange(ReadDevice).value(Device), QVariant(true));
    QCOMPARE(dev.exchange(WriteReset), QVariantMap({{Reset, true}}));
    QCOMPARE(log.size(), 5);
}

using Outcome = IoOrvanePcp::Outcome;

void TestLinkFaults::requestOutcome_data()
{
    QTest::addColumn<DevSim::Fault>("fault");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<QString>("line"); // what happens to the line once both are queued
    QTest::addColumn<QVariantMap>("request"); // the first; the second reads DEVICE
    QTest::addColumn<int>("timeoutMs"); // of the first
    QTest::addColumn<Outcome>("first");
    QTest::addColumn<Outcome>("second");
    QTest::addColumn<int>("framesSeen");

    // Rows that must end without any time-out: one that waits for it fails.
    constexpr int Never = 600000;
    const QString none;
    const QVariantMap shortPayload{{QStringLiteral("POWERCONTROLLEVEL"), false},
                                   {QStringLiteral("PowerControlFix"), 40}};
    auto row = [&](const char *name, DevSim::Fault fault, int timeoutMs, Outcome first, Outcome second = Outcome::Answered,
                   int framesSeen = 2) {
        QTest::newRow(name) << fault << 0 << none << ReadDevice << timeoutMs << first << second << framesSeen;
    };
    row("no fault", DevSim::NoFault, RoomyTimeoutMs, Outcome::Answered);
    row("split reply", DevSim::SplitReply, RoomyTimeoutMs, Outcome::Answered);
    row("surplus bytes", DevSim::SurplusBytes, RoomyTimeoutMs, Outcome::Answered);
    row("error 0AAA", DevSim::ErrorAAA, RoomyTimeoutMs, Outcome::Refused);
    row("error 0BBB", DevSim::ErrorBBB, RoomyTimeoutMs, Outcome::Refused);
    row("error 0CCC", DevSim::ErrorCCC, RoomyTimeoutMs, Outcome::Refused);
    row("error 0DDD", DevSim::ErrorDDD, RoomyTimeoutMs, Outcome::Refused);
    row("error 0EEE", DevSim::ErrorEEE, RoomyTimeoutMs, Outcome::Refused);
    row("error 0FFF", DevSim::ErrorFFF, RoomyTimeoutMs, Outcome::Refused);
    row("garbled echo", DevSim::GarbledEcho, RoomyTimeoutMs, Outcome::Unusable);
    row("garbled payload", DevSim::GarbledPayload, RoomyTimeoutMs, Outcome::Unusable);
    // The part that came is still short when the time-out comes.
    row("short reply", DevSim::ShortReply, RoomyTimeoutMs, Outcome::Unusable);
    row("no reply", DevSim::NoReply, DeviceTimeoutMs, Outcome::Unanswered);
    // Its reply, when it comes, ends nothing more.
    QTest::newRow("late 100 ms") << DevSim::LateReply << 100 << none << ReadDevice << DeviceTimeoutMs
                                 << Outcome::Unanswered << Outcome::Answered << 2;
    // Noise instead of a reply, and after it: the second never goes out.
    row("chatter", DevSim::Chatter, RoomyTimeoutMs, Outcome::Unusable, Outcome::LineNotQuiet, 1);
    // Noise from the start: neither goes out.
    QTest::newRow("noisy line") << DevSim::NoFault << 0 << QStringLiteral("noise") << ReadDevice << Never
                                << Outcome::LineNotQuiet << Outcome::LineNotQuiet << 0;
    // The port is lost with the second queued; closed first, it cannot be opened again for either.
    row("device pulled on the first", DevSim::Unplug, Never, Outcome::Unanswered, Outcome::NotSent, 1);
    QTest::newRow("port closed, device pulled") << DevSim::NoFault << 0 << QStringLiteral("closed and pulled")
                                                << ReadDevice << Never << Outcome::NotSent << Outcome::NotSent << 0;
    QTest::newRow("no group") << DevSim::NoFault << 0 << none << QVariantMap{{QStringLiteral("NOPE"), true}} << Never
                              << Outcome::NotSent << Outcome::Answered << 1;
    QTest::newRow("payload short of its length") << DevSim::NoFault << 0 << none << shortPayload << Never
                                                 << Outcome::NotSent << Outcome::Answered << 1;
}

// Two requests queued at once, the fault meeting the first: inside its
// result command each sees how it ended, and the group flag is set exactly
// for an answer. A request never sent is not written, and it ends without
// waiting for a time-out.
void TestLinkFaults::requestOutcome()
{
    QFETCH(DevSim::Fault, fault);
    QFETCH(int, lateMs);
    QFETCH(QString, line);
    QFETCH(QVariantMap, request);
    QFETCH(int, timeoutMs);
    QFETCH(Outcome, first);
    QFETCH(Outcome, second);
    QFETCH(int, framesSeen);

    SimulatedDevice dev(fault, 1);
    dev.sim.setLateReplyMs(lateMs);
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(timeoutMs);
    QList<QPair<int, QVariantMap>> log;
    QList<Outcome> outcomes;
    LoggedCommand r1(&log, 1, [&] {
        outcomes << dev.link.resultOutcome();
        dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    });
    LoggedCommand r2(&log, 2, [&] { outcomes << dev.link.resultOutcome(); });
    dev.link.AddLoadRequest(request, &r1);
    dev.link.AddLoadRequest(ReadDevice, &r2);
    if (line == QLatin1String("noise")) {
        dev.sim.setNoise(DevSim::ChatterGapMs);
    } else if (line == QLatin1String("closed and pulled")) {
        dev.link.closeDevice();
        dev.sim.unplug();
    }
    QVERIFY(SimulatedDevice::waitUntil([&] { return log.size() == 2; }, WaitMs));
    dev.sim.setNoise(0);
    dev.sim.setFault(DevSim::NoFault);

    QCOMPARE(log.at(0).first, 1);
    QCOMPARE(log.at(1).first, 2);
    QCOMPARE(outcomes, QList<Outcome>({first, second}));
    const QString group = request.firstKey();
    QCOMPARE(log.at(0).second.value(group).toBool(), first == Outcome::Answered);
    QCOMPARE(log.at(1).second.value(Device).toBool(), second == Outcome::Answered);
    QCOMPARE(dev.sim.frameLog().size(), framesSeen);
}

// A result command that waits for a request of its own, as one showing a
// dialog does, still learns how its own request ended once the inner
// request's result has run; outside result commands the link tells of no
// failure.
void TestLinkFaults::outcomeKeptThroughNestedRequest()
{
    SimulatedDevice dev(DevSim::ErrorAAA, 1);
    QVERIFY(dev.connect());
    dev.link.setDefaultReplyTimeout(RoomyTimeoutMs);
    QList<QPair<int, QVariantMap>> log;
    Outcome innerSaw = Outcome::NotSent;
    Outcome outerSaw = Outcome::NotSent;
    bool outerRefused = false;
    bool innerEnded = false;
    bool outerEnded = false;
    LoggedCommand inner(&log, 2, [&] { innerSaw = dev.link.resultOutcome(); });
    LoggedCommand outer(&log, 1, [&] {
        dev.link.AddLoadRequest(ReadDevice, &inner);
        innerEnded = SimulatedDevice::waitUntil([&] { return log.size() == 2; }, WaitMs);
        outerSaw = dev.link.resultOutcome();
        outerRefused = dev.link.resultRefused();
        outerEnded = true;
    });
    dev.link.AddLoadRequest(ReadFirmware, &outer);
    QVERIFY(SimulatedDevice::waitUntil([&] { return outerEnded; }, WaitMs));
    QVERIFY(innerEnded);
    QCOMPARE(log.at(1).second.value(Device), QVariant(true));
    QVERIFY(outerRefused);
    QCOMPARE(outerSaw, Outcome::Refused);
    QCOMPARE(innerSaw, Outcome::Answered);
    QCOMPARE(dev.link.resultOutcome(), Outcome::Answered);
    QVERIFY(!dev.link.resultRefused());
}

QTEST_MAIN(TestLinkFaults)
#include "tst_linkfaults.moc"
