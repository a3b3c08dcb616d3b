/*
 * Replays settings, power-control, inverter-list and network requests against a simulated device
 * and compares whole reply frames, checksums included. The answers_data()/answers() pair covers
 * single requests on a factory-fresh device; the other slots change state through the device's
 * public members or through write requests and read back through the helpers below. Search
 * progress and the network test advance once per state query, so those slots count their calls.
 */
#include <QtTest>

#include "devsimdevice.h"

namespace {

// Requests are written out complete, checksum included, so nothing is appended here.
QByteArray answer(DevSimDevice &device, const char *requestHex)
{
    return device.answer(QByteArray::fromHex(requestHex));
}

QByteArray payloadOf(const QByteArray &reply)
{
    // Drops the six header bytes and the trailing checksum byte: a reply of 6+2+1 bytes gives its
    // two payload bytes.
    return reply.mid(6, reply.size() - 7);
}

} // namespace

// The device's answers to the settings, power-control, inverter and network
// commands, pinned to bytes written down apart from the plug-in's decoders.
class TestDevSimSettings : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void levelInForceFollowsReceiver();
    void searchFindsTheBus();
    void networkTestRuns();
    void factoryResetClearsMeterSettingsAndLogs();
};

void TestDevSimSettings::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    // Each row holds one full request and its full expected reply in hex.
    const auto row = [](const char *name, const char *request, const char *reply) {
        QTest::newRow(name) << QByteArray::fromHex(request) << QByteArray::fromHex(reply);
    };
    // Port 8080 is 0x1F90, so it closes the 67-byte (0x43) payload as 90 1f before the checksum
    // 45.
    row("proxy: no address, off, port 8080 little-endian", "400f0001000050",
        "400f010300430000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000901f45");
    row("wlan: no addresses, dhcp on", "82010001000084", "820101030016000000000000000000000000000000000000000000019e");
    row("inverter values: two inverters, place 3 free", "20010001000022",
        "20010103001b01300c0000ec9e1901013b0b0000c22a8b00000000000000000000df");
    row("serials: blocks cut to 96 bytes", "20060001000027",
        "200601030060014b413530343438313230313700000000000000000000000000000000000000000146522d32372e3331392e34343300000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000da");
    row("addresses: blocks cut to 48 bytes", "20080001000029",
        "2008010300300152533438352031000000000000000000015253343835203200000000000000000000000000000000000000000000008d");
    row("states: maker key and code per place", "2009000100002a",
        "200901030072014b41434f0000000000000000000000000000000000000000000000000000000000040000000246726f6e69757300000000000000000000000000000000000000000000000000006b000000030000000000000000000000000000000000000000000000000000000000000000000000000018");
    row("details of inverter 2", "2004000100010127",
        "20040103005246522d32372e3331392e3434330000000000000000000000000000000000000053796d6f20332e302d332d4d000000000000000000000000000000000000000052533438352032000000000000000000000007");
    row("details of a free place", "2004000100010228",
        "200401030052000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000007a");
    // 0x65 = 101 is the idle progress value, the same one a finished search settles on.
    row("search progress: none running", "20050001000026", "200501030002650090");
    row("remove inverter 2", "2003000200010228", "20030104000028");
    row("meter settings: factory", "10070001000018", "10070103000c00000000000000000000000027");
    // The write carries 00 at payload byte 6 and the reply holds 01 there; the other bytes come
    // back as written.
    row("meter settings: no pulse constant, variant reported in bytes 6-7", "10070002000c010088130000000001000000c2",
        "10070104000c010088130000010001000000c6");
    // Both payload bytes are 0x64 = 100.
    row("level and limit: relay 1 at 100 %", "10060001000017", "1006010300026464e4");
    row("feed-in now", "10010001000012", "10010103000264007b");
    row("lock switch open", "10030001000014", "100301030002000019");
    // 0x0f has all four connection bits set; the second byte is 01 with no test running and 00
    // while one runs.
    row("network: all connected, no test", "83020001000086", "8302010300020f019b");
    row("start network test", "83010002000086", "83010104000089");
}

void TestDevSimSettings::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    DevSimDevice device;
    // Each row gets its own device, so no row sees state left by another.
    QCOMPARE(device.answer(request).toHex(' '), reply.toHex(' '));
}

