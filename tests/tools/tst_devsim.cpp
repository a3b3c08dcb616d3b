/*
 * Tests the device simulator at three levels: DevSimDevice answering frames in memory, DevSim
 * serving those answers through a pseudo-terminal linked at a path, with faults, pacing and noise,
 * and the orvane-devsim program started as a child process. frame and errorFrame build expected
 * frames by appending the device checksum, and Host plays the serial port on the far end of the
 * link, collecting whatever bytes arrive. Each test that plugs in takes a fresh path from
 * nextPath, so links made by earlier tests never collide. The program tests find the binary
 * through the TOOLHOST_BIN_DIR environment variable.
 */
#include <QtTest>

#include <QProcess>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "devsim.h"
#include "devsimdevice.h"

namespace {

QByteArray frame(const QByteArray &hexWithoutChecksum)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces that split
    // header and length in callers' strings are ignored.
    QByteArray f = QByteArray::fromHex(hexWithoutChecksum);
    // The checksum covers every byte before it. For example, frame("40070001 0000") yields the six
    // header bytes plus one checksum byte.
    f.append(char(DevSimDevice::checksum(f)));
    return f;
}

// Builds the error reply the device gives for a refused request: the given six-byte header, then
// the error word in a zero-filled payload of the command's normal reply length. payloadBytes must
// be at least 2 for the word to fit.
QByteArray errorFrame(const QByteArray &header, quint16 word, int payloadBytes)
{
    QByteArray payload(payloadBytes, '\0');
    // The word goes in low byte first: 0x0AAA becomes AA 0A.
    payload[0] = char(word & 0xFF);
    payload[1] = char(word >> 8);
    return frame(header.toHex() + payload.toHex());
}

// The host's end of the pseudo-terminal, opened the way a serial port is.
class Host
{
public:
    explicit Host(const QString &path)
    {
        // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
        // O_NONBLOCK lets receive poll read() inside an event-loop wait. A failed open leaves fd
        // negative, which the tests check.
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio;
        if (fd >= 0 && tcgetattr(fd, &tio) == 0) {
            // Raw mode turns off line editing and translation, so bytes such as 0x0A or 0x03
            // arrive as the simulator sent them.
            cfmakeraw(&tio);
            tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ~Host()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // QCOMPARE in a helper records the failure and returns only from send, so the calling test
    // continues past a short write.
    void send(const QByteArray &bytes) { QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size())); }
    // Waits until at least count bytes have come.
    bool receive(int count, int timeoutMs = 60000)
    {
        // Each poll drains every byte available until read() returns 0 or -1 (no data yet on a
        // non-blocking fd). count is a total for received, not a number of new bytes: after 7
        // bytes are held, waiting for 14 more is receive(21). qWaitFor spins the event loop, which
        // lets an in-process DevSim answer meanwhile.
        return QTest::qWaitFor(
            [&] {
                char buffer[256];
                ssize_t n;
                while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                    received.append(buffer, int(n));
                return received.size() >= count;
            },
            timeoutMs);
    }
    int fd = -1;
    // Grows across calls until a test clears it.
    QByteArray received;
};

} // namespace

class TestDevSim : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void everyReadableCommandAnswersItsLength();
    void settingsKeptUntilFactoryReset();
    void overPseudoTerminal();
    void partialFrameDropped();
    void plugInRefusals();
    void faultsCountDown();
    void faultNames();
    void faultTargets_data();
    void faultTargets();
    void garbledPayloadBreaksTheChecksum();
    void pacedReplyTakesWireTime();
    void noisyLine();
    void noiseAfterDelay();
    void program();
    void programNoiseAfterDelay();
    void programRefuses_data();
    void programRefuses();

private:
    // One directory for the whole test object, removed with it.
    QTemporaryDir dir;
    int paths = 0;
    // The process id and a running counter make each link name unique, e.g. the third call in
    // process 1234 gives ttySIM1234x3.
    QString nextPath() { return dir.filePath(QStringLiteral("ttySIM%1x%2").arg(QCoreApplication::applicationPid()).arg(++paths)); }
};

