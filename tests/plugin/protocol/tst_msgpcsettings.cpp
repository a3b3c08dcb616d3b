/*
 * Qt Test cases for the power-control groups, run through a MessageTableFixture. The selector maps
 * 16 level bytes to seven steps, the consumption setting maps 12 bytes to four values, the alarm
 * maps 7 bytes to one flag, and the source group decodes to its flag alone. Decoded lists come out
 * in the reverse of the order a write request uses, so reversed() turns a read into a request, as
 * readBackWritesSteps does. An empty expected payload in encode_data means encode gives nothing
 * and buildWriteFrame builds no frame.
 */
#include <QtTest>

#include <algorithm>

#include "messageframes.h"
#include "messagetablefixture.h"
#include "resultmap.h"

using MessageFrames::hex;

namespace {

// The worked example: levels 100, 60, 30, 0, 0 %, invalid signal 100 %, four relays.
const QByteArray ExampleLevels = QByteArray::fromHex("64 3C 1E 64 00 64 64 64 00 64 64 64 64 64 00 64");

// Takes the list by value and returns it reversed, turning the decoded order into request order.
QVariantList reversed(QVariantList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

// Turns each value into its text, as a restored backup would supply it.
QVariantList texts(const QVariantList &values)
{
    QVariantList out;
    for (const QVariant &v : values)
        out << v.toString();
    return out;
}

} // namespace

class TestMsgPcSettings : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void readBackWritesSteps();
};

void TestMsgPcSettings::decode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("expected");

    // QMap::values order: the request list reversed, variant first.
    QTest::newRow("selector example") << "POWERCONTROL" << ExampleLevels
        << QVariantMap{{"POWERCONTROL", true}, {"PcSelector", QVariantList{0, 10, 0, 0, 3, 6, 10}}};
    // Each step is the level / 10, truncated: byte 0's 0x41 = 65 gives 6, byte 2's 10 gives 1,
    // byte 4's 20 gives 2, byte 8's 40 gives 4 and byte 15's 70 gives 7. Byte 14 is the variant,
    // 2, taken as it is. In request order this is {6, 0, 1, 2, 4, 7, 2}.
    QTest::newRow("selector, 65 % is step 6, byte 3 ignored, byte 15 taken")
        << "POWERCONTROL" << QByteArray::fromHex("41 00 0A 32 14 00 00 00 28 00 00 00 00 00 02 46")
        << QVariantMap{{"POWERCONTROL", true}, {"PcSelector", QVariantList{2, 7, 4, 2, 1, 0, 6}}};
    // FF reads unsigned as 255, so every level gives step 25, while the variant stays 255.
    QTest::newRow("selector, FF levels read unsigned")
        << "POWERCONTROL" << QByteArray(14, '\xff') + QByteArray::fromHex("FF FF")
        << QVariantMap{{"POWERCONTROL", true}, {"PcSelector", QVariantList{255, 25, 25, 25, 25, 25, 25}}};

    // Bytes 2–3 are 0x1388 = 5000 and bytes 4–5 are 0x03E8 = 1000. Reversed, the list is switch 1,
    // 5000, 1000, variant 1.
    QTest::newRow("consumption example") << "POWERCONTROLCOUNTERCONFIG"
        << QByteArray::fromHex("01 00 8813 E803 E803 0100 0000")
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", true}, {"PcConsumption", QVariantList{1, 1000, 5000, 1}}};
    // Bytes 4–5 are zero, so the variant, 1, comes from bytes 6–7, and the 5 in bytes 8–9 is not
    // read. Switch byte 00 reads 0.
    QTest::newRow("consumption, no pulse constant: variant from bytes 6-7")
        << "POWERCONTROLCOUNTERCONFIG" << QByteArray::fromHex("00 00 1027 0000 0100 0500 0000")
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", true}, {"PcConsumption", QVariantList{1, 0, 10000, 0}}};
    // Bytes 4–5 hold 1000, so the variant comes from bytes 8–9, giving 0. Byte 1 (FF) and the AAAA
    // tail are not read.
    QTest::newRow("consumption, pulse constant set: variant from bytes 8-9")
        << "POWERCONTROLCOUNTERCONFIG" << QByteArray::fromHex("01 FF FFFF E803 0100 0000 AAAA")
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", true}, {"PcConsumption", QVariantList{0, 1000, 65535, 1}}};

    // 1F reads on and 0F reads off, even with the other six bytes all FF.
    QTest::newRow("alarm 1F") << "POWERCONTROL_ALARM" << QByteArray::fromHex("1F 000000000000")
                              << QVariantMap{{"POWERCONTROL_ALARM", true}, {"PcStateLostAlarm", true}};
    QTest::newRow("alarm 0F") << "POWERCONTROL_ALARM" << QByteArray::fromHex("0F FFFFFFFFFFFF")
                              << QVariantMap{{"POWERCONTROL_ALARM", true}, {"PcStateLostAlarm", false}};

    // 17 bytes decode to the group flag alone.
    QTest::newRow("source: flag only") << "POWERCONTROLSOURCE" << ExampleLevels + QByteArray(1, '\x01')
                                       << QVariantMap{{"POWERCONTROLSOURCE", true}};

    // Each cut-short payload is one byte under its size: 16, 12 and 7 bytes.
    QTest::newRow("selector cut short") << "POWERCONTROL" << ExampleLevels.left(15) << QVariantMap{{"POWERCONTROL", false}};
    QTest::newRow("consumption cut short") << "POWERCONTROLCOUNTERCONFIG" << QByteArray(11, '\x01')
                                           << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}};
    QTest::newRow("alarm cut short") << "POWERCONTROL_ALARM" << QByteArray(6, '\x10') << QVariantMap{{"POWERCONTROL_ALARM", false}};
}

