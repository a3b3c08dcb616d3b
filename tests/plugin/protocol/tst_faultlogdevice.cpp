/*
 * Drives a SimulatedDevice whose fault memory and power-control log are filled directly before
 * connect(), then reads them back through exchange() request maps and checks the decoded ResultMap
 * values. The NEWEST and PREV read groups act as a cursor over each log. Other tests cover
 * acknowledging errors, category status reads, and entries whose time stamp matches the link's
 * error word. Raw frames are checked through the simulator's frame log. Each test builds its own
 * device, so cursor and log state never carry from one test to the next.
 */
#include <QtTest>

#include "resultmap.h"
#include "simulateddevice.h"

namespace {

const QString ErrorNewest = QStringLiteral("ERROR_NEWEST");
const QString ErrorPrev = QStringLiteral("ERROR_PREV");
const QString PcLogNewest = QStringLiteral("PC_LOG_NEWEST");
const QString PcLogPrev = QStringLiteral("PC_LOG_PREV");

DevSimFaultLog::Fault fault(quint32 time, quint16 event, quint8 group, quint32 code)
{
    // Fields other than these and makerKey keep the struct's defaults; faultEntryThroughLink
    // overrides text and unread on its copies.
    DevSimFaultLog::Fault f;
    f.time = time;
    f.event = event;
    f.group = group;
    f.code = code;
    f.makerKey = "NOSUCH"; // no registered maker: the code shows as the fallback text
    return f;
}

DevSimFaultLog::PcLogEntry logEntry(quint32 time, quint16 event, quint32 value)
{
    return DevSimFaultLog::PcLogEntry{time, event, value};
}

// The time of the entry a read brought, 0 for a failed read.
uint entryTime(const QVariantMap &result, const QString &valueKey)
{
    // value(0) on an empty list gives an invalid QVariant whose toUInt() is 0, so a missing key
    // also reads as 0.
    return ResultMap::values(result, valueKey).value(0).toUInt();
}

} // namespace

class TestFaultLogDevice : public QObject
{
    Q_OBJECT
private slots:
    void cursorWalk_data();
    void cursorWalk();
    void faultEntryThroughLink();
    void acknowledgeMarksRead();
    void categoryThroughLink();
    void timeLooksLikeErrorWord_data();
    void timeLooksLikeErrorWord();
};

void TestFaultLogDevice::cursorWalk_data()
{
    QTest::addColumn<bool>("pcLog");
    QTest::addColumn<int>("entries");
    QTest::newRow("fault memory") << false << 3;
    QTest::newRow("fault memory, empty") << false << 0;
    QTest::newRow("power-control log") << true << 3;
    QTest::newRow("power-control log, one entry") << true << 1;
}

// NEWEST starts over at the newest entry, each PREV steps one back, and past
// the oldest the device answers entries of time 0, which decode like others.
void TestFaultLogDevice::cursorWalk()
{
    QFETCH(bool, pcLog);
    QFETCH(int, entries);

    SimulatedDevice dev;
    DevSimFaultLog &log = dev.sim.device().faultLog;
    // Both lists are cleared so the simulator's default contents do not mix into the walk.
    log.faults.clear();
    log.pcLog.clear();
    QList<uint> times;
    for (int i = 0; i < entries; ++i) {
        // Times rise by 3600 per entry, so entry 0 is the oldest. Prepending leaves times newest
        // first; for 3 entries it holds 1600007200, 1600003600, 1600000000.
        const quint32 time = 1600000000u + 3600u * quint32(i);
        times.prepend(time);
        if (pcLog)
            log.pcLog << logEntry(time, 23, 10u * quint32(i));
        else
            log.faults << fault(time, quint16(11 + i), 1, 0);
    }
    QVERIFY(dev.connect());

    const QString newest = pcLog ? PcLogNewest : ErrorNewest;
    const QString prev = pcLog ? PcLogPrev : ErrorPrev;
    const QString valueKey = pcLog ? QStringLiteral("PcLog") : QStringLiteral("Error");
    QList<bool> flags;
    auto read = [&](const QString &group) {
        const QVariantMap result = dev.exchange({{group, false}});
        flags << result.value(group).toBool();
        return entryTime(result, valueKey);
    };

    QList<uint> walk;
    walk << read(newest);
    // NEWEST already brought the newest entry, so entries-1 PREVs reach the oldest and the last
    // two read past it. For 3 entries the walk has 5 reads.
    for (int i = 0; i < entries + 1; ++i)
        walk << read(prev);
    QList<uint> expected = times;
    if (expected.isEmpty())
        expected << 0u; // NEWEST of an empty memory
    // Pads with zeros for the reads past the oldest, e.g. 3 entries give t2, t1, t0, 0, 0.
    while (expected.size() < walk.size())
        expected << 0u;
    QCOMPARE(walk, expected);
    // Every read, including those past the oldest, reports success.
    QVERIFY(!flags.contains(false));

    // NEWEST starts the walk over.
    QCOMPARE(read(newest), entries ? times.first() : 0u);
    // A PREV after a fresh NEWEST only has a second entry to bring when there are two or more.
    if (entries > 1)
        QCOMPARE(read(prev), times.at(1));
}