// Requests read class, command, 00, operation (01 read, 02 write), two-byte length, payload,
// checksum. Replies carry 01 and then 03 for a read or 04 for a write. An error reply keeps the
// length the command normally answers with: 56 for identity and 2 for factory reset. The
// bad-checksum request differs from the good identity request only in its last byte (48 instead of
// 49).
void TestDevSim::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("identity") << QByteArray::fromHex("40080001000049")
                              << QByteArray::fromHex("4008010300384f5231332d323331382d30303437313100000000322e31302e"
                                                     "30303031353300000000004344432d41434d20312e3400000000000000000071");
    QTest::newRow("factory reset") << QByteArray::fromHex("40010002000043") << QByteArray::fromHex("40010104000046");
    QTest::newRow("factory reset is no read") << QByteArray::fromHex("40010001000042")
                                              << errorFrame(QByteArray::fromHex("400101030002"), 0x0AAA, 2);
    QTest::newRow("bad checksum") << QByteArray::fromHex("40080001000048")
                                  << errorFrame(QByteArray::fromHex("400801030038"), 0x0CCC, 56);
    QTest::newRow("unknown command") << frame("40020001 0000") << errorFrame(QByteArray::fromHex("400201030002"), 0x0AAA, 2);
    QTest::newRow("unknown operation") << frame("40080005 0000") << errorFrame(QByteArray::fromHex("400801030038"), 0x0AAA, 56);
    QTest::newRow("identity is no write") << frame("40080002 0000") << errorFrame(QByteArray::fromHex("400801040038"), 0x0AAA, 56);
    QTest::newRow("read with a wrong length") << frame("40080001 0001 00")
                                              << errorFrame(QByteArray::fromHex("400801030038"), 0x0BBB, 56);
    QTest::newRow("category read") << frame("40120001 0001 03") << frame("40120103 0001 00");
    QTest::newRow("beeper read") << frame("40070001 0000") << frame("40070103 0002 0002");
}

void TestDevSim::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    DevSimDevice device;
    // Comparing spaced hex makes a mismatch readable byte by byte.
    QCOMPARE(device.answer(request).toHex(' '), reply.toHex(' '));
}

void TestDevSim::everyReadableCommandAnswersItsLength()
{
    DevSimDevice device;
    int count = 0;
    const DevSimCommand *commands = DevSimCommands::all(&count);
    // Pins the size of the command table, so adding or removing a command must update this test.
    QCOMPARE(count, 39);
    for (int i = 0; i < count; ++i) {
        const DevSimCommand &c = commands[i];
        if (c.readLen == DevSimCommand::NotAccepted)
            continue;
        QByteArray request;
        // A read request for the command with readLen payload bytes of 0x01. Only the low length
        // byte is filled, the high one being zero.
        request.append(char(c.classByte)).append(char(c.commandByte)).append('\0').append(char(1));
        request.append('\0').append(char(c.readLen)).append(QByteArray(c.readLen, char(1)));
        request.append(char(DevSimDevice::checksum(request)));
        const QByteArray reply = device.answer(request);
        // Six header bytes plus the checksum, so a command with a replyLen of 56 must answer 63
        // bytes.
        QVERIFY2(reply.size() == c.replyLen + 7, c.name);
        QCOMPARE(reply.left(4), request.left(2) + QByteArray::fromHex("0103"));
        QCOMPARE(quint8(reply.back()), DevSimDevice::checksum(reply.chopped(1)));
    }
}

void TestDevSim::settingsKeptUntilFactoryReset()
{
    DevSimDevice device;
    // A 0x16 = 22-byte LAN settings payload, written and then read back unchanged.
    const QByteArray lan = QByteArray::fromHex("00 0A000005 FFFF0000 0A000001 08080808 08080404 00");
    QCOMPARE(device.answer(frame("81010002 0016" + lan.toHex())), frame("81010104 0016" + lan.toHex()));
    QCOMPARE(device.answer(frame("81010001 0000")), frame("81010103 0016" + lan.toHex()));

    device.answer(QByteArray::fromHex("40010002000043"));
    QCOMPARE(device.state.factoryResets, 1);
    // Offset 7 skips the six header bytes and the first payload byte, landing on the first
    // four-byte field of the defaults restored by the reset.
    QCOMPARE(device.answer(frame("81010001 0000")).mid(7, 4), QByteArray::fromHex("C0A80164"));
}

