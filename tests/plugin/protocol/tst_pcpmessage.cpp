/*
 * Checks the shared message machinery: the table of all groups with their constants and request
 * frames, which groups send the same request, how write frames are built, how replies are checked
 * before decoding, DEVICE's decoding, the transfer-error log line and PayloadReader's bounds.
 * Table is MessageTableFixture, whose entries pair each group key with its message in registration
 * order. Replies are built by hand with PcpMessage::checksum appended, so that one field at a time
 * can be spoiled. Every parse follows a buildReadFrame or buildWriteFrame on the same message,
 * which decides whether a read reply or a write acknowledgement is accepted.
 */
#include <QtTest>

#include <QSet>

#include "messagetablefixture.h"
#include "pcpmessage.h"
#include "pcpmessagedevice.h"
#include "pcpmessagefactoryreset.h"
#include "pcpmessagetable.h"
#include "resultmap.h"

namespace {

using Table = MessageTableFixture;

// A writable group whose encoder gives fewer bytes than the length announces.
class ShortEncoder : public PcpMessage
{
public:
    ShortEncoder()
    {
        classByte = 0x10;
        commandByte = 0x07;
        replyLen = 4;
        writeLen = 4;
        valueKeys << QStringLiteral("Value");
    }
    // decode records only whether the reply passed the checks, under the group key SHORT.
    void decode(QVariantMap &out, const QByteArray &, bool ok) override { out.insert(QStringLiteral("SHORT"), ok); }
    QByteArray encode(const QVariantMap &) override
    {
        // encodeCalls lets writeFrames tell whether buildWriteFrame asked the encoder at all.
        ++encodeCalls;
        return QByteArray::fromHex("AABB");
    }
    int encodeCalls = 0;
};

// Builds a reply from a hex header, payloadBytes copies of fill and a correct checksum;
// QByteArray::fromHex skips the blanks in the hex text.
QByteArray reply(const QByteArray &headerHex, int payloadBytes, char fill = '\0')
{
    QByteArray r = QByteArray::fromHex(headerHex) + QByteArray(payloadBytes, fill);
    r.append(char(PcpMessage::checksum(r)));
    return r;
}

// Filled by collectDebug while it is the installed message handler; only debug-level messages are
// kept, so warnings cannot disturb the comparison.
QStringList debugLines;
void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtDebugMsg)
        debugLines << msg;
}

} // namespace

class TestPcpMessage : public QObject
{
    Q_OBJECT
private slots:
    void groupTable_data();
    void groupTable();
    void groupTableIdentities();
    void writeFrames();
    void headerCheck_data();
    void headerCheck();
    void deviceDecode_data();
    void deviceDecode();
    void transferErrorText_data();
    void transferErrorText();
    void payloadReaderBounds();
};

