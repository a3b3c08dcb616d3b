/*
 * Drives a simulated device through one fixed script of requests and checks every answer and every
 * frame the device saw. steps() builds the script as a list of Step records. Each record holds a
 * request map, the frame the device should log for it, and the result map expected back.
 * everyGroupRoundTrip() plays the steps in order against one SimulatedDevice, so later steps rely
 * on the state left by earlier writes, removals and searches. A German translator is installed for
 * the whole run, so expected texts are German. lockSwitch() starts a device with its lock set and
 * reads the three lock groups.
 */
#include <QtTest>

#include <QTranslator>

#include "messageframes.h"
#include "resultmap.h"
#include "simulateddevice.h"
#include "vendordatamanager.h"

using MessageFrames::hex;

namespace {

// Stands in the expected lists for an inverter slot with no value, such as the third slot in every
// inverter list and the slots of removed inverters.
const QString None = QStringLiteral("---");

// One exchange of the loop: the request, the frame the device must have
// received for it (none when the request builds no frame or the device drops
// it as incomplete), and the result the link hands back.
struct Step
{
    QString name;
    QVariantMap request;
    QByteArray frame;
    QVariantMap expected;
    // When set, the round trip waits until the device's frameDropped spy has counted one signal
    // per dropped frame seen so far, then compares the dropped bytes at the end.
    QByteArray dropped = {}; // an incomplete frame the device must have dropped
};

// Builds a read frame for a class and command byte; arguments default to none, as in every
// fixed-hex read of the script.
QByteArray readFrame(quint8 classByte, quint8 commandByte, const QByteArray &arguments = {})
{
    return MessageFrames::frame(classByte, commandByte, MessageFrames::OpRead, arguments);
}

// lengthField is passed on unchanged to MessageFrames::frame; the script never sets it, so the
// default -1 always reaches it.
QByteArray writeFrame(quint8 classByte, quint8 commandByte, const QByteArray &payload, int lengthField = -1)
{
    return MessageFrames::frame(classByte, commandByte, MessageFrames::OpWrite, payload, lengthField);
}

// The failure text is German because initTestCase installs the German translator; with it missing
// this text would not match.
QVariantMap netStates(bool portal, bool testRuns)
{
    return {{"NETWORK_STATES", true},
            {"NetStateLink", "OK"},
            {"NetStateTcp", "OK"},
            {"NetStateInet", "OK"},
            {"NetStateKiv", portal ? "OK" : "nicht erfolgreich"},
            {"NetTestProgress", testRuns}};
}

// addresses must hold at least five entries, taken in the order IP, subnet, gateway, primary DNS
// and secondary DNS; at() asserts on fewer. The group flag comes back true, unlike the false it is
// requested with.
QVariantMap lan(const QString &prefix, const QString &group, bool dhcp, const QStringList &addresses)
{
    QVariantMap m{{group, true}, {prefix + "DHCP", dhcp}};
    const char *names[] = {"IPAddr", "Subnet", "Gateway", "PriDns", "SecDns"};
    for (int i = 0; i < 5; ++i)
        m.insert(prefix + QLatin1String(names[i]), addresses.at(i));
    return m;
}

// Builds the answer for groups that report one list per inverter slot, such as serials, types,
// addresses and states.
QVariantMap identities(const QString &group, const QString &key, const QVariantList &texts)
{
    return {{group, true}, {key, texts}};
}

// Builds one inverter's common data under stem-based keys, so "Inv1" and "Inverter1" give
// differently named keys for the same values.
QVariantMap common(const QString &group, const QString &stem, const QString &serial, const QString &type,
                   const QString &address)
{
    return {{group, true}, {stem + "Serial", serial}, {stem + "Something", type}, {stem + "Addr", address}};
}

// 101 appears both at the first read and as the last step of a search, so the script treats it as
// the idle or finished value, not a percentage.
QVariantMap progress(int percent)
{
    return {{"SCANP", true}, {"ScanProgress", percent}};
}

} // namespace

class TestSettingsDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyGroupRoundTrip();
    void lockSwitch();