void TestDevSim::overPseudoTerminal()
{
    DevSim sim;
    const QString path = nextPath();
    QVERIFY2(sim.plugIn(path), qPrintable(sim.errorString()));
    // The given path is a symbolic link to the terminal the simulator opened.
    QCOMPARE(QFileInfo(path).symLinkTarget(), sim.terminalPath());

    Host host(path);
    QVERIFY(host.fd >= 0);
    QSignalSpy received(&sim, &DevSim::frameReceived);
    // A request may come in pieces; a second request may follow at once.
    host.send(QByteArray::fromHex("400800"));
    host.send(QByteArray::fromHex("01000049") + QByteArray::fromHex("40010002000043"));
    // 63 bytes of identity reply (6 + 56 + 1) followed by the 7-byte factory reset reply.
    QVERIFY(host.receive(63 + 7));
    QCOMPARE(received.count(), 2);
    QCOMPARE(host.received.left(4), QByteArray::fromHex("40080103"));
    QCOMPARE(host.received.mid(63), QByteArray::fromHex("40010104000046"));
    // The split request is logged as one frame, in arrival order with the request that followed
    // it.
    QCOMPARE(sim.frameLog(), QList<QByteArray>({QByteArray::fromHex("40080001000049"), QByteArray::fromHex("40010002000043")}));

    QSignalSpy unplugged(&sim, &DevSim::unplugged);
    sim.unplug();
    QCOMPARE(unplugged.count(), 1);
    // Unplugging removes the link, and unplugged is emitted once.
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(!sim.isPluggedIn());
}

void TestDevSim::partialFrameDropped()
{
    DevSim sim;
    const QString path = nextPath();
    QVERIFY(sim.plugIn(path));
    Host host(path);
    QSignalSpy dropped(&sim, &DevSim::frameDropped);
    // A write announcing 22 payload bytes that brings 3.
    host.send(QByteArray::fromHex("810100020016000102"));
    // The length field promises 22 payload bytes but only 3 come, so the simulator gives up on the
    // frame and reports the bytes it held.
    QVERIFY(dropped.wait(60000));
    QCOMPARE(dropped.first().first().toByteArray(), QByteArray::fromHex("810100020016000102"));
    // The next frame is taken whole.
    host.send(QByteArray::fromHex("40080001000049"));
    QVERIFY(host.receive(63));
    // Only the complete frame is logged; the dropped one is not.
    QCOMPARE(sim.frameLog().size(), 1);
}

void TestDevSim::plugInRefusals()
{
    DevSim sim;
    const QString path = nextPath();
    QFile blocker(path);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An existing regular file at the path is not replaced: plugIn fails, sets an error, and the
    // file stays.
    QVERIFY(!sim.plugIn(path));
    QVERIFY(!sim.errorString().isEmpty());
    QVERIFY(QFileInfo(path).isFile());

    const QString other = nextPath();
    QVERIFY(sim.plugIn(other));
    // A simulator that is already plugged in refuses a second path.
    QVERIFY(!sim.plugIn(nextPath()));
    // A link left behind by a simulator that died is replaced.
    DevSim second;
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/pts"), path + QStringLiteral("-stale")));
    // A link whose target does not exist counts as stale and is replaced.
    QVERIFY(second.plugIn(path + QStringLiteral("-stale")));
}

// A fault for N requests applies to N requests, then the device answers.
void TestDevSim::faultsCountDown()
{
    DevSim sim;
    const QString path = nextPath();
    QVERIFY(sim.plugIn(path));
    // Loses the first two requests, then answers.
    sim.setFault(DevSim::FirstNLost, 2);
    Host host(path);
    for (int i = 0; i < 3; ++i)
        host.send(QByteArray::fromHex("40010002000043"));
    QVERIFY(host.receive(7));
    // Lost requests are still logged, so waiting for three entries shows the first two arrived and
    // went unanswered.
    QTRY_COMPARE_WITH_TIMEOUT(sim.frameLog().size(), 3, 60000);
    QCOMPARE(host.received, QByteArray::fromHex("40010104000046"));
    // Once the count is used up, the fault clears itself.
    QCOMPARE(sim.fault(), DevSim::NoFault);

    // Without a count the fault stays set. The echo comes back with the command byte 01 turned
    // into 81 while the checksum stays 46.
    sim.setFault(DevSim::GarbledEcho);
    for (int i = 0; i < 2; ++i)
        host.send(QByteArray::fromHex("40010002000043"));
    QVERIFY(host.receive(21));
    QCOMPARE(host.received.mid(7), QByteArray::fromHex("40810104000046 40810104000046"));
    QCOMPARE(sim.fault(), DevSim::GarbledEcho);
}