void TestPcpMessage::groupTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("classByte");
    QTest::addColumn<uint>("commandByte");
    QTest::addColumn<uint>("replyLen");
    QTest::addColumn<uint>("writeLen");
    QTest::addColumn<QByteArray>("readFrame");
    QTest::addColumn<QString>("valueKeys"); // in order, blank-separated
    // i counts the rows, so each row's index is its position in registration order; inserting a
    // row shifts every later index.
    int i = 0;
    // TIMEOUT has no class or command byte and builds no read frame at all.
    QTest::newRow("TIMEOUT") << i++ << QStringLiteral("TIMEOUT") << 0x00u << 0x00u << 0u << 0u << QByteArray::fromHex("") << QStringLiteral("");
    // Read frames are class, command, 00, 01, a two-byte length and the byte sum: 0x81 + 0x01 +
    // 0x01 = 0x83.
    QTest::newRow("NETWORK_LAN") << i++ << QStringLiteral("NETWORK_LAN") << 0x81u << 0x01u << 22u << 22u << QByteArray::fromHex("81010001000083") << QStringLiteral("LanDHCP LanIPAddr LanSubnet LanGateway LanPriDns LanSecDns");
    QTest::newRow("NETWORK_WLAN") << i++ << QStringLiteral("NETWORK_WLAN") << 0x82u << 0x01u << 22u << 0u << QByteArray::fromHex("82010001000084") << QStringLiteral("WLanDHCP WLanIPAddr WLanSubnet WLanGateway WLanPriDns WLanSecDns");
    QTest::newRow("POWERCONTROL") << i++ << QStringLiteral("POWERCONTROL") << 0x10u << 0x02u << 16u << 16u << QByteArray::fromHex("10020001000013") << QStringLiteral("PcSelector");
    QTest::newRow("POWERCONTROLSOURCE") << i++ << QStringLiteral("POWERCONTROLSOURCE") << 0x10u << 0x05u << 17u << 17u << QByteArray::fromHex("10050001000016") << QStringLiteral("");
    QTest::newRow("POWERCONTROL_CUR") << i++ << QStringLiteral("POWERCONTROL_CUR") << 0x10u << 0x01u << 2u << 0u << QByteArray::fromHex("10010001000012") << QStringLiteral("PowerControl");
    QTest::newRow("POWERCONTROLLEVEL") << i++ << QStringLiteral("POWERCONTROLLEVEL") << 0x10u << 0x06u << 2u << 2u << QByteArray::fromHex("10060001000017") << QStringLiteral("PowerControlLevel PowerControlFix");
    QTest::newRow("POWERCONTROLCOUNTERCONFIG") << i++ << QStringLiteral("POWERCONTROLCOUNTERCONFIG") << 0x10u << 0x07u << 12u << 12u << QByteArray::fromHex("10070001000018") << QStringLiteral("PcConsumption");
    QTest::newRow("INV_VALUES") << i++ << QStringLiteral("INV_VALUES") << 0x20u << 0x01u << 27u << 0u << QByteArray::fromHex("20010001000022") << QStringLiteral("InverterAc InverterEnergy TotalAc TotalEnergy");
    // The inverter-common reads carry one argument byte, 0x00 to 0x02 for series 1 to 3, so their
    // length field is 1.
    QTest::newRow("INV_COMMON_1") << i++ << QStringLiteral("INV_COMMON_1") << 0x20u << 0x04u << 82u << 0u << QByteArray::fromHex("2004000100010026") << QStringLiteral("Inv1Something Inv1Serial Inv1Addr");
    QTest::newRow("INV_COMMON_2") << i++ << QStringLiteral("INV_COMMON_2") << 0x20u << 0x04u << 82u << 0u << QByteArray::fromHex("2004000100010127") << QStringLiteral("Inv2Something Inv2Serial Inv2Addr");
    QTest::newRow("INV_COMMON_3") << i++ << QStringLiteral("INV_COMMON_3") << 0x20u << 0x04u << 82u << 0u << QByteArray::fromHex("2004000100010228") << QStringLiteral("Inv3Something Inv3Serial Inv3Addr");
    // INVERTER_COMMON_n sends exactly the frame of INV_COMMON_n but answers under its own value
    // keys.
    QTest::newRow("INVERTER_COMMON_1") << i++ << QStringLiteral("INVERTER_COMMON_1") << 0x20u << 0x04u << 82u << 0u << QByteArray::fromHex("2004000100010026") << QStringLiteral("Inverter1Something Inverter1Serial Inverter1Addr");
    QTest::newRow("INVERTER_COMMON_2") << i++ << QStringLiteral("INVERTER_COMMON_2") << 0x20u << 0x04u << 82u << 0u << QByteArray::fromHex("2004000100010127") << QStringLiteral("Inverter2Something Inverter2Serial Inverter2Addr");
    QTest::newRow("INVERTER_COMMON_3") << i++ << QStringLiteral("INVERTER_COMMON_3") << 0x20u << 0x04u << 82u << 0u << QByteArray::fromHex("2004000100010228") << QStringLiteral("Inverter3Something Inverter3Serial Inverter3Addr");
    QTest::newRow("SCANP") << i++ << QStringLiteral("SCANP") << 0x20u << 0x05u << 2u << 0u << QByteArray::fromHex("20050001000026") << QStringLiteral("ScanProgress");
    QTest::newRow("BEEPER") << i++ << QStringLiteral("BEEPER") << 0x40u << 0x07u << 2u << 2u << QByteArray::fromHex("40070001000048") << QStringLiteral("Beeper");
    QTest::newRow("PROXY") << i++ << QStringLiteral("PROXY") << 0x40u << 0x0Fu << 67u << 67u << QByteArray::fromHex("400F0001000050") << QStringLiteral("ProxyActivate ProxyAddr ProxyPort");
    QTest::newRow("DEVICE") << i++ << QStringLiteral("DEVICE") << 0x40u << 0x08u << 56u << 0u << QByteArray::fromHex("40080001000049") << QStringLiteral("Serial Version Driver");
    QTest::newRow("STARTSCAN") << i++ << QStringLiteral("STARTSCAN") << 0x20u << 0x02u << 0u << 0u << QByteArray::fromHex("20020001000023") << QStringLiteral("StartScan");
    // The removals have no reply payload and a one-byte write; all three build the same read
    // frame.
    QTest::newRow("INV_DELETE_1") << i++ << QStringLiteral("INV_DELETE_1") << 0x20u << 0x03u << 0u << 1u << QByteArray::fromHex("20030001000024") << QStringLiteral("Inv1Delete");
    QTest::newRow("INV_DELETE_2") << i++ << QStringLiteral("INV_DELETE_2") << 0x20u << 0x03u << 0u << 1u << QByteArray::fromHex("20030001000024") << QStringLiteral("Inv2Delete");
    QTest::newRow("INV_DELETE_3") << i++ << QStringLiteral("INV_DELETE_3") << 0x20u << 0x03u << 0u << 1u << QByteArray::fromHex("20030001000024") << QStringLiteral("Inv3Delete");
    QTest::newRow("INIT_UPDATE") << i++ << QStringLiteral("INIT_UPDATE") << 0x40u << 0x18u << 0u << 0u << QByteArray::fromHex("40180001000059") << QStringLiteral("init");
    QTest::newRow("TRANSMIT_UPDATE") << i++ << QStringLiteral("TRANSMIT_UPDATE") << 0x40u << 0x0Eu << 130u << 130u << QByteArray::fromHex("400E000100004F") << QStringLiteral("transmit");
    QTest::newRow("FINISH_UPDATE") << i++ << QStringLiteral("FINISH_UPDATE") << 0x40u << 0x0Du << 1u << 1u << QByteArray::fromHex("400D000100004E") << QStringLiteral("finish");
    QTest::newRow("FACTORYRESET") << i++ << QStringLiteral("FACTORYRESET") << 0x40u << 0x01u << 0u << 0u << QByteArray::fromHex("40010001000042") << QStringLiteral("factoryReset");
    // The locks are registered in the order 3, 2, 1, which groupTableIdentities expects in its
    // shared list.
    QTest::newRow("POWERCONTROL_LOCK3") << i++ << QStringLiteral("POWERCONTROL_LOCK3") << 0x10u << 0x03u << 2u << 0u << QByteArray::fromHex("10030001000014") << QStringLiteral("PowerControlLock3");
    QTest::newRow("POWERCONTROL_LOCK2") << i++ << QStringLiteral("POWERCONTROL_LOCK2") << 0x10u << 0x03u << 2u << 0u << QByteArray::fromHex("10030001000014") << QStringLiteral("PowerControlLock2");
    QTest::newRow("POWERCONTROL_LOCK1") << i++ << QStringLiteral("POWERCONTROL_LOCK1") << 0x10u << 0x03u << 2u << 0u << QByteArray::fromHex("10030001000014") << QStringLiteral("PowerControlLock1");
    QTest::newRow("ERROR_NEWEST") << i++ << QStringLiteral("ERROR_NEWEST") << 0x40u << 0x09u << 59u << 0u << QByteArray::fromHex("4009000100004A") << QStringLiteral("Error");
    QTest::newRow("ERROR_PREV") << i++ << QStringLiteral("ERROR_PREV") << 0x40u << 0x10u << 59u << 0u << QByteArray::fromHex("40100001000051") << QStringLiteral("Error");
    QTest::newRow("INV_ADDRESS") << i++ << QStringLiteral("INV_ADDRESS") << 0x20u << 0x08u << 48u << 48u << QByteArray::fromHex("20080001000029") << QStringLiteral("InverterAddr");
    QTest::newRow("INV_SERIAL") << i++ << QStringLiteral("INV_SERIAL") << 0x20u << 0x06u << 96u << 96u << QByteArray::fromHex("20060001000027") << QStringLiteral("InverterSerial");
    QTest::newRow("INV_TYPE") << i++ << QStringLiteral("INV_TYPE") << 0x20u << 0x07u << 96u << 96u << QByteArray::fromHex("20070001000028") << QStringLiteral("InverterSomething");
    QTest::newRow("ACKN_ERRORS") << i++ << QStringLiteral("ACKN_ERRORS") << 0x40u << 0x0Au << 0u << 0u << QByteArray::fromHex("400A000100004B") << QStringLiteral("AcceptError");
    // The error-category reads carry the category number 01 to 06 as a one-byte argument.
    QTest::newRow("ERROR_CATGEGORY_1") << i++ << QStringLiteral("ERROR_CATGEGORY_1") << 0x40u << 0x12u << 1u << 0u << QByteArray::fromHex("4012000100010155") << QStringLiteral("ErrorCategory1");
    QTest::newRow("ERROR_CATGEGORY_2") << i++ << QStringLiteral("ERROR_CATGEGORY_2") << 0x40u << 0x12u << 1u << 0u << QByteArray::fromHex("4012000100010256") << QStringLiteral("ErrorCategory2");
    QTest::newRow("ERROR_CATGEGORY_3") << i++ << QStringLiteral("ERROR_CATGEGORY_3") << 0x40u << 0x12u << 1u << 0u << QByteArray::fromHex("4012000100010357") << QStringLiteral("ErrorCategory3");
    QTest::newRow("ERROR_CATGEGORY_4") << i++ << QStringLiteral("ERROR_CATGEGORY_4") << 0x40u << 0x12u << 1u << 0u << QByteArray::fromHex("4012000100010458") << QStringLiteral("ErrorCategory4");
    QTest::newRow("ERROR_CATGEGORY_5") << i++ << QStringLiteral("ERROR_CATGEGORY_5") << 0x40u << 0x12u << 1u << 0u << QByteArray::fromHex("4012000100010559") << QStringLiteral("ErrorCategory5");
    QTest::newRow("ERROR_CATGEGORY_6") << i++ << QStringLiteral("ERROR_CATGEGORY_6") << 0x40u << 0x12u << 1u << 0u << QByteArray::fromHex("401200010001065A") << QStringLiteral("ErrorCategory6");
    QTest::newRow("PC_LOG_NEWEST") << i++ << QStringLiteral("PC_LOG_NEWEST") << 0x40u << 0x13u << 20u << 0u << QByteArray::fromHex("40130001000054") << QStringLiteral("PcLog");
    QTest::newRow("PC_LOG_PREV") << i++ << QStringLiteral("PC_LOG_PREV") << 0x40u << 0x14u << 20u << 0u << QByteArray::fromHex("40140001000055") << QStringLiteral("PcLog");
    QTest::newRow("PORTAL_COM") << i++ << QStringLiteral("PORTAL_COM") << 0x40u << 0x15u << 2u << 2u << QByteArray::fromHex("40150001000056") << QStringLiteral("PortalComLink PortalComDeactivation");
    QTest::newRow("INV_STATES") << i++ << QStringLiteral("INV_STATES") << 0x20u << 0x09u << 114u << 0u << QByteArray::fromHex("2009000100002A") << QStringLiteral("InverterStatus");
    QTest::newRow("NETWORK_STATES") << i++ << QStringLiteral("NETWORK_STATES") << 0x83u << 0x02u << 2u << 0u << QByteArray::fromHex("83020001000086") << QStringLiteral("NetStateLink NetStateTcp NetStateInet NetStateKiv NetTestProgress");
    QTest::newRow("NET_TEST_START") << i++ << QStringLiteral("NET_TEST_START") << 0x83u << 0x01u << 0u << 0u << QByteArray::fromHex("83010001000085") << QStringLiteral("StartNetTest");
    QTest::newRow("INTERNAL_UPDATE_ABILITY") << i++ << QStringLiteral("INTERNAL_UPDATE_ABILITY") << 0x40u << 0x19u << 2u << 0u << QByteArray::fromHex("4019000100005A") << QStringLiteral("InternalUpdateAbility");
    QTest::newRow("PRE_UPDATE") << i++ << QStringLiteral("PRE_UPDATE") << 0x40u << 0x11u << 16u << 0u << QByteArray::fromHex("40110001000052") << QStringLiteral("pre_update");
    QTest::newRow("INIT_INTERNAL_UPDATE") << i++ << QStringLiteral("INIT_INTERNAL_UPDATE") << 0x40u << 0x1Au << 0u << 0u << QByteArray::fromHex("401A000100005B") << QStringLiteral("init_internal");
    QTest::newRow("FIRMWARE_VERSION") << i++ << QStringLiteral("FIRMWARE_VERSION") << 0x40u << 0x03u << 16u << 0u << QByteArray::fromHex("40030001000044") << QStringLiteral("NewVersion");
    QTest::newRow("TTI_VERSION") << i++ << QStringLiteral("TTI_VERSION") << 0x40u << 0x1Bu << 41u << 0u << QByteArray::fromHex("401B000100005C") << QStringLiteral("TTIVersion");
    QTest::newRow("POWERCONTROL_ALARM") << i++ << QStringLiteral("POWERCONTROL_ALARM") << 0x10u << 0x04u << 7u << 7u << QByteArray::fromHex("10040001000015") << QStringLiteral("PcStateLostAlarm");
}