private:
    // Rebuilt on each call; it creates a VendorDataManager, so it must run after the translator is
    // installed if the state texts are translated.
    QList<Step> steps();

    QTranslator german;
};

void TestSettingsDevice::initTestCase()
{
    // Fails the whole case if the compiled German messages are missing from the resources.
    QVERIFY(german.load(QStringLiteral(":/tst/tst_messages_de.qm")));
    QCoreApplication::installTranslator(&german);
}

void TestSettingsDevice::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&german);
}

// Steps are order-dependent: the reads after each write expect the values that write left, and the
// final inverter values depend on the removals and the search before them.
QList<Step> TestSettingsDevice::steps()
{
    // The state texts come from the same registry the link holds.
    VendorDataManager registry;
    // Looked up instead of written out, so the expectation follows the registry's text for these
    // state codes.
    const QString kacoState = registry.getText(VendorDataManager::StateText, "KACO", "4");
    const QString froniusState = registry.getText(VendorDataManager::StateText, "Fronius", "107");

    const QVariantList lanChange{"10.0.0.20", "255.0.0.0", "10.0.0.1", "10.0.0.1", "9.9.9.9"};
    const QByteArray lanPayload = QByteArray::fromHex("00 0A000014 FF000000 0A000001 0A000001 09090909 00");
    const QStringList lanTexts{"010.000.000.020", "255.000.000.000", "010.000.000.001", "010.000.000.001",
                               "009.009.009.009"};
    // The proxy address is padded with NUL bytes to 64 bytes, and three fixed bytes follow for the
    // activation flag and port.
    const QByteArray proxyPayload = QByteArray("proxy.site").leftJustified(64, '\0') + QByteArray::fromHex("01 380C");
    const QStringList noAddresses{"000.000.000.000", "000.000.000.000", "000.000.000.000", "000.000.000.000",
                                  "000.000.000.000"};
    // Written in this order; the acknowledgement lists the seven values reversed, so
    // {7,7,5,3,0,10,0} comes back as {0,10,0,3,5,7,7}.
    const QVariantList selector{7, 7, 5, 3, 0, 10, 0};
    const QByteArray selectorPayload = QByteArray::fromHex("46 46 32 64 1E 64 64 64 00 64 64 64 64 64 00 64");

    QList<Step> s;
    // Every group read, with the device's factory settings and its two inverters.
    s << Step{"lan", {{"NETWORK_LAN", false}}, QByteArray::fromHex("81010001000083"),
              lan("Lan", "NETWORK_LAN", true, {"192.168.001.100", "255.255.255.000", "192.168.001.001",
                                               "192.168.001.001", "000.000.000.000"})};
    s << Step{"wlan", {{"NETWORK_WLAN", false}}, QByteArray::fromHex("82010001000084"),
              lan("WLan", "NETWORK_WLAN", true, noAddresses)};
    s << Step{"proxy", {{"PROXY", false}}, QByteArray::fromHex("400F0001000050"),
              {{"PROXY", true}, {"ProxyAddr", ""}, {"ProxyActivate", false}, {"ProxyPort", 8080}}};
    s << Step{"beeper", {{"BEEPER", false}}, QByteArray::fromHex("40070001000048"), {{"BEEPER", true}, {"Beeper", true}}};
    s << Step{"portal", {{"PORTAL_COM", false}}, QByteArray::fromHex("40150001000056"),
              {{"PORTAL_COM", true}, {"PortalComLink", true}, {"PortalComDeactivation", false}}};
    s << Step{"network states", {{"NETWORK_STATES", false}}, QByteArray::fromHex("83020001000086"), netStates(true, false)};
    s << Step{"selector", {{"POWERCONTROL", false}}, QByteArray::fromHex("10020001000013"),
              {{"POWERCONTROL", true}, {"PcSelector", QVariantList{0, 10, 0, 3, 6, 10, 10}}}};
    s << Step{"receiver source", {{"POWERCONTROLSOURCE", false}}, QByteArray::fromHex("10050001000016"),
              {{"POWERCONTROLSOURCE", true}}};
    s << Step{"consumption", {{"POWERCONTROLCOUNTERCONFIG", false}}, QByteArray::fromHex("10070001000018"),
              {{"POWERCONTROLCOUNTERCONFIG", true}, {"PcConsumption", QVariantList{0, 0, 0, 0}}}};
    s << Step{"alarm", {{"POWERCONTROL_ALARM", false}}, QByteArray::fromHex("10040001000015"),
              {{"POWERCONTROL_ALARM", true}, {"PcStateLostAlarm", false}}};
    s << Step{"level", {{"POWERCONTROLLEVEL", false}}, QByteArray::fromHex("10060001000017"),
              {{"POWERCONTROLLEVEL", true}, {"PowerControlLevel", QVariantList{255, 100, 100}}, {"PowerControlFix", 100}}};
    s << Step{"feed-in now", {{"POWERCONTROL_CUR", false}}, QByteArray::fromHex("10010001000012"),
              {{"POWERCONTROL_CUR", true}, {"PowerControl", "100"}}};
    // The three lock groups are read from 3 down to 1, and all send the same frame; only the
    // result key differs.
    for (int n = 3; n >= 1; --n) {
        const QString group = QStringLiteral("POWERCONTROL_LOCK%1").arg(n);
        s << Step{group, {{group, false}}, QByteArray::fromHex("10030001000014"),
                  {{group, true}, {QStringLiteral("PowerControlLock%1").arg(n), false}}};
    }
    // Totals are the sums of the present inverters: 3120 + 2875 = 5995 and 18456300 + 9120450 =
    // 27576750.
    s << Step{"inverter values", {{"INV_VALUES", false}}, QByteArray::fromHex("20010001000022"),
              {{"INV_VALUES", true}, {"InverterAc", QVariantList{3120u, 2875u, None}},
               {"InverterEnergy", QVariantList{18456300u, 9120450u, None}}, {"TotalAc", 5995u},
               {"TotalEnergy", 27576750u}}};
    s << Step{"inverter states", {{"INV_STATES", false}}, QByteArray::fromHex("2009000100002A"),
              identities("INV_STATES", "InverterStatus", {kacoState, froniusState, None})};
    const char *stems[] = {"Inv", "Inverter"};
    const char *groups[] = {"INV_COMMON_%1", "INVERTER_COMMON_%1"};
    // Two naming schemes, INV_COMMON_n with stem "Inv" and INVERTER_COMMON_n with stem "Inverter",
    // read the same data with the same frames. The one-byte argument is the zero-based slot, 0 to
    // 2 for inverters 1 to 3.
    for (int k = 0; k < 2; ++k) {
        const QString g1 = QString::fromLatin1(groups[k]).arg(1), g2 = QString::fromLatin1(groups[k]).arg(2),
                      g3 = QString::fromLatin1(groups[k]).arg(3);
        const QString stem = QLatin1String(stems[k]);
        s << Step{g1, {{g1, false}}, readFrame(0x20, 0x04, QByteArray(1, '\0')),
                  common(g1, stem + "1", "KA5044812017", "Powador 5002", "RS485 1")};
        s << Step{g2, {{g2, false}}, readFrame(0x20, 0x04, QByteArray(1, '\1')),
                  common(g2, stem + "2", "FR-27.319.443", "Symo 3.0-3-M", "RS485 2")};
        // The third slot holds no inverter, so its common data comes back as empty strings rather
        // than None.
        s << Step{g3, {{g3, false}}, readFrame(0x20, 0x04, QByteArray(1, '\2')), common(g3, stem + "3", "", "", "")};
    }
    s << Step{"serials", {{"INV_SERIAL", false}}, QByteArray::fromHex("20060001000027"),
              identities("INV_SERIAL", "InverterSerial", {"KA5044812017", "FR-27.319.443", None})};
    s << Step{"types", {{"INV_TYPE", false}}, QByteArray::fromHex("20070001000028"),
              identities("INV_TYPE", "InverterSomething", {"Powador 5002", "Symo 3.0-3-M", None})};
    s << Step{"addresses", {{"INV_ADDRESS", false}}, QByteArray::fromHex("20080001000029"),
              identities("INV_ADDRESS", "InverterAddr", {"RS485 1", "RS485 2", None})};
    s << Step{"search progress", {{"SCANP", false}}, QByteArray::fromHex("20050001000026"), progress(101)};

    // Every writable group written; the acknowledgement carries the settings
    // as the device now keeps them, and a read shows them again.
    QVariantMap lanWrite{{"NETWORK_LAN", false}, {"LanDHCP", false}};
    const char *lanKeys[] = {"LanIPAddr", "LanSubnet", "LanGateway", "LanPriDns", "LanSecDns"};
    for (int i = 0; i < 5; ++i)
        lanWrite.insert(lanKeys[i], lanChange.at(i));
    s << Step{"write lan", lanWrite, writeFrame(0x81, 0x01, lanPayload), lan("Lan", "NETWORK_LAN", false, lanTexts)};
    s << Step{"lan kept", {{"NETWORK_LAN", false}}, QByteArray::fromHex("81010001000083"),
              lan("Lan", "NETWORK_LAN", false, lanTexts)};
    // A write with no values to carry still sends a frame, and the answer shows the WLAN settings
    // unchanged, DHCP still on.
    s << Step{"write wlan: nothing to carry", {{"NETWORK_WLAN", false}, {"WLanDHCP", false}},
              QByteArray::fromHex("82010002000085"), lan("WLan", "NETWORK_WLAN", true, noAddresses)};
    s << Step{"write proxy", {{"PROXY", false}, {"ProxyAddr", "proxy.site"}, {"ProxyActivate", true}, {"ProxyPort", 3128}},
              writeFrame(0x40, 0x0F, proxyPayload),
              {{"PROXY", true}, {"ProxyAddr", "proxy.site"}, {"ProxyActivate", true}, {"ProxyPort", 3128}}};
    // Only the address is given, so no frame is built; the result is just the request's group
    // flag, still false, and the following read shows the earlier proxy settings kept.
    s << Step{"write proxy address alone: incomplete frame not sent",
              {{"PROXY", false}, {"ProxyAddr", "other"}}, {}, {{"PROXY", false}}};
    s << Step{"proxy kept", {{"PROXY", false}}, QByteArray::fromHex("400F0001000050"),
              {{"PROXY", true}, {"ProxyAddr", "proxy.site"}, {"ProxyActivate", true}, {"ProxyPort", 3128}}};
    s << Step{"write beeper off", {{"BEEPER", false}, {"Beeper", false}}, QByteArray::fromHex("40070002000200004B"),
              {{"BEEPER", true}, {"Beeper", false}}};
    s << Step{"write portal off", {{"PORTAL_COM", false}, {"PortalComLink", true}, {"PortalComDeactivation", true}},
              QByteArray::fromHex("40150002000201015B"),
              {{"PORTAL_COM", true}, {"PortalComLink", true}, {"PortalComDeactivation", true}}};
    s << Step{"portal unreachable", {{"NETWORK_STATES", false}}, QByteArray::fromHex("83020001000086"),
              netStates(false, false)};
    s << Step{"start network test", {{"NET_TEST_START", false}, {"StartNetTest", true}},
              QByteArray::fromHex("83010002000086"), {{"NET_TEST_START", true}}};
    // The device reports the test as running for three reads before it reports it done.
    for (int i = 0; i < 3; ++i) {
        s << Step{QStringLiteral("network test runs %1").arg(i), {{"NETWORK_STATES", false}},
                  QByteArray::fromHex("83020001000086"), netStates(false, true)};
    }
    s << Step{"network test done", {{"NETWORK_STATES", false}}, QByteArray::fromHex("83020001000086"),
              netStates(false, false)};

    s << Step{"write selector", {{"POWERCONTROL", false}, {"PcSelector", selector}}, writeFrame(0x10, 0x02, selectorPayload),
              {{"POWERCONTROL", true}, {"PcSelector", QVariantList{0, 10, 0, 3, 5, 7, 7}}}};
    s << Step{"level follows relay 1", {{"POWERCONTROLLEVEL", false}}, QByteArray::fromHex("10060001000017"),
              {{"POWERCONTROLLEVEL", true}, {"PowerControlLevel", QVariantList{255, 100, 70}}, {"PowerControlFix", 100}}};
    s << Step{"feed-in follows relay 1", {{"POWERCONTROL_CUR", false}}, QByteArray::fromHex("10010001000012"),
              {{"POWERCONTROL_CUR", true}, {"PowerControl", "070"}}};
    // A selector of six values instead of seven builds no frame, and the group flag stays false.
    s << Step{"write selector of six values: no frame",
              {{"POWERCONTROL", false}, {"PcSelector", QVariantList{1, 2, 3, 4, 5, 6}}}, {}, {{"POWERCONTROL", false}}};
    // Here too the acknowledgement reverses the list: {6,6,6,6,6,6,2} comes back as
    // {2,6,6,6,6,6,6}.
    s << Step{"write fixed limit", {{"POWERCONTROL", false}, {"PcSelector", QVariantList{6, 6, 6, 6, 6, 6, 2}}},
              writeFrame(0x10, 0x02, QByteArray::fromHex("3C3C3C3C3C3C3C3C3C3C3C3C3C3C023C")),
              {{"POWERCONTROL", true}, {"PcSelector", QVariantList{2, 6, 6, 6, 6, 6, 6}}}};
    s << Step{"fixed limit in force", {{"POWERCONTROLLEVEL", false}}, QByteArray::fromHex("10060001000017"),
              {{"POWERCONTROLLEVEL", true}, {"PowerControlLevel", QVariantList{255, 60, 60}}, {"PowerControlFix", 60}}};
    s << Step{"write receiver source: nothing to carry, not sent",
              {{"POWERCONTROLSOURCE", false}, {"PcSelector", selector}}, {}, {{"POWERCONTROLSOURCE", false}}};
    s << Step{"write level: nothing to carry, not sent", {{"POWERCONTROLLEVEL", false}, {"PowerControlFix", 50}}, {},
              {{"POWERCONTROLLEVEL", false}}};

    // The answer swaps the second and third values: 5000 and 1000 are sent and {1, 1000, 5000, 1}
    // comes back.
    s << Step{"write consumption", {{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{true, 5000, 1000, 1}}},
              writeFrame(0x10, 0x07, QByteArray::fromHex("01 00 8813 E803 E803 0100 0000")),
              {{"POWERCONTROLCOUNTERCONFIG", true}, {"PcConsumption", QVariantList{1, 1000, 5000, 1}}}};
    s << Step{"write consumption without S0 meter: variant kept",
              {{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{false, 3000, 0, 1}}},
              writeFrame(0x10, 0x07, QByteArray::fromHex("00 00 B80B 0000 0000 0100 0000")),
              {{"POWERCONTROLCOUNTERCONFIG", true}, {"PcConsumption", QVariantList{1, 0, 3000, 0}}}};
    s << Step{"write consumption of three values: no frame",
              {{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{1, 2, 3}}}, {},
              {{"POWERCONTROLCOUNTERCONFIG", false}}};
    s << Step{"write alarm", {{"POWERCONTROL_ALARM", false}, {"PcStateLostAlarm", true}},
              writeFrame(0x10, 0x04, QByteArray::fromHex("10 000000000000")),
              {{"POWERCONTROL_ALARM", true}, {"PcStateLostAlarm", true}}};

    // The last byte differs with the slot number, 28, 27 and 29 for inverters 2, 1 and 3, as the
    // checksum of each frame.
    s << Step{"remove inverter 2", {{"INV_DELETE_2", false}, {"Inv2Delete", true}}, QByteArray::fromHex("20030002000102 28"),
              {{"INV_DELETE_2", true}}};
    s << Step{"inverter 2 gone", {{"INV_SERIAL", false}}, QByteArray::fromHex("20060001000027"),
              identities("INV_SERIAL", "InverterSerial", {"KA5044812017", None, None})};
    s << Step{"start search", {{"STARTSCAN", false}, {"StartScan", true}}, QByteArray::fromHex("20020002000024"),
              {{"STARTSCAN", true}}};
    for (int percent : {0, 25, 50, 75, 100, 101})
        s << Step{QStringLiteral("search at %1").arg(percent), {{"SCANP", false}}, QByteArray::fromHex("20050001000026"),
                  progress(percent)};
    s << Step{"inverter 2 found again", {{"INV_SERIAL", false}}, QByteArray::fromHex("20060001000027"),
              identities("INV_SERIAL", "InverterSerial", {"KA5044812017", "FR-27.319.443", None})};
    s << Step{"remove inverter 1", {{"INV_DELETE_1", false}, {"Inv1Delete", true}}, QByteArray::fromHex("20030002000101 27"),
              {{"INV_DELETE_1", true}}};
    s << Step{"remove inverter 3", {{"INV_DELETE_3", false}, {"Inv3Delete", true}}, QByteArray::fromHex("20030002000103 29"),
              {{"INV_DELETE_3", true}}};
    // With inverters 1 and 3 removed, the totals equal inverter 2's values alone: 2875 and
    // 9120450.
    s << Step{"values without inverter 1", {{"INV_VALUES", false}}, QByteArray::fromHex("20010001000022"),
              {{"INV_VALUES", true}, {"InverterAc", QVariantList{None, 2875u, None}},
               {"InverterEnergy", QVariantList{None, 9120450u, None}}, {"TotalAc", 2875u}, {"TotalEnergy", 9120450u}}};
    return s;
}