void TestDevSim::faultNames()
{
    const QStringList names = DevSim::faultNames();
    // Every one of the 17 names must parse back to a fault that prints as the same name.
    QCOMPARE(names.size(), 17);
    for (const QString &name : names) {
        DevSim::Fault fault;
        QVERIFY(DevSim::faultFromName(name, &fault));
        QCOMPARE(DevSim::faultName(fault), name);
    }
    DevSim::Fault fault;
    // Names are matched exactly, so a differently spelled or capitalised name is refused.
    QVERIFY(!DevSim::faultFromName(QStringLiteral("No-Reply"), &fault));
}

void TestDevSim::faultTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("meets");

    // Targets take the form class:command in hex, optionally followed by :read or :write, or the
    // word any.
    const QByteArray lanRead = frame("81010001 0000");
    const QByteArray lanWrite = frame("81010002 0016");
    QTest::newRow("any") << QStringLiteral("any") << true << lanRead << true;
    QTest::newRow("command, both operations") << QStringLiteral("81:01") << true << lanWrite << true;
    QTest::newRow("other command") << QStringLiteral("81:02") << true << lanRead << false;
    QTest::newRow("other class") << QStringLiteral("40:01") << true << lanRead << false;
    QTest::newRow("write only, a read") << QStringLiteral("81:01:write") << true << lanRead << false;
    QTest::newRow("write only, a write") << QStringLiteral("81:01:write") << true << lanWrite << true;
    QTest::newRow("read only") << QStringLiteral("81:01:read") << true << lanRead << true;
    // A target is refused without a command part, with a non-hex digit, with a byte above FF, or
    // with an operation other than read or write.
    QTest::newRow("no command") << QStringLiteral("81") << false << lanRead << false;
    QTest::newRow("not hex") << QStringLiteral("8g:01") << false << lanRead << false;
    QTest::newRow("too large") << QStringLiteral("100:01") << false << lanRead << false;
    QTest::newRow("unknown operation") << QStringLiteral("81:01:erase") << false << lanRead << false;
}

void TestDevSim::faultTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, parses);
    QFETCH(QByteArray, request);
    QFETCH(bool, meets);
    DevSim::FaultTarget parsed;
    QCOMPARE(DevSim::faultTargetFromText(target, &parsed), parses);
    // matches is only meaningful when parsing succeeded.
    if (parses)
        QCOMPARE(parsed.matches(request), meets);
}

// A targeted fault leaves other requests alone and does not count them; a
// garbled payload keeps the header and the old checksum.
void TestDevSim::garbledPayloadBreaksTheChecksum()
{
    DevSim sim;
    const QString path = nextPath();
    QVERIFY(sim.plugIn(path));
    DevSim::FaultTarget beeper;
    // Only beeper reads are hit; the factory reset write sent first passes untouched.
    QVERIFY(DevSim::faultTargetFromText(QStringLiteral("40:07:read"), &beeper));
    sim.setFaultTarget(beeper);
    sim.setFault(DevSim::GarbledPayload, 1);
    Host host(path);
    host.send(QByteArray::fromHex("40010002000043"));
    QVERIFY(host.receive(7));
    QCOMPARE(host.received, QByteArray::fromHex("40010104000046"));
    // A request that misses the target does not use up the count.
    QCOMPARE(sim.fault(), DevSim::GarbledPayload);
    host.send(frame("40070001 0000"));
    QVERIFY(host.receive(7 + 9));
    const QByteArray good = frame("40070103 0002 0002");
    QByteArray garbled = good;
    // Byte 6 is the first payload byte. Flipping bit 0x10 while keeping the old checksum makes the
    // frame fail its checksum check.
    garbled[6] = char(quint8(garbled.at(6)) ^ 0x10);
    QCOMPARE(host.received.mid(7).toHex(' '), garbled.toHex(' '));
    QCOMPARE(sim.fault(), DevSim::NoFault);
}

