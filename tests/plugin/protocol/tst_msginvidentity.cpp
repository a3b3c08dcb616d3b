/*
 * Checks the decoding of the inverter identity groups (serial, type, address) and of scan
 * progress, and the frames of the scan and remove commands, through MessageTableFixture, which
 * supplies the message for each group key. Identity payloads are three blocks of a presence byte
 * and a text field, cut to the registered payload length. Decoded maps are compared with
 * MessageFrames::diff and written frames as hex. A German translator stays installed for the whole
 * run.
 */
#include <QtTest>

#include <QTranslator>

#include "messageframes.h"
#include "messagetablefixture.h"
#include "resultmap.h"

using MessageFrames::hex;

namespace {

// What an absent block decodes to, and also a present but empty serial.
const QString None = QStringLiteral("---");

struct Block
{
    char presence;
    QByteArray text;
};

// Three blocks of a presence byte and a text field, cut to the registered
// payload length as the device sends them.
QByteArray identity(const QList<Block> &blocks, int textBytes, int payloadBytes)
{
    QByteArray p;
    // Each block is one presence byte plus its text, padded with zeros or cut to textBytes, so
    // three blocks make 3*(1+textBytes) bytes before the final cut.
    for (const Block &b : blocks)
        p += QByteArray(1, b.presence) + b.text.leftJustified(textBytes, '\0', true);
    // Three 33-byte serial blocks make 99 bytes, cut to 96, so the third text keeps 29 bytes;
    // address blocks make 51, cut to 48, and the third keeps 13.
    return p.left(payloadBytes);
}

QByteArray serials(const QList<Block> &blocks)
{
    return identity(blocks, 32, 96);
}

QByteArray addresses(const QList<Block> &blocks)
{
    return identity(blocks, 16, 48);
}

} // namespace

class TestMsgInvIdentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void decode_data();
    void decode();
    void textsStayInsideThePayload();
    void commands_data();
    void commands();

private:
    QTranslator german;
};

void TestMsgInvIdentity::initTestCase()
{
    // Installed before any row runs, so every decoded text compared below passes through it;
    // cleanupTestCase removes it.
    QVERIFY(german.load(QStringLiteral(":/tst/tst_messages_de.qm")));
    QCoreApplication::installTranslator(&german);
}

void TestMsgInvIdentity::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&german);
}

void TestMsgInvIdentity::decode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("expected");

    // Presence 0 gives None whatever the text holds, so "stale" is not shown.
    QTest::newRow("serial, inverter 2 absent")
        << "INV_SERIAL" << serials({{1, "1234567890"}, {0, "stale"}, {1, "ABC"}})
        << QVariantMap{{"INV_SERIAL", true}, {"InverterSerial", QVariantList{"1234567890", None, "ABC"}}};
    // Any nonzero presence, here 0x80, counts as present; a present but empty serial still shows
    // None.
    QTest::newRow("serial, present but empty is none")
        << "INV_SERIAL" << serials({{1, ""}, {char(0x80), "X"}, {0, ""}})
        << QVariantMap{{"INV_SERIAL", true}, {"InverterSerial", QVariantList{None, "X", None}}};
    // 32 bytes of 0xe9 fill the field with no NUL and come back as 32 Latin-1 characters.
    QTest::newRow("serial, full field, latin-1")
        << "INV_SERIAL" << serials({{1, QByteArray(32, '\xe9')}, {0, ""}, {0, ""}})
        << QVariantMap{{"INV_SERIAL", true}, {"InverterSerial", QVariantList{QString(32, QChar(0xe9)), None, None}}};
    // Unlike a serial, a present but empty type or address stays an empty string.
    QTest::newRow("type, present but empty stays empty")
        << "INV_TYPE" << serials({{1, "Powador 5000xi"}, {1, ""}, {0, "x"}})
        << QVariantMap{{"INV_TYPE", true}, {"InverterSomething", QVariantList{"Powador 5000xi", "", None}}};
    QTest::newRow("address, three present")
        << "INV_ADDRESS" << addresses({{1, "1"}, {1, QByteArray(16, '7')}, {1, "3"}})
        << QVariantMap{{"INV_ADDRESS", true}, {"InverterAddr", QVariantList{"1", QString(16, '7'), "3"}}};
    QTest::newRow("address, present but empty stays empty")
        << "INV_ADDRESS" << addresses({{0, "9"}, {1, ""}, {0, ""}})
        << QVariantMap{{"INV_ADDRESS", true}, {"InverterAddr", QVariantList{None, "", None}}};

    // Only the first byte counts: C8 FF gives 200, not a 16-bit value.
    QTest::newRow("scan progress C8 is 200") << "SCANP" << QByteArray::fromHex("C8FF")
                                             << QVariantMap{{"SCANP", true}, {"ScanProgress", 200}};
    QTest::newRow("scan progress 65") << "SCANP" << QByteArray::fromHex("4100") << QVariantMap{{"SCANP", true}, {"ScanProgress", 65}};

    // One byte short of the registered length gives the group flag false with no values.
    QTest::newRow("serial cut short") << "INV_SERIAL" << QByteArray(95, '\x01') << QVariantMap{{"INV_SERIAL", false}};
    QTest::newRow("address cut short") << "INV_ADDRESS" << QByteArray(47, '\x01') << QVariantMap{{"INV_ADDRESS", false}};
    QTest::newRow("scan progress cut short") << "SCANP" << QByteArray(1, '\x01') << QVariantMap{{"SCANP", false}};
}