// One loop through the device: every group of the settings and live values
// read, every writable one written, each result checked, and at the end the
// exact frames the device received, in order.
void TestSettingsDevice::everyGroupRoundTrip()
{
    const QList<Step> loop = steps();
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    // Attached before the first exchange so that no dropped frame goes uncounted.
    QSignalSpy dropped(&dev.sim, &DevSim::frameDropped);

    QList<QByteArray> frames;
    QList<QByteArray> droppedFrames;
    for (const Step &step : loop) {
        bool ok = false;
        // ok is cleared first so that a failed exchange is reported with the step's name.
        const QVariantMap result = dev.exchange(step.request, &ok);
        QVERIFY2(ok, qPrintable(step.name));
        // diff returns an empty string on a match and otherwise a description that is shown with
        // the step name.
        const QString d = MessageFrames::diff(result, step.expected);
        QVERIFY2(d.isEmpty(), qPrintable(step.name + QStringLiteral(": ") + d));
        if (!step.frame.isEmpty())
            frames << step.frame;
        if (!step.dropped.isEmpty()) {
            droppedFrames << step.dropped;
            QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), droppedFrames.size(), SimulatedDevice::ResultTimeoutMs);
        }
        // Checks the newest logged frame after each step, so a mismatch is reported at the step
        // that caused it. Before any frame is expected the index is -1, and value() gives an empty
        // array on both sides.
        QCOMPARE(hex(dev.sim.frameLog().value(frames.size() - 1)), hex(frames.value(frames.size() - 1)));
    }
    // The full comparison also catches frames logged beyond the expected ones, which the per-step
    // check cannot see.
    QCOMPARE(dev.sim.frameLog(), frames);
    QList<QByteArray> droppedBytes;
    for (const QList<QVariant> &signal : qAsConst(dropped))
        droppedBytes << signal.at(0).toByteArray();
    QCOMPARE(droppedBytes, droppedFrames);
}

// The device's lock switch shows under each of the three lock groups.
void TestSettingsDevice::lockSwitch()
{
    SimulatedDevice dev;
    // Set before connect so that the switch is already on when the device starts answering.
    dev.sim.device().powerControl.locked = true;
    QVERIFY(dev.connect());
    for (int n = 1; n <= 3; ++n) {
        const QString group = QStringLiteral("POWERCONTROL_LOCK%1").arg(n);
        // Every lock group reads the same switch, so all three must show it on.
        QCOMPARE(dev.exchange({{group, false}}),
                 (QVariantMap{{group, true}, {QStringLiteral("PowerControlLock%1").arg(n), true}}));
    }
}

QTEST_GUILESS_MAIN(TestSettingsDevice)
#include "tst_settingsdevice.moc"