void TestMsgPcSettings::decode()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, expected);

    MessageTableFixture table;
    const QString d = MessageFrames::diff(table.decode(group, payload), expected);
    QVERIFY2(d.isEmpty(), qPrintable(d));
    // A write is acknowledged with the stored values, decoded alike.
    const QString w = MessageFrames::diff(table.decode(group, payload, true), expected);
    QVERIFY2(w.isEmpty(), qPrintable(w));
}

void TestMsgPcSettings::encode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QByteArray>("payload"); // empty: no frame at all

    // Request order is the steps for bytes 0, 1, 2, 4, 8 and 15, then the variant for byte 14.
    // Each step is written as step * 10, and bytes 3, 5–7 and 9–13 copy byte 15's level, here 100.
    const QVariantList example{10, 6, 3, 0, 0, 10, 0};
    QTest::newRow("selector example") << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcSelector", example}}
                                      << ExampleLevels;
    // The flag as the text "true" and another group's key leave the bytes unchanged.
    QTest::newRow("selector as restored texts, flag as text")
        << "POWERCONTROL"
        << QVariantMap{{"POWERCONTROL", "true"}, {"POWERCONTROLSOURCE", false}, {"PcSelector", texts(example)}}
        << ExampleLevels;
    // Step 7 gives 70 = 0x46 in every level byte, including the copies of byte 15, and variant 2
    // goes to byte 14.
    QTest::newRow("selector, fixed limit variant")
        << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcSelector", QVariantList{7, 7, 7, 7, 7, 7, 2}}}
        << QByteArray::fromHex("46 46 46 46 46 46 46 46 46 46 46 46 46 46 02 46");
    // Bytes keep their low 8 bits: 26 * 10 = 260 leaves 4, and variant 256 leaves 0. Byte 15 is 0,
    // so its copies are 0 too.
    QTest::newRow("selector, steps above 25 wrap")
        << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcSelector", QVariantList{26, 0, 0, 0, 0, 0, 256}}}
        << QByteArray::fromHex("04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // Only a list of exactly seven values is written.
    QTest::newRow("selector, six values: no frame")
        << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcSelector", QVariantList{1, 2, 3, 4, 5, 6}}} << QByteArray();
    QTest::newRow("selector, eight values: no frame")
        << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcSelector", QVariantList{1, 2, 3, 4, 5, 6, 0, 0}}}
        << QByteArray();
    QTest::newRow("selector, one value: no frame")
        << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcSelector", 5}} << QByteArray();
    QTest::newRow("selector missing: no frame")
        << "POWERCONTROL" << QVariantMap{{"POWERCONTROL", false}, {"PcConsumption", QVariantList{1, 2, 3, 4}}} << QByteArray();

    // Request order is the switch, the value for bytes 2–3, the value written to both 4–5 and 6–7,
    // and the variant for bytes 8–9. 5000 is 88 13 and 1000 is E8 03.
    QTest::newRow("consumption example")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{true, 5000, 1000, 1}}}
        << QByteArray::fromHex("01 00 8813 E803 E803 0100 0000");
    // The texts encode exactly like the numbers.
    QTest::newRow("consumption as restored texts")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{"1", "5000", "1000", "1"}}}
        << QByteArray::fromHex("01 00 8813 E803 E803 0100 0000");
    QTest::newRow("consumption, switch as text true, off as false")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{"true", 0, 0, 0}}}
        << QByteArray::fromHex("01 00 0000 0000 0000 0000 0000");
    // A backup of a device whose switch byte reads negative gets that byte back.
    QTest::newRow("consumption, negative switch as restored text")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{"-1", "0", "0", "0"}}}
        << QByteArray::fromHex("FF 00 0000 0000 0000 0000 0000");
    // 25000 = 0x61A8 and 10000 = 0x2710, each written low byte first; switch false gives 00.
    QTest::newRow("consumption, switch off")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{false, 25000, 10000, 0}}}
        << QByteArray::fromHex("00 00 A861 1027 1027 0000 0000");
    // Values keep their low 16 bits: 70000 − 65536 = 4464 = 0x1170, 65536 gives 0 and 65537 gives
    // 1.
    QTest::newRow("consumption, above 65535 wraps")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{1, 70000, 65536, 65537}}}
        << QByteArray::fromHex("01 00 7011 0000 0000 0100 0000");
    // Only a list of exactly four values is written; a single text does not count as a list.
    QTest::newRow("consumption, three values: no frame")
        << "POWERCONTROLCOUNTERCONFIG"
        << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", QVariantList{1, 2, 3}}} << QByteArray();
    QTest::newRow("consumption, text: no frame")
        << "POWERCONTROLCOUNTERCONFIG" << QVariantMap{{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", "1,2,3,4"}}
        << QByteArray();

    // On sets 0x10 in byte 0, and the other six bytes are zero.
    QTest::newRow("alarm on") << "POWERCONTROL_ALARM" << QVariantMap{{"POWERCONTROL_ALARM", false}, {"PcStateLostAlarm", true}}
                              << QByteArray::fromHex("10 000000000000");
    QTest::newRow("alarm off as text") << "POWERCONTROL_ALARM"
                                       << QVariantMap{{"POWERCONTROL_ALARM", false}, {"PcStateLostAlarm", "false"}}
                                       << QByteArray(7, '\0');
    // Without the alarm key, all seven bytes are still written, as zeros.
    QTest::newRow("alarm key missing") << "POWERCONTROL_ALARM" << QVariantMap{{"POWERCONTROL_ALARM", false}, {"Other", true}}
                                       << QByteArray(7, '\0');
}

void TestMsgPcSettings::encode()
{
    QFETCH(QString, group);
    QFETCH(QVariantMap, request);
    QFETCH(QByteArray, payload);

    MessageTableFixture table;
    PcpMessage *m = table.message(group);
    QCOMPARE(hex(m->encode(request)), hex(payload));
    // An empty payload expects no frame at all, not even a bare header.
    const QByteArray expected = payload.isEmpty()
        ? QByteArray()
        : MessageFrames::frame(m->classByte, m->commandByte, MessageFrames::OpWrite, payload, m->writeLen);
    QCOMPARE(hex(m->buildWriteFrame(request)), hex(expected));
}

// What a read gives, handed back in the rows' order, writes the steps: 65 %
// goes back as 60 % and every invalid-signal byte takes byte 15's level.
// POWERCONTROLSOURCE has nothing to write: its frame is the bare header.
void TestMsgPcSettings::readBackWritesSteps()
{
    MessageTableFixture table;
    // Levels 65, 10, 20, 30, 40 and 70 give steps 6, 1, 2, 3, 4 and 7; byte 14 gives variant 1.
    const QVariantMap read = table.decode("POWERCONTROL", QByteArray::fromHex("41 0A 14 32 1E 00 00 00 28 00 00 00 00 00 01 46"));
    const QVariantList request = reversed(ResultMap::values(read, "PcSelector"));
    QCOMPARE(request, (QVariantList{6, 1, 2, 3, 4, 7, 1}));
    // Step 6 writes 60 = 0x3C into byte 0, and byte 15's 70 fills bytes 3, 5–7 and 9–13.
    QCOMPARE(hex(table.message("POWERCONTROL")->encode({{"POWERCONTROL", false}, {"PcSelector", request}})),
             hex(QByteArray::fromHex("3C 0A 14 46 1E 46 46 46 28 46 46 46 46 46 01 46")));

    // Bytes 4–5 are zero, so the variant 1 is read from bytes 6–7.
    const QVariantMap consumption = table.decode("POWERCONTROLCOUNTERCONFIG", QByteArray::fromHex("01 00 8813 0000 0100 0000 0000"));
    // Written back, the variant moves to bytes 8–9 and the zero value fills bytes 4–7.
    QCOMPARE(hex(table.message("POWERCONTROLCOUNTERCONFIG")->encode(
                 {{"POWERCONTROLCOUNTERCONFIG", false}, {"PcConsumption", reversed(ResultMap::values(consumption, "PcConsumption"))}})),
             hex(QByteArray::fromHex("01 00 8813 0000 0000 0100 0000")));

    PcpMessage *source = table.message("POWERCONTROLSOURCE");
    QCOMPARE(hex(source->buildWriteFrame({{"POWERCONTROLSOURCE", false}, {"PcSelector", QVariantList{10, 6, 3, 0, 0, 10, 0}}})),
             hex(QByteArray::fromHex("100500020011 28")));
}

QTEST_GUILESS_MAIN(TestMsgPcSettings)
#include "tst_msgpcsettings.moc"