void TestMsgInvIdentity::decode()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, expected);

    MessageTableFixture table;
    const QString d = MessageFrames::diff(table.decode(group, payload), expected);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// The blocks add up to more than the registered payload: the third text
// ends where the payload ends, never takes in the checksum or bytes behind
// the frame; a frame that announces whole blocks is not this group's reply.
void TestMsgInvIdentity::textsStayInsideThePayload()
{
    MessageTableFixture table;
    // lastText is textBytes minus 3, because the three presence bytes eat into the payload.
    const struct { const char *group; int textBytes; int payloadBytes; int lastText; } cases[] = {
        {"INV_SERIAL", 32, 96, 29}, {"INV_TYPE", 32, 96, 29}, {"INV_ADDRESS", 16, 48, 13},
    };
    for (const auto &c : cases) {
        PcpMessage *m = table.message(c.group);
        const QByteArray full = identity({{1, "a"}, {1, "b"}, {1, QByteArray(c.textBytes, 'Z')}}, c.textBytes, 3 * (1 + c.textBytes));
        // First the payload at its registered length, then the uncut blocks; "TAIL" after the
        // checksum must never reach the texts.
        for (const QByteArray &payload : {full.left(c.payloadBytes), full}) {
            m->buildReadFrame();
            const QByteArray reply = MessageFrames::frame(m->classByte, m->commandByte, MessageFrames::OpReadReply, payload) + "TAIL";
            const QVariantMap result = m->parseReply(reply).toMap();
            // A payload longer than registered is rejected just like a short one.
            if (payload.size() != c.payloadBytes) {
                QCOMPARE(result, QVariantMap({{QString::fromLatin1(c.group), false}}));
                continue;
            }
            const QVariantList texts = ResultMap::values(result, m->valueKeys.first());
            QCOMPARE(texts.size(), 3);
            QCOMPARE(texts.at(2).toString(), QString(c.lastText, 'Z'));
        }
    }
}

void TestMsgInvIdentity::commands_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QByteArray>("frame");

    // Start scan carries no payload, whatever StartScan holds, and 24 matches 0x20+0x02+0x02.
    QTest::newRow("start scan") << "STARTSCAN" << QVariantMap{{"STARTSCAN", false}, {"StartScan", true}}
                                << QByteArray::fromHex("200200020000 24");
    QTest::newRow("start scan, value unused") << "STARTSCAN" << QVariantMap{{"STARTSCAN", false}, {"StartScan", "no"}}
                                              << QByteArray::fromHex("200200020000 24");
    // Remove N carries the single payload byte N, and 27 matches 0x20+0x03+0x02+0x01+0x01.
    QTest::newRow("remove 1") << "INV_DELETE_1" << QVariantMap{{"INV_DELETE_1", false}, {"Inv1Delete", true}}
                              << QByteArray::fromHex("200300020001 01 27");
    QTest::newRow("remove 2, value unused") << "INV_DELETE_2" << QVariantMap{{"INV_DELETE_2", false}, {"Inv2Delete", 7}}
                                            << QByteArray::fromHex("200300020001 02 28");
    QTest::newRow("remove 3") << "INV_DELETE_3" << QVariantMap{{"INV_DELETE_3", false}, {"Inv3Delete", false}}
                              << QByteArray::fromHex("200300020001 03 29");
}

// The commands: their frames, and an acknowledgement without payload that
// yields the group flag alone.
void TestMsgInvIdentity::commands()
{
    QFETCH(QString, group);
    QFETCH(QVariantMap, request);
    QFETCH(QByteArray, frame);

    MessageTableFixture table;
    PcpMessage *m = table.message(group);
    QCOMPARE(hex(m->buildWriteFrame(request)), hex(frame));
    // A write acknowledgement with an empty payload.
    const QByteArray ack = MessageFrames::frame(m->classByte, m->commandByte, MessageFrames::OpWriteAck, {});
    QCOMPARE(m->parseReply(ack).toMap(), (QVariantMap{{group, true}}));
    // No reply at all clears the flag.
    QCOMPARE(m->parseReply(QByteArray()).toMap(), (QVariantMap{{group, false}}));
}

QTEST_GUILESS_MAIN(TestMsgInvIdentity)
#include "tst_msginvidentity.moc"
