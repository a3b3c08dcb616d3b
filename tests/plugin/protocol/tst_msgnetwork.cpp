/*
 * Qt Test cases for the LAN, WLAN and proxy settings groups, run through a MessageTableFixture.
 * Decode rows compare the result map with MessageFrames::diff, and each successful row is decoded
 * a second time as a write acknowledgement. Encode rows compare the payload bytes and check that
 * buildWriteFrame matches MessageFrames::frame with the message's own write length. lanWriteFrame
 * checks whole frames byte for byte, and proxyPortRoundTrip feeds encoder output straight back
 * into the decoder.
 */
#include <QtTest>

#include "messageframes.h"
#include "messagetablefixture.h"

using MessageFrames::hex;

namespace {

// Builds a 22-byte LAN/WLAN payload: a 0x55 lead byte that decoding ignores, the five addresses
// from hex, and the DHCP byte. 21 bytes is therefore one short.
QByteArray lanPayload(const QByteArray &addressesHex, char dhcp)
{
    return QByteArray(1, '\x55') + QByteArray::fromHex(addressesHex) + QByteArray(1, dhcp);
}

// Builds a 67-byte proxy payload: the address cut or zero-padded to 64 bytes, the activation byte,
// and the port as two bytes, low byte first.
QByteArray proxyPayload(const QByteArray &address, char activate, const QByteArray &portHex)
{
    return address.leftJustified(64, '\0', true) + QByteArray(1, activate) + QByteArray::fromHex(portHex);
}

// Builds the expected map for one interface: the DHCP flag and the five address texts under the
// prefix, in payload order. addresses must have at least five entries.
QVariantMap lanValues(const QString &prefix, bool dhcp, const QStringList &addresses)
{
    QVariantMap m;
    m.insert(prefix + QStringLiteral("DHCP"), dhcp);
    const char *names[] = {"IPAddr", "Subnet", "Gateway", "PriDns", "SecDns"};
    for (int i = 0; i < 5; ++i)
        m.insert(prefix + QLatin1String(names[i]), addresses.at(i));
    return m;
}

} // namespace

class TestMsgNetwork : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void lanWriteFrame();
    void proxyPortRoundTrip();
};

void TestMsgNetwork::decode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("expected");

    // QByteArray::fromHex skips the spaces, which only group the five 4-byte addresses.
    const QByteArray home = "C0A8010A FFFFFF00 C0A80101 08080808 00000000";
    const QStringList homeTexts{"192.168.001.010", "255.255.255.000", "192.168.001.001", "008.008.008.008",
                                "000.000.000.000"};
    QVariantMap lan = lanValues("Lan", true, homeTexts);
    lan.insert("NETWORK_LAN", true);
    // Byte 0 is 0x55 here and appears nowhere in the expected map.
    QTest::newRow("lan, padded addresses, byte 0 ignored") << "NETWORK_LAN" << lanPayload(home, 0x01) << lan;

    QVariantMap extremes = lanValues("Lan", false, {"000.000.000.000", "255.255.255.255", "000.000.000.000",
                                                    "255.255.255.255", "001.002.003.004"});
    extremes.insert("NETWORK_LAN", true);
    QTest::newRow("lan, zero and full bytes")
        << "NETWORK_LAN" << lanPayload("00000000 FFFFFFFF 00000000 FFFFFFFF 01020304", 0x00) << extremes;

    // 01 and 7F read true, while 00, 80 and FF read false: a byte with its top bit set counts as
    // off.
    const struct { const char *name; char byte; bool dhcp; } flags[] = {
        {"dhcp 01", 0x01, true}, {"dhcp 7F", 0x7F, true}, {"dhcp 00", 0x00, false},
        {"dhcp 80", char(0x80), false}, {"dhcp FF", char(0xFF), false},
    };
    for (const auto &f : flags) {
        QVariantMap m = lanValues("Lan", f.dhcp, homeTexts);
        m.insert("NETWORK_LAN", true);
        QTest::newRow(f.name) << "NETWORK_LAN" << lanPayload(home, f.byte) << m;
    }

    QVariantMap wlan = lanValues("WLan", true, homeTexts);
    wlan.insert("NETWORK_WLAN", true);
    // WLAN uses the LAN layout, with its keys under "WLan".
    QTest::newRow("wlan, same layout") << "NETWORK_WLAN" << lanPayload(home, 0x01) << wlan;

    // Port bytes 90 1F give 0x1F90 = 8080.
    QTest::newRow("proxy")
        << "PROXY" << proxyPayload("proxy.example.org", 0x01, "901F")
        << QVariantMap{{"PROXY", true}, {"ProxyAddr", "proxy.example.org"}, {"ProxyActivate", true}, {"ProxyPort", 8080}};
    // 64 address bytes without a zero still give all 64 characters. Activation 0x80 reads false,
    // and FF FF gives 65535.
    QTest::newRow("proxy, address fills its field, no zero")
        << "PROXY" << proxyPayload(QByteArray(64, 'p'), char(0x80), "FFFF")
        << QVariantMap{{"PROXY", true}, {"ProxyAddr", QString(64, 'p')}, {"ProxyActivate", false}, {"ProxyPort", 65535}};
    // The address ends at the first zero, so the "junk" behind it is dropped and the address is a
    // null QString.
    QTest::newRow("proxy, empty address, text behind the zero ignored")
        << "PROXY" << proxyPayload(QByteArray("\0junk", 5), 0x00, "0000")
        << QVariantMap{{"PROXY", true}, {"ProxyAddr", QString()}, {"ProxyActivate", false}, {"ProxyPort", 0}};
    // Byte F6 reads as Latin-1 "ö". Activation 7F reads true, and 01 00 is port 1.
    QTest::newRow("proxy, latin-1 address")
        << "PROXY" << proxyPayload("h\xf6st", 0x7F, "0100")
        << QVariantMap{{"PROXY", true}, {"ProxyAddr", QStringLiteral("h\u00f6st")}, {"ProxyActivate", true}, {"ProxyPort", 1}};

    // A reply cut short fails the length rule: only the flag, no byte read.
    QTest::newRow("lan cut short") << "NETWORK_LAN" << QByteArray(21, '\x01') << QVariantMap{{"NETWORK_LAN", false}};
    // 66 bytes, one under the 67 a proxy payload needs.
    QTest::newRow("proxy cut short") << "PROXY" << QByteArray(66, 'x') << QVariantMap{{"PROXY", false}};
}