// Every group in registration order with its constants, its read frame and
// its value keys (which groupForKey answers by).
void TestPcpMessage::groupTable()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(uint, classByte);
    QFETCH(uint, commandByte);
    QFETCH(uint, replyLen);
    QFETCH(uint, writeLen);
    QFETCH(QByteArray, readFrame);
    QFETCH(QString, valueKeys);

    Table table;
    // The size check runs in every row, so a group registered without a row here fails the test.
    QCOMPARE(table.entries.size(), 54);
    QCOMPARE(table.entries.at(index).first, key);
    PcpMessage *m = table.entries.at(index).second;
    QCOMPARE(uint(m->classByte), classByte);
    QCOMPARE(uint(m->commandByte), commandByte);
    QCOMPARE(uint(m->replyLen), replyLen);
    QCOMPARE(uint(m->writeLen), writeLen);
    // replyFrameSize adds seven bytes to replyLen: the six header bytes and the checksum.
    QCOMPARE(uint(m->replyFrameSize()), replyLen + 7);
    // Comparing hex text makes a mismatch readable in the failure message.
    QCOMPARE(m->buildReadFrame().toHex(' '), readFrame.toHex(' '));
    // Building a read frame leaves the message expecting a read reply, even for TIMEOUT, whose
    // frame is empty.
    QVERIFY(m->isRead);
    // SkipEmptyParts turns a blank column into an empty list for groups without value keys.
    QCOMPARE(m->valueKeys, valueKeys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Group keys are unique; value keys too, but for the newest/previous entry
// pairs; and only the series that are meant to share a request (the two
// inverter-common series, the removals, the three locks) do.
void TestPcpMessage::groupTableIdentities()
{
    Table table;
    QSet<QString> groupKeys;
    QHash<QString, QStringList> groupsOfValueKey;
    QHash<QByteArray, QStringList> groupsOfFrame;
    for (const auto &e : table.entries) {
        QVERIFY2(!groupKeys.contains(e.first), qPrintable(e.first));
        groupKeys.insert(e.first);
        for (const QString &v : e.second->valueKeys) {
            groupsOfValueKey[v].append(e.first);
            // Each value key a group lists must also be answered by its hasKey.
            QVERIFY(e.second->hasKey(v));
        }
        groupsOfFrame[e.second->buildReadFrame()].append(e.first);
    }
    // hasKey compares case-sensitively: DEVICE answers Serial but not serial.
    QVERIFY(!table.message(QStringLiteral("DEVICE"))->hasKey(QStringLiteral("serial")));
    for (auto it = groupsOfValueKey.cbegin(); it != groupsOfValueKey.cend(); ++it) {
        // The Error and PcLog pairs come in registration order, newest before previous.
        if (it.key() == QLatin1String("Error"))
            QCOMPARE(it.value(), QStringList({QStringLiteral("ERROR_NEWEST"), QStringLiteral("ERROR_PREV")}));
        else if (it.key() == QLatin1String("PcLog"))
            QCOMPARE(it.value(), QStringList({QStringLiteral("PC_LOG_NEWEST"), QStringLiteral("PC_LOG_PREV")}));
        else
            QVERIFY2(it.value().size() == 1, qPrintable(it.key()));
    }

    QList<QStringList> shared;
    for (auto it = groupsOfFrame.cbegin(); it != groupsOfFrame.cend(); ++it) {
        // Empty frames, as from TIMEOUT, are no request and are left out of the shared lists.
        if (it.value().size() > 1 && !it.key().isEmpty())
            shared << it.value();
    }
    // QHash iteration order is unspecified, so the lists are sorted before comparing; inside each
    // list the groups keep registration order, hence locks 3, 2, 1.
    std::sort(shared.begin(), shared.end());
    const QList<QStringList> expected = {
        {QStringLiteral("INV_COMMON_1"), QStringLiteral("INVERTER_COMMON_1")},
        {QStringLiteral("INV_COMMON_2"), QStringLiteral("INVERTER_COMMON_2")},
        {QStringLiteral("INV_COMMON_3"), QStringLiteral("INVERTER_COMMON_3")},
        {QStringLiteral("INV_DELETE_1"), QStringLiteral("INV_DELETE_2"), QStringLiteral("INV_DELETE_3")},
        {QStringLiteral("POWERCONTROL_LOCK3"), QStringLiteral("POWERCONTROL_LOCK2"), QStringLiteral("POWERCONTROL_LOCK1")},
    };
    QCOMPARE(shared, expected);
}

void TestPcpMessage::writeFrames()
{
    Table table;
    PcpMessage *reset = table.message(QStringLiteral("FACTORYRESET"));
    const QVariantMap resetRequest{{QStringLiteral("FACTORYRESET"), false}, {QStringLiteral("factoryReset"), false}};
    // The reset write carries no payload and the factoryReset value is not sent: 0x40 + 0x01 +
    // 0x02 = 0x43.
    QCOMPARE(reset->buildWriteFrame(resetRequest).toHex(' '), QByteArray("40 01 00 02 00 00 43"));
    // Building a write clears isRead, so the next reply must be a write acknowledgement.
    QVERIFY(!reset->isRead);

    // A map of one entry is no write, whatever its value.
    QVERIFY(reset->buildWriteFrame({{QStringLiteral("FACTORYRESET"), false}}).isEmpty());
    // An empty map builds nothing either.
    QVERIFY(reset->buildWriteFrame({}).isEmpty());

    ShortEncoder shortEncoder;
    const QVariantMap request{{QStringLiteral("SHORT"), false}, {QStringLiteral("Value"), 1}};
    // The frame announces four bytes but carries the two the encoder gave: 0x10 + 0x07 + 0x02 +
    // 0x04 + 0xAA + 0xBB = 0x182, kept as 0x82.
    QCOMPARE(shortEncoder.buildWriteFrame(request).toHex(' '), QByteArray("10 07 00 02 00 04 aa bb 82"));
    QCOMPARE(shortEncoder.encodeCalls, 1);
    // With a write length of 0 the encoder is not asked.
    shortEncoder.writeLen = 0;
    // The checksum 0x19 is 0x10 + 0x07 + 0x02, with neither length nor payload.
    QCOMPARE(shortEncoder.buildWriteFrame(request).toHex(' '), QByteArray("10 07 00 02 00 00 19"));
    QCOMPARE(shortEncoder.encodeCalls, 1);
    // A payload longer than announced would spill into the next frame: no frame.
    shortEncoder.writeLen = 1;
    QVERIFY(shortEncoder.buildWriteFrame(request).isEmpty());

    // A read whose arguments are missing builds nothing.
    QVERIFY(table.message(QStringLiteral("TIMEOUT"))->buildReadFrame().isEmpty());
}

void TestPcpMessage::headerCheck_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");

    // The DEVICE reply: class 0x40, command 0x08, 01, 03 after a read, length 0x0038 = 56 bytes,
    // then payload and checksum.
    QTest::newRow("read reply") << true << reply("40080103 0038", 56) << true;
    // A flipped bit must not become a value: the checksum and the length
    // field are checked.
    QTest::newRow("wrong checksum and length field refused")
        << true << QByteArray::fromHex("40080103FFFF") + QByteArray(56, 'x') + QByteArray(1, char(0x99)) << false;
    // Only the last byte is replaced, so the length field stays right and the checksum alone is
    // under test.
    QTest::newRow("wrong checksum refused") << true << reply("40080103 0038", 56).chopped(1) + char(0x99) << false;
    // A length field of 57 against 56 payload bytes is refused although the checksum, computed
    // over the altered header, matches.
    QTest::newRow("wrong length field refused") << true << reply("40080103 0039", 56) << false;
    // Bytes after the checksum, as from a following frame, are ignored.
    QTest::newRow("surplus bytes accepted") << true << reply("40080103 0038", 56) + "junk" << true;
    QTest::newRow("other class") << true << reply("41080103 0038", 56) << false;
    QTest::newRow("other command") << true << reply("40090103 0038", 56) << false;
    // Byte 2 must be 0x01 in every reply, while the requests carry 0x00 there.
    QTest::newRow("byte 2 not 01") << true << reply("40080003 0038", 56) << false;
    // Byte 3 must be 0x03 after a read and 0x04 after a write; each kind refuses the other.
    QTest::newRow("write ack after a read") << true << reply("40080104 0038", 56) << false;
    QTest::newRow("read reply after a write") << false << reply("40080103 0038", 56) << false;
    QTest::newRow("write ack") << false << reply("40080104 0038", 56) << true;
    // Replies ending within the header fail just like a time-out.
    QTest::newRow("header only") << true << QByteArray::fromHex("40080103") << false;
    QTest::newRow("three bytes") << true << QByteArray::fromHex("400801") << false;
    QTest::newRow("empty") << true << QByteArray() << false;
    // The length field still says 56, but only 55 payload bytes and a checksum arrive.
    QTest::newRow("payload cut short") << true << reply("40080103 0038", 55) << false;
    QTest::newRow("checksum missing") << true << reply("40080103 0038", 56).chopped(1) << false;
}