// Each relay pattern picks its level; unknown patterns and relay 4 on a
// three-relay receiver the invalid-signal level; a fixed limit overrides all.
void TestDevSimSettings::levelInForceFollowsReceiver()
{
    DevSimDevice device;
    // no signal 90, relays 80/70/60/50, invalid 10, four relays
    device.state.settings.insert(DevSimState::key(0x10, 0x02), QByteArray::fromHex("5a50460a3c0a0a0a320a0a0a0a0a000a"));
    // Byte 14 of the setting holds the receiver kind, 00 here; 0x03 matches none of the named
    // patterns and falls to the invalid level 10.
    const struct { quint8 relays; int level; } cases[] = {
        {DevSimPowerControl::NoSignal, 90}, {DevSimPowerControl::Relay1, 80}, {DevSimPowerControl::Relay2, 70},
        {DevSimPowerControl::Relay3, 60}, {DevSimPowerControl::Relay4, 50}, {0x03, 10},
    };
    for (const auto &c : cases) {
        device.powerControl.relays = c.relays;
        // Byte 0 of the feed-in payload is the level in force for the current relay pattern.
        QCOMPARE(int(quint8(payloadOf(answer(device, "10010001000012")).at(0))), c.level);
    }
    // Overwriting byte 14 switches the receiver kind in place and leaves the stored levels alone.
    device.state.settings[DevSimState::key(0x10, 0x02)][14] = char(DevSimPowerControl::ThreeRelays);
    QCOMPARE(int(quint8(payloadOf(answer(device, "10010001000012")).at(0))), 10);
    device.state.settings[DevSimState::key(0x10, 0x02)][14] = char(DevSimPowerControl::FixedLimit);
    // The relays are still at 0x03 from the loop; with the fixed limit both bytes answer 0x5A, the
    // setting's first byte.
    QCOMPARE(payloadOf(answer(device, "10060001000017")).toHex(), QByteArray("5a5a"));
}

// A search runs while its progress is asked for and, done, finds again what
// is on the bus.
void TestDevSimSettings::searchFindsTheBus()
{
    DevSimDevice device;
    // Checksum 0x27 = 20+03+02+01+01; the 01 before it names place 1.
    answer(device, "2003000200010127"); // remove inverter 1
    // The first payload byte drops to 00 once place 1 is empty.
    QCOMPARE(payloadOf(answer(device, "20010001000022")).left(1).toHex(), QByteArray("00"));
    answer(device, "20020002000024"); // start search
    QList<int> progress;
    // Seven queries: the search moves 25 points per query from 0 to 100, then reports the idle
    // value 101.
    for (int i = 0; i < 7; ++i)
        progress << quint8(payloadOf(answer(device, "20050001000026")).at(0));
    QCOMPARE(progress, QList<int>({0, 25, 50, 75, 100, 101, 101}));
    // The finished search fills place 1 again, and searches counts one run.
    QCOMPARE(payloadOf(answer(device, "20010001000022")).left(1).toHex(), QByteArray("01"));
    QCOMPARE(device.inverters.searches, 1);
}

// The test runs for a few state queries; a switched-off portal is never reached.
void TestDevSimSettings::networkTestRuns()
{
    DevSimDevice device;
    answer(device, "83010002000086");
    QStringList states;
    // The four expected states fix TestQueries at 3: the test is running (second byte 00) for
    // three reads and done (01) on the next.
    for (int i = 0; i < DevSimNetwork::TestQueries + 1; ++i)
        states << QString::fromLatin1(payloadOf(answer(device, "83020001000086")).toHex());
    QCOMPARE(states, QStringList({"0f00", "0f00", "0f00", "0f01"}));
    // Checksum 0x5B = 40+15+02+02+01+01; the state read after it shows 07 instead of 0f, the 0x08
    // bit cleared, while the test result stays 01.
    answer(device, "40150002000201015b"); // portal link on, deactivated
    QCOMPARE(payloadOf(answer(device, "83020001000086")).toHex(), QByteArray("0701"));
}

void TestDevSimSettings::factoryResetClearsMeterSettingsAndLogs()
{
    DevSimDevice device;
    // Meter settings are written first so the reset has non-factory values to clear.
    answer(device, "10070002000c010088130000000001000000c2");
    device.powerControl.locked = true;
    // 4001 written with no payload is the factory reset; checksum 0x43 = 40+01+02.
    answer(device, "40010002000043");
    QCOMPARE(payloadOf(answer(device, "10070001000018")), QByteArray(12, '\0'));
    QVERIFY(device.powerControl.locked); // a switch on the device, not a setting
    // The fault memory and the power-control log go with the settings.
    QCOMPARE(payloadOf(answer(device, "4009000100004A")), QByteArray(59, '\0'));
    QCOMPARE(payloadOf(answer(device, "40130001000054")), QByteArray(20, '\0'));
}

QTEST_GUILESS_MAIN(TestDevSimSettings)
#include "tst_devsimsettings.moc"