// The device's entry bytes and the decoder meet: one entry per error group
// kind that needs no maker table.
void TestFaultLogDevice::faultEntryThroughLink()
{
    SimulatedDevice dev;
    DevSimFaultLog &log = dev.sim.device().faultLog;
    log.faults.clear();
    DevSimFaultLog::Fault typeText = fault(1600000300, 28, 7, 0);
    typeText.text = "Sunny Boy 3000TL";
    // 3 | 60u << 16 puts 3 in the low 16 bits and 60 in the high 16. The decoder shows them as
    // Level:3 and Value:60%.
    log.faults << fault(1600000000, 25, 3, 15) << fault(1600000100, 20, 5, 3 | 60u << 16)
               << fault(1600000200, 0xFFFF, 2, 41) << typeText;
    // The second value of each expected row is the inverse of unread, so only this entry shows
    // true.
    log.faults[1].unread = false;
    QVERIFY(dev.connect());

    const QList<QVariantList> expected = {
        {uint(1600000300), false, QStringLiteral("locInverterError"), QStringLiteral("locInverterUnknownType"),
         QStringLiteral("Sunny Boy 3000TL")},
        {uint(1600000200), false, QStringLiteral("locInverterError"), QStringLiteral("[41]:locUnknownError")},
        {uint(1600000100), true, QStringLiteral("locRseError"), QStringLiteral("locRseMissingLink"),
         QStringLiteral("locRseErrorPayload Level:3 Value:60%")},
        {uint(1600000000), false, QStringLiteral("locAlgError"), QStringLiteral("locAlgPowerLimit"),
         QStringLiteral("locAlgErrorLimitValue 15")},
    };
    // The device answers newest first, so expected runs from the latest time down. The first read
    // uses NEWEST and the rest use PREV.
    for (int i = 0; i < expected.size(); ++i) {
        const QString group = i == 0 ? ErrorNewest : ErrorPrev;
        const QVariantMap result = dev.exchange({{group, false}});
        QCOMPARE(result.value(group), QVariant(true));
        QCOMPARE(ResultMap::values(result, QStringLiteral("Error")), expected.at(i));
    }
}

void TestFaultLogDevice::acknowledgeMarksRead()
{
    SimulatedDevice dev;
    QVERIFY(dev.connect());
    auto newestRead = [&dev] {
        // value(1) of the Error values is the read flag, as in faultEntryThroughLink.
        return ResultMap::values(dev.exchange({{ErrorNewest, false}}), QStringLiteral("Error")).value(1).toBool();
    };
    QVERIFY(!newestRead());
    // AcceptError rides along with the ACKN_ERRORS group, but the reply holds only the group's
    // success flag.
    QCOMPARE(dev.exchange({{QStringLiteral("ACKN_ERRORS"), false}, {QStringLiteral("AcceptError"), true}}),
             (QVariantMap{{QStringLiteral("ACKN_ERRORS"), true}}));
    QVERIFY(newestRead());
    // The acknowledge must have put exactly this frame on the link.
    QVERIFY(dev.sim.frameLog().contains(QByteArray::fromHex("400a000200004c")));
}

