/*
 * Checks how the power-control state groups turn reply payloads into result maps through
 * MessageTableFixture, and that the three lock groups send one and the same request. decode_data
 * builds rows of group, payload and expected map, and decode runs each row through the fixture.
 * locksShareOneRequest builds the frames from the fixture's messages and compares them byte for
 * byte.
 */
#include <QtTest>

#include "messageframes.h"
#include "messagetablefixture.h"

using MessageFrames::hex;

class TestMsgPcState : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void locksShareOneRequest();
};

void TestMsgPcState::decode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("expected");

    // The expectations take the second payload byte as the fix value and build the level list as
    // 255, second byte, first byte: 3C 46 gives fix 70 and {255, 70, 60}.
    QTest::newRow("level 60 70") << "POWERCONTROLLEVEL" << QByteArray::fromHex("3C46")
        << QVariantMap{{"POWERCONTROLLEVEL", true}, {"PowerControlLevel", QVariantList{255, 70, 60}}, {"PowerControlFix", 70}};
    QTest::newRow("level FF is the deactivation value 255") << "POWERCONTROLLEVEL" << QByteArray::fromHex("FFFF")
        << QVariantMap{{"POWERCONTROLLEVEL", true}, {"PowerControlLevel", QVariantList{255, 255, 255}}, {"PowerControlFix", 255}};
    // 0x80 comes out as 128, so these bytes are read unsigned, unlike the lock flags below.
    QTest::newRow("level 80 stays 128") << "POWERCONTROLLEVEL" << QByteArray::fromHex("6480")
        << QVariantMap{{"POWERCONTROLLEVEL", true}, {"PowerControlLevel", QVariantList{255, 128, 100}}, {"PowerControlFix", 128}};

    // Only a first byte from 0x01 to 0x7F reads as locked; 0x00, 0x80 and 0xFF do not, and the
    // second byte never matters. Each row is repeated for all three lock groups, each with its own
    // group and value key.
    const struct { const char *name; const char *payload; bool locked; } locks[] = {
        {"01", "0100", true}, {"7F", "7F00", true}, {"00", "00FF", false}, {"80", "8001", false}, {"FF", "FF01", false},
    };
    for (int n = 1; n <= 3; ++n) {
        for (const auto &l : locks) {
            const QString group = QStringLiteral("POWERCONTROL_LOCK%1").arg(n);
            QTest::addRow("lock %d, %s", n, l.name)
                << group << QByteArray::fromHex(l.payload)
                << QVariantMap{{group, true}, {QStringLiteral("PowerControlLock%1").arg(n), l.locked}};
        }
    }

    // The first byte becomes a three-digit decimal text with leading zeros, 0x05 giving "005" and
    // 0x3C giving "060"; the second byte is ignored.
    const struct { const char *payload; const char *text; } currents[] = {
        {"0000", "000"}, {"05FF", "005"}, {"3C00", "060"}, {"6400", "100"}, {"FF00", "255"},
    };
    for (const auto &c : currents) {
        QTest::addRow("current %s", c.text) << "POWERCONTROL_CUR" << QByteArray::fromHex(c.payload)
                                            << QVariantMap{{"POWERCONTROL_CUR", true}, {"PowerControl", c.text}};
    }

    // A one-byte payload where two are expected yields only the group flag, set false, and no
    // value key.
    QTest::newRow("level cut short") << "POWERCONTROLLEVEL" << QByteArray(1, '\x10') << QVariantMap{{"POWERCONTROLLEVEL", false}};
    QTest::newRow("lock cut short") << "POWERCONTROL_LOCK2" << QByteArray(1, '\x01') << QVariantMap{{"POWERCONTROL_LOCK2", false}};
    QTest::newRow("current cut short") << "POWERCONTROL_CUR" << QByteArray(1, '\x01') << QVariantMap{{"POWERCONTROL_CUR", false}};
}

void TestMsgPcState::decode()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, expected);

    MessageTableFixture table;
    // diff gives an empty text when the maps agree, otherwise the differences, which QVERIFY2 then
    // prints.
    const QString d = MessageFrames::diff(table.decode(group, payload), expected);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// Three groups send one request and read one byte, each under its own keys.
// None of these groups encodes: POWERCONTROLLEVEL's write is its bare header.
void TestMsgPcState::locksShareOneRequest()
{
    MessageTableFixture table;
    PcpMessage *lock1 = table.message("POWERCONTROL_LOCK1");
    PcpMessage *lock3 = table.message("POWERCONTROL_LOCK3");
    // The request ends in the byte sum of what precedes it: 0x10 + 0x03 + 0x01 = 0x14.
    QCOMPARE(hex(lock1->buildReadFrame()), hex(QByteArray::fromHex("100300010000 14")));
    // LOCK3 builds the very frame LOCK1 builds; only the key under which each decodes the reply
    // differs.
    QCOMPARE(lock3->buildReadFrame(), lock1->buildReadFrame());
    QCOMPARE(table.decode("POWERCONTROL_LOCK3", QByteArray::fromHex("0100")),
             (QVariantMap{{"POWERCONTROL_LOCK3", true}, {"PowerControlLock3", true}}));
    QCOMPARE(table.decode("POWERCONTROL_LOCK1", QByteArray::fromHex("0100")),
             (QVariantMap{{"POWERCONTROL_LOCK1", true}, {"PowerControlLock1", true}}));

    // Although PowerControlFix is given, its length field still announces two bytes with none
    // following, and the checksum 0x1A is 0x10 + 0x06 + 0x02 + 0x02.
    QCOMPARE(hex(table.message("POWERCONTROLLEVEL")->buildWriteFrame({{"POWERCONTROLLEVEL", false}, {"PowerControlFix", 50}})),
             hex(QByteArray::fromHex("100600020002 1A")));
}

QTEST_GUILESS_MAIN(TestMsgPcState)
#include "tst_msgpcstate.moc"