// The header check and the length rule, seen through DEVICE's result map.
void TestPcpMessage::headerCheck()
{
    QFETCH(bool, read);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);

    PcpMessageDevice device;
    // DEVICE's write length is 0, yet building a write still switches it to expecting an
    // acknowledgement.
    if (read)
        device.buildReadFrame();
    else
        device.buildWriteFrame({{QStringLiteral("DEVICE"), false}, {QStringLiteral("Serial"), QString()}});
    const QVariantMap result = device.parseReply(reply).toMap();
    // A refused reply leaves just the group flag, false; an accepted one brings Serial, even from
    // a write acknowledgement.
    QCOMPARE(result.value(QStringLiteral("DEVICE")).toBool(), ok);
    QCOMPARE(result.contains(QStringLiteral("Serial")), ok);
    if (!ok)
        QCOMPARE(result.size(), 1);
}

void TestPcpMessage::deviceDecode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("driver");

    // The 56 payload bytes split into Serial 20, Version 16 and Driver 20; all zero gives three
    // empty texts.
    QTest::newRow("all zero") << QByteArray(56, '\0') << QString() << QString() << QString();
    const QByteArray full = QByteArray("ABCDEFGHIJKLMNOPQRST") + QByteArray("1.07.000153\0\0\0\0\0", 16)
        + QByteArray("CDC driver 2\0\0\0\0\0\0\0\0", 20);
    QTest::newRow("serial fills its field") << full << QStringLiteral("ABCDEFGHIJKLMNOPQRST")
                                            << QStringLiteral("1.07.000153") << QStringLiteral("CDC driver 2");
    // Blanks are not trimmed, each text ends at its first zero byte, and a field without one fills
    // its whole width.
    const QByteArray blanks = QByteArray("SN 1  \0xxxxxxxxxxxxx", 20) + QByteArray("V 2 \0yyyyyyyyyyy", 16)
        + QByteArray(20, 'D');
    QTest::newRow("blanks kept, text ends at zero, driver runs to field end")
        << blanks << QStringLiteral("SN 1  ") << QStringLiteral("V 2 ") << QString(20, QLatin1Char('D'));
    // Each byte becomes the character of the same code, as in Latin-1: E4 gives ä.
    QTest::newRow("latin-1") << QByteArray("\xe4\xff\x80", 3) + QByteArray(53, '\0') << QStringLiteral("\u00e4\u00ff\u0080")
                             << QString() << QString();
}