void TestFaultLogDevice::categoryThroughLink()
{
    SimulatedDevice dev;
    DevSimFaultLog &log = dev.sim.device().faultLog;
    // Index 0, 3 and 4 are read below as categories 1, 4 and 5, so the index is the category
    // number minus one.
    log.categoryStatus[0] = 3;
    log.categoryStatus[3] = 2;
    log.categoryStatus[4] = 4; // no text for it
    QVERIFY(dev.connect());

    QCOMPARE(dev.exchange({{QStringLiteral("ERROR_CATGEGORY_1"), false}}),
             (QVariantMap{{QStringLiteral("ERROR_CATGEGORY_1"), true},
                          {QStringLiteral("ErrorCategory1"), QStringLiteral("loUnknownTextInvCom")}}));
    QCOMPARE(dev.exchange({{QStringLiteral("ERROR_CATGEGORY_4"), false}}),
             (QVariantMap{{QStringLiteral("ERROR_CATGEGORY_4"), true},
                          {QStringLiteral("ErrorCategory4"), QStringLiteral("locErrorTextPortal")}}));
    // A status with no text yields only the group flag and no ErrorCategory5 key.
    QCOMPARE(dev.exchange({{QStringLiteral("ERROR_CATGEGORY_5"), false}}),
             (QVariantMap{{QStringLiteral("ERROR_CATGEGORY_5"), true}}));
    QCOMPARE(dev.sim.frameLog().first(), QByteArray::fromHex("4012000100010155"));
}

void TestFaultLogDevice::timeLooksLikeErrorWord_data()
{
    QTest::addColumn<bool>("pcLog");
    QTest::addColumn<quint16>("lowBits");
    QTest::addColumn<bool>("ok");

    for (const bool pcLog : {false, true}) {
        const char *name = pcLog ? "log" : "fault";
        // These six low halves are expected to fail. 0x0AAB, one digit off 0x0AAA, checks that
        // only an exact match fails.
        for (const quint16 word : {0x0AAA, 0x0BBB, 0x0CCC, 0x0DDD, 0x0EEE, 0x0FFF})
            QTest::addRow("%s %04x", name, word) << pcLog << word << false;
        QTest::addRow("%s 0aab", name) << pcLog << quint16(0x0AAB) << true;
    }
}

// The link takes reply bytes 6-7 that equal an error word as the device's
// error answer. In an entry those bytes are the low half of the time stamp,
// so such an entry reads as a failed reply; the device has still moved its
// cursor, and the next PREV brings the entry before it. That is the device's
// protocol and is kept.
void TestFaultLogDevice::timeLooksLikeErrorWord()
{
    QFETCH(bool, pcLog);
    QFETCH(quint16, lowBits);
    QFETCH(bool, ok);

    SimulatedDevice dev;
    DevSimFaultLog &log = dev.sim.device().faultLog;
    const quint32 older = 1600000000;
    // With the high half fixed at 0x5F5E, the low 16 bits equal lowBits; 0x0BBB gives 0x5F5E0BBB.
    // This is the newer entry, so NEWEST reads it first.
    const quint32 time = 0x5F5E0000u | lowBits;
    // Both logs get the same layout so that either pcLog row meets it.
    log.faults = {fault(older, 11, 1, 0), fault(time, 12, 1, 0)};
    log.pcLog = {logEntry(older, 22, 1), logEntry(time, 22, 0)};
    QVERIFY(dev.connect());

    const QString newest = pcLog ? PcLogNewest : ErrorNewest;
    const QString prev = pcLog ? PcLogPrev : ErrorPrev;
    const QString valueKey = pcLog ? QStringLiteral("PcLog") : QStringLiteral("Error");
    const QVariantMap first = dev.exchange({{newest, false}});
    QCOMPARE(first.value(newest).toBool(), ok);
    if (ok)
        QCOMPARE(entryTime(first, valueKey), uint(time));
    else
        QCOMPARE(first, (QVariantMap{{newest, false}}));
    // Either way the cursor has moved past the newer entry, so PREV brings the older one.
    QCOMPARE(entryTime(dev.exchange({{prev, false}}), valueKey), uint(older));
}

QTEST_GUILESS_MAIN(TestFaultLogDevice)
#include "tst_faultlogdevice.moc"