void TestMsgNetwork::decode()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, expected);

    MessageTableFixture table;
    const QString d = MessageFrames::diff(table.decode(group, payload), expected);
    QVERIFY2(d.isEmpty(), qPrintable(d));
    // The write acknowledgement carries the same values.
    if (expected.value(group).toBool()) {
        const QString w = MessageFrames::diff(table.decode(group, payload, true), expected);
        QVERIFY2(w.isEmpty(), qPrintable(w));
    }
}

void TestMsgNetwork::encode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QByteArray>("payload");

    const QVariantMap lan{{"NETWORK_LAN", false},  {"LanDHCP", true},          {"LanIPAddr", "192.168.001.010"},
                          {"LanSubnet", "255.255.255.0"}, {"LanGateway", "192.168.1.1"}, {"LanPriDns", "8.8.8.8"},
                          {"LanSecDns", "1.1.1.1"}};
    // The first byte, which decoding ignores, is written as 00. The last byte is DHCP true.
    const QByteArray lanBytes = "00 C0A8010A FFFFFF00 C0A80101 08080808 01010101 01";
    QTest::newRow("lan") << "NETWORK_LAN" << lan << QByteArray::fromHex(lanBytes);

    QVariantMap other = lan;
    other.insert("Beeper", true);
    other.insert("PcSelector", QVariantList{1, 2});
    // Keys of other groups leave the bytes unchanged.
    QTest::newRow("lan, keys of other rows ignored") << "NETWORK_LAN" << other << QByteArray::fromHex(lanBytes);

    // Each part is taken modulo 256 (300 − 256 = 44 = 0x2C). Parts past the fourth are dropped,
    // and a missing, empty or non-numeric part is 0, so text that is no address gives four zero
    // bytes.
    const struct { const char *name; QVariant address; const char *bytes; } addresses[] = {
        {"address empty", QString(), "00000000"},
        {"address 10.0.0.300 wraps", "10.0.0.300", "0A00002C"},
        {"address with five parts", "1.2.3.4.5", "01020304"},
        {"address with a word", "1.x.3.4", "01000304"},
        {"address with two parts", "1.2", "01020000"},
        {"address with an empty part", "1..3.4", "01000304"},
        {"address as garbage", "garbage", "00000000"},
    };
    for (const auto &a : addresses) {
        QVariantMap r{{"NETWORK_LAN", false}, {"LanIPAddr", a.address}, {"LanDHCP", false}};
        // 16 * 2 + 2 hex digits are 17 zero bytes: four empty addresses and the DHCP byte,
        // completing 22 bytes.
        QTest::newRow(a.name) << "NETWORK_LAN" << r
                              << QByteArray::fromHex(QByteArray("00") + a.bytes + QByteArray(16 * 2 + 2, '0'));
    }
    // Zero-filled: a missing flag and missing addresses are 0, never stale bytes.
    QTest::newRow("lan, flag and addresses missing")
        << "NETWORK_LAN" << QVariantMap{{"NETWORK_LAN", false}, {"LanSubnet", "255.0.0.0"}}
        << QByteArray::fromHex("00 00000000 FF000000 00000000 00000000 00000000 00");
    // The text "false" gives DHCP byte 00, so all 22 bytes are zero.
    QTest::newRow("lan, dhcp as text false")
        << "NETWORK_LAN" << QVariantMap{{"NETWORK_LAN", false}, {"LanDHCP", "false"}} << QByteArray(22, '\0');
    // The text "true" sets only the last byte, to 01.
    QTest::newRow("lan, dhcp as text true")
        << "NETWORK_LAN" << QVariantMap{{"NETWORK_LAN", false}, {"LanDHCP", "true"}}
        << QByteArray(21, '\0') + QByteArray(1, '\x01');

    // 3128 is 0x0C38, written 38 0C.
    QTest::newRow("proxy")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyAddr", "proxy.lan"}, {"ProxyActivate", true}, {"ProxyPort", 3128}}
        << QByteArray("proxy.lan").leftJustified(64, '\0') + QByteArray::fromHex("01 380C");
    // With only an address, the payload stops after its 64 bytes. These rows show the payload
    // ending at the last field the request supplies, with earlier missing fields zero-filled.
    QTest::newRow("proxy, address cut to 64")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyAddr", QString(70, 'a')}} << QByteArray(64, 'a');
    QTest::newRow("proxy, address only, 10 characters")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyAddr", "0123456789"}}
        << QByteArray("0123456789").leftJustified(64, '\0');
    // Activation as the text "0" gives 65 zero bytes: the zero-filled address and 00.
    QTest::newRow("proxy, no address")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyActivate", "0"}} << QByteArray(65, '\0');
    // "ä" is E4 in Latin-1, while "€" has no Latin-1 byte and becomes "?".
    QTest::newRow("proxy, latin-1 and beyond")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyAddr", QStringLiteral("\u00e4\u20ac")}}
        << QByteArray("\xe4?").leftJustified(64, '\0');
    // 65616 keeps its low 16 bits, 80 = 0x0050, written 50 00.
    QTest::newRow("proxy, port above 65535 keeps its low 16 bits")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyPort", 65536 + 80}}
        << QByteArray(64, '\0') + QByteArray::fromHex("5000");
    // A port text that is no number gives port 0; both bytes are zero.
    QTest::newRow("proxy, port text not a number")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyPort", "http"}} << QByteArray(66, '\0');
    // The texts "8080" and "true" become port bytes 90 1F and activation 01.
    QTest::newRow("proxy, port as text")
        << "PROXY" << QVariantMap{{"PROXY", false}, {"ProxyPort", "8080"}, {"ProxyActivate", "true"}}
        << QByteArray(64, '\0') + QByteArray::fromHex("01 901F");
}