void TestPcpMessage::deviceDecode()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, serial);
    QFETCH(QString, version);
    QFETCH(QString, driver);

    PcpMessageDevice device;
    device.buildReadFrame();
    QByteArray frame = QByteArray::fromHex("400801030038") + payload;
    // The checksum covers header and payload only; the tail comes after it.
    frame.append(char(PcpMessage::checksum(frame)));
    // Bytes behind the frame (a second reply, line noise) never join the driver text.
    frame.append("TAIL");
    const QVariantMap result = device.parseReply(frame).toMap();
    const QVariantMap expected{{QStringLiteral("DEVICE"), true},
                               {QStringLiteral("Serial"), serial},
                               {QStringLiteral("Version"), version},
                               {QStringLiteral("Driver"), driver}};
    QCOMPARE(result, expected);
    // The type check makes sure Serial is stored as QString and not as another type the map
    // comparison might accept.
    QCOMPARE(result.value(QStringLiteral("Serial")).type(), QVariant::String);
}

void TestPcpMessage::transferErrorText_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("lines");

    // The line is expected only for the pair 05 21 behind a write-acknowledgement header with a
    // zero length field, received after a read.
    const QString line = QStringLiteral("PcpMessage Übermittlungsfehler 5 21");
    QTest::newRow("05 21") << QByteArray::fromHex("400801040000 0521") << QStringList{line};
    // Changing either byte of the pair, or sending only one of them, keeps the log silent.
    QTest::newRow("0F FF silent") << QByteArray::fromHex("400801040000 0FFF") << QStringList();
    QTest::newRow("0F 21 silent") << QByteArray::fromHex("400801040000 0F21") << QStringList();
    QTest::newRow("05 FF silent") << QByteArray::fromHex("400801040000 05FF") << QStringList();
    QTest::newRow("00 21 silent") << QByteArray::fromHex("400801040000 0021") << QStringList();
    QTest::newRow("05 00 silent") << QByteArray::fromHex("400801040000 0500") << QStringList();
    QTest::newRow("7 bytes silent") << QByteArray::fromHex("400801040000 05") << QStringList();
    QTest::newRow("time-out silent") << QByteArray() << QStringList();
    // The same two bytes at the start of a valid read reply's payload are data, not an error
    // report.
    QByteArray valid = QByteArray::fromHex("400801030038 0521") + QByteArray(54, '\0');
    valid.append(char(PcpMessage::checksum(valid)));
    QTest::newRow("valid reply silent") << valid << QStringList();
}