void TestDevSim::pacedReplyTakesWireTime()
{
    DevSim sim;
    sim.setPaced(true);
    const QString path = nextPath();
    QVERIFY(sim.plugIn(path));
    Host host(path);
    QElapsedTimer clock;
    clock.start();
    host.send(QByteArray::fromHex("40080001000049"));
    QVERIFY(host.receive(63));
    // Pacing charges both directions: the 7-byte request and the 63-byte reply.
    const qint64 wireNs = DevSim::wireTimeNs(7 + 63);
    QVERIFY2(clock.nsecsElapsed() >= wireNs, qPrintable(QString::number(clock.nsecsElapsed())));
    // Ten bit times per byte at 115200 baud: 70 × 10 × 10⁹ / 115200 gives 6076388 ns after integer
    // division.
    QCOMPARE(wireNs, qint64(70) * 10 * 1000000000LL / 115200);
}

// A noisy line carries stray bytes unasked, from the plug-in on and again
// after a re-plug, and the device still answers between them.
void TestDevSim::noisyLine()
{
    DevSim sim;
    const QString path = nextPath();
    // Noise starts as soon as the plug-in completes, so bytes arrive before anything is asked.
    sim.setNoise(20);
    QVERIFY(sim.plugIn(path));
    {
        Host host(path);
        QVERIFY(host.receive(3));
        // Noise bytes are 0x5A.
        QCOMPARE(host.received.left(3), QByteArray(3, char(0x5A)));
        host.received.clear();
        host.send(QByteArray::fromHex("40010002000043"));
        QVERIFY(host.receive(7));
        // contains rather than an exact match, since noise may arrive around the reply.
        QVERIFY(host.received.contains(QByteArray::fromHex("40010104000046")));
    }
    sim.unplug();
    QVERIFY(sim.plugIn(path));
    Host again(path);
    // A re-plug restarts the noise.
    QVERIFY(again.receive(1));

    // Quiet again: nothing goes out while a late reply waits, ten gaps long.
    sim.setNoise(0);
    sim.setLateReplyMs(200);
    sim.setFault(DevSim::LateReply, 1);
    QSignalSpy sent(&sim, &DevSim::bytesSent);
    again.send(QByteArray::fromHex("40010002000043"));
    QVERIFY(sent.wait(60000));
    // The first bytesSent after the request is already the reply, so no noise byte went out during
    // the 200 ms wait.
    QCOMPARE(sent.first().first().toByteArray().toHex(' '), QByteArray("40 01 01 04 00 00 46"));
}

// Noise set to begin later leaves the line quiet that long after the plug-in,
// the device answering meanwhile, and waits again after a re-plug.
void TestDevSim::noiseAfterDelay()
{
    const int delayMs = 400;
    const QByteArray reply = QByteArray::fromHex("40010104000046");
    int noiseBeforeRequest = -1;
    DevSim sim;
    // Emitted as the request arrives, before the reply is written.
    connect(&sim, &DevSim::frameReceived, this, [&] { noiseBeforeRequest = sim.noiseBytesWritten(); });
    sim.setNoise(5, delayMs);
    const QString path = nextPath();
    for (int plug = 1; plug <= 2; ++plug) {
        noiseBeforeRequest = -1;
        // Started first, so that it never reads less than the delay has run.
        QElapsedTimer sincePlugIn;
        sincePlugIn.start();
        QVERIFY(sim.plugIn(path));
        Host host(path);
        host.send(QByteArray::fromHex("40010002000043"));
        // The plug-in and the Host are new on each pass, so the second pass checks that the delay
        // starts over after a re-plug.
        QVERIFY(QTest::qWaitFor([&] { return noiseBeforeRequest >= 0; }, 60000));
        // Noise first only where asking took longer than the delay; the
        // reply follows it whole either way.
        const QByteArray expected = QByteArray(noiseBeforeRequest, char(0x5A)) + reply;
        QVERIFY(host.receive(expected.size()));
        QCOMPARE(host.received.left(expected.size()).toHex(' '), expected.toHex(' '));

        // Three more bytes after the reply, all noise, which can only come once the delay has run.
        QVERIFY(host.receive(expected.size() + 3));
        QVERIFY2(sincePlugIn.elapsed() >= delayMs, qPrintable(QString::number(sincePlugIn.elapsed())));
        QCOMPARE(host.received.mid(expected.size()).toHex(' '),
                 QByteArray(host.received.size() - expected.size(), char(0x5A)).toHex(' '));
        sim.unplug();
    }
}