void TestMsgNetwork::encode()
{
    QFETCH(QString, group);
    QFETCH(QVariantMap, request);
    QFETCH(QByteArray, payload);

    MessageTableFixture table;
    PcpMessage *m = table.message(group);
    // Compared as hex text so that a failure shows readable bytes.
    QCOMPARE(hex(m->encode(request)), hex(payload));
    // The frame always announces the write length, also for a shorter payload.
    QCOMPARE(hex(m->buildWriteFrame(request)),
             hex(MessageFrames::frame(m->classByte, m->commandByte, MessageFrames::OpWrite, payload, m->writeLen)));
}

// The worked example of a LAN write, byte for byte.
void TestMsgNetwork::lanWriteFrame()
{
    MessageTableFixture table;
    const QVariantMap request{{"NETWORK_LAN", false},        {"LanDHCP", false},
                              {"LanIPAddr", "192.168.1.10"},   {"LanSubnet", "255.255.255.0"},
                              {"LanGateway", "192.168.1.1"},   {"LanPriDns", "192.168.1.1"},
                              {"LanSecDns", ""}};
    // DHCP false writes 00, and the empty secondary DNS becomes four zero bytes just before the
    // DHCP byte.
    QCOMPARE(hex(table.message("NETWORK_LAN")->buildWriteFrame(request)),
             hex(QByteArray::fromHex("810100020016 00C0A8010AFFFFFF00C0A80101C0A801010000000000 DE")));
    // The WLAN write frame carries no payload bytes even though WLanDHCP is given.
    QCOMPARE(hex(table.message("NETWORK_WLAN")->buildWriteFrame({{"NETWORK_WLAN", false}, {"WLanDHCP", true}})),
             hex(QByteArray::fromHex("820100020000 85")));
}

// What the proxy encoder writes, its decoder reads back unchanged.
void TestMsgNetwork::proxyPortRoundTrip()
{
    MessageTableFixture table;
    PcpMessage *proxy = table.message("PROXY");
    // The ports cover both bytes' edges: 255 and 256 cross from the low byte into the high one,
    // and 65535 fills both.
    for (int port : {0, 1, 80, 255, 256, 3128, 8080, 65535}) {
        const QVariantMap request{{"PROXY", false}, {"ProxyAddr", "p"}, {"ProxyActivate", true}, {"ProxyPort", port}};
        // Address, activation and port are all given, so the encoder's payload is the full 67
        // bytes that decode requires.
        const QVariantMap result = table.decode("PROXY", proxy->encode(request));
        QCOMPARE(result.value("ProxyPort"), QVariant(port));
    }
}

QTEST_GUILESS_MAIN(TestMsgNetwork)
#include "tst_msgnetwork.moc"