void TestPcpMessage::transferErrorText()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, lines);

    PcpMessageDevice device;
    device.buildReadFrame();
    debugLines.clear();
    // The previous handler is restored before QCOMPARE, since a failing comparison returns at once
    // and would leave collectDebug installed and capturing the test's own output.
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    device.parseReply(reply);
    qInstallMessageHandler(previous);
    QCOMPARE(debugLines, lines);
}

// Reads past the received bytes give zero or a shortened text and set the
// failure flag; nothing outside the frame is touched.
void TestPcpMessage::payloadReaderBounds()
{
    // Six header bytes, then the payload the reader works on: 01 02, 03 04 and four text bytes;
    // there is no checksum.
    const QByteArray frame = QByteArray::fromHex("400801030000 0102 0304 41424344");
    // The reader starts behind the header: its first little-endian read gives 0x0201 from 01 02.
    PayloadReader in(frame);
    QCOMPARE(in.u16le(), quint16(0x0201));
    // The next two bytes, 03 04, read high byte first give 0x0304.
    QCOMPARE(in.u16be(), quint16(0x0304));
    QVERIFY(!in.failed());
    // Asking for 8 text bytes where 4 remain returns those 4 and sets the failure flag.
    QCOMPARE(in.text(8), QStringLiteral("ABCD"));
    QVERIFY(in.failed());
    // Past the end a read gives 0 and remaining stays 0.
    QCOMPARE(in.u32le(), quint32(0));
    QCOMPARE(in.remaining(), 0);

    PayloadReader edge(frame);
    // seek(6) leaves too few bytes for a 4-byte read: the result is 0 and the flag is set.
    edge.seek(6);
    QCOMPARE(edge.u32le(), quint32(0));
    QVERIFY(edge.failed());
    // A negative position reads nothing: u8 gives 0, and a negative byte count gives an empty
    // array.
    edge.seek(-10);
    QCOMPARE(edge.u8(), quint8(0));
    QVERIFY(edge.bytes(-1).isEmpty());

    // The braces keep this a variable definition; with parentheses it would parse as a function
    // declaration.
    PayloadReader empty{QByteArray()};
    // An empty input reads as false, gives an empty text and leaves the reader failed.
    QVERIFY(!empty.flag());
    QVERIFY(empty.text(20).isEmpty());
    QVERIFY(empty.failed());

    // Flags follow the signed rule: 01 and 7F are true, 80, FF and 00 false.
    PayloadReader flags(QByteArray::fromHex("000000000000 01 7F 80 FF 00"));
    // A braced list evaluates its elements left to right, so the five flag calls consume the bytes
    // in order.
    QCOMPARE(QList<bool>({flags.flag(), flags.flag(), flags.flag(), flags.flag(), flags.flag()}),
             QList<bool>({true, true, false, false, false}));
}

QTEST_GUILESS_MAIN(TestPcpMessage)
#include "tst_pcpmessage.moc"