// orvane-devsim answers from the command line and removes its link on SIGTERM.
void TestDevSim::program()
{
    const QString path = nextPath();
    QProcess process;
    process.start(qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/orvane-devsim"),
                  {path, QStringLiteral("--fault"), QStringLiteral("first-n-lost"), QStringLiteral("--count"),
                   QStringLiteral("1")});
    QVERIFY(process.waitForStarted(60000));
    QByteArray output;
    // The banner containing "device at" shows the link is in place. If it never comes, stderr is
    // printed with the failure.
    QTRY_VERIFY2_WITH_TIMEOUT((output += process.readAllStandardOutput()).contains("device at"),
                              (output + process.readAllStandardError()).constData(), 60000);
    QVERIFY(QFileInfo(path).isSymLink());

    Host host(path);
    host.send(QByteArray::fromHex("40080001000049"));
    host.send(QByteArray::fromHex("40010002000043"));
    // With first-n-lost and count 1, the identity request is lost, so the only reply is the 7-byte
    // factory reset answer.
    QVERIFY(host.receive(7));
    QCOMPARE(host.received, QByteArray::fromHex("40010104000046"));

    process.terminate();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // terminate sends SIGTERM; the program must exit with code 0 and remove its link.
    QVERIFY(!QFileInfo(path).isSymLink());

    QProcess wrong;
    wrong.start(qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/orvane-devsim"),
                {nextPath(), QStringLiteral("--fault"), QStringLiteral("sometimes")});
    QVERIFY(wrong.waitForFinished(60000));
    // An unknown fault name makes the program exit with code 2.
    QCOMPARE(wrong.exitCode(), 2);
}

// --noise-after-ms holds the noise of --noise-ms back from the plug-in.
void TestDevSim::programNoiseAfterDelay()
{
    const int delayMs = 1000;
    const QString path = nextPath();
    QElapsedTimer sinceStart;
    sinceStart.start();
    QProcess process;
    process.start(qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/orvane-devsim"),
                  {path, QStringLiteral("--quiet"), QStringLiteral("--noise-ms"), QStringLiteral("5"),
                   QStringLiteral("--noise-after-ms"), QString::number(delayMs)});
    QVERIFY(process.waitForStarted(60000));
    QByteArray output;
    // Also stops waiting if the process exits, so a refused start fails at once with its stderr
    // shown.
    QTRY_VERIFY_WITH_TIMEOUT((output += process.readAllStandardOutput()).contains("device at")
                                     || process.state() == QProcess::NotRunning,
                             60000);
    QVERIFY2(output.contains("device at"), process.readAllStandardError().constData());

    Host host(path);
    QVERIFY(host.receive(1));
    // The first noise byte cannot come earlier than the delay, measured from before the process
    // start.
    QVERIFY2(sinceStart.elapsed() >= delayMs, qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(host.received.left(1), QByteArray(1, char(0x5A)));

    process.terminate();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
}

void TestDevSim::programRefuses_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");

    // Each row holds the options to pass and the option the error message must name. The rows
    // cover a delay with no noise, a negative delay, a delay that is not a number, and 600001 ms,
    // which must be refused.
    QTest::newRow("delay without noise") << QStringList{"--noise-after-ms", "100"} << "--noise-ms";
    QTest::newRow("negative delay") << QStringList{"--noise-ms", "5", "--noise-after-ms", "-1"}
                                    << "--noise-after-ms";
    QTest::newRow("delay not a number") << QStringList{"--noise-ms", "5", "--noise-after-ms", "soon"}
                                        << "--noise-after-ms";
    QTest::newRow("delay too long") << QStringList{"--noise-ms", "5", "--noise-after-ms", "600001"}
                                    << "--noise-after-ms";
}

// A wrong option ends the program before it links anything, naming the option.
void TestDevSim::programRefuses()
{
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    const QString path = nextPath();
    QProcess process;
    process.start(qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/orvane-devsim"),
                  QStringList{path} + options);
    QVERIFY(process.waitForFinished(60000));
    // Exit code 2 for a refused option, the same code as for an unknown fault name.
    QCOMPARE(process.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(error.contains(named), qPrintable(error));
    // A refused option leaves no link behind.
    QVERIFY(!QFileInfo(path).isSymLink());
}

QTEST_GUILESS_MAIN(TestDevSim)
#include "tst_devsim.moc"
