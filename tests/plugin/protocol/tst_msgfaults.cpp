/*
 * Checks how the fault-memory, category, acknowledgement and power-control log messages turn reply
 * frames into result maps. Helpers build each frame as header, payload and a checksum byte, and
 * place payload fields at the byte offsets the decoders read. Each test builds a read frame,
 * parses a reply, then compares the flag under the message's group key and the values
 * ResultMap::values gathers under a value key. A stub maker table registered as "ECHO" echoes its
 * key and code, which shows when a decoder consults the registry and what it passes. A failed or
 * foreign reply must give the group flag false and nothing else.
 */
#include <QtTest>

#include <QTableWidget>

#include "kivdatatable.h"
#include "pcpmessageacknerrors.h"
#include "pcpmessagecaterror.h"
#include "pcpmessagenewesterror.h"
#include "pcpmessagenewestpclogentry.h"
#include "pcpmessagepreverror.h"
#include "pcpmessageprevpclogentry.h"
#include "resultmap.h"
#include "vendordata.h"
#include "vendordatamanager.h"
#include "wizinputtable.h"

namespace {

// A maker table that names every code it is asked for, so a test sees which
// maker key and which code the decoder passed on.
class EchoMaker : public VendorData
{
public:
    EchoMaker() { initTexts(); }
    void initTexts() override {}
    // Returns "maker <key> <code>", so an expected text such as "maker ECHO 42" proves both the
    // key read from payload bytes 48-58 and the code handed over as decimal text.
    QString errorText(const QString &code, const QString &vendorKey, QSqlDatabase *) override
    {
        return QStringLiteral("maker %1 %2").arg(vendorKey, code);
    }
};

VendorData *createEchoMaker()
{
    return new EchoMaker;
}

// A registry holding the one maker key "ECHO"; no database.
VendorDataManager *echoRegistry()
{
    // Only ECHO is registered and the data path does not exist, so any other key gets the
    // registry's fallback, "[code]:locUnknownError" as the rows expect.
    return new VendorDataManager(QStringLiteral("/nonexistent/wr2312.dat"),
                                 {{QStringLiteral("ECHO"), &createEchoMaker}});
}

// The sixth header byte matches the payload length, e.g. 0x3b for the 59-byte fault entry and 0x14
// for the 20-byte log entry.
QByteArray frame(const QByteArray &header, const QByteArray &payload)
{
    QByteArray f = header + payload;
    f.append(char(PcpMessage::checksum(f)));
    return f;
}

// A fault-memory entry, 59 payload bytes. field15 fills payload bytes 15-47.
QByteArray faultPayload(quint32 time, quint16 event, quint16 flags, quint8 group, const QByteArray &field15,
                      const QByteArray &makerKey)
{
    // Layout: time at 0-3, an unread word at 4-7, event at 8-9, flags at 10-11, an unread
    // half-word at 12-13, group at 14, field15 at 15-47 and the maker key at 48-58.
    PayloadWriter w(59);
    QByteArray p = w.data();
    // Overwrites bytes.size() bytes in place; the left() cuts below keep each field inside its
    // range, so the payload stays at 59 bytes.
    auto put = [&p](int at, const QByteArray &bytes) { p.replace(at, bytes.size(), bytes); };
    PayloadWriter head;
    head.u32le(time);
    head.u32le(0xDEADBEEF); // not read
    head.u16le(event);
    head.u16le(flags);
    head.u16le(0xFFFF); // not read
    head.u8(group);
    put(0, head.data());
    put(15, field15.left(33));
    put(48, makerKey.left(11));
    return p;
}

// The code most groups read from bytes 15-18, little-endian.
QByteArray u32(quint32 v)
{
    PayloadWriter w;
    w.u32le(v);
    return w.data();
}

// Level then value, as group 5 reads them from bytes 15-18.
QByteArray twoU16(quint16 a, quint16 b)
{
    PayloadWriter w;
    w.u16le(a);
    w.u16le(b);
    return w.data();
}

// A power-control log entry, 20 payload bytes; value fills bytes 15-18.
QByteArray pcLogPayload(quint32 time, quint16 event, const QByteArray &value)
{
    // Bytes 4-7, 10-14 and 19 keep 0x5A, so a decoder that read them would change the expected
    // texts.
    QByteArray p(20, char(0x5A)); // unread bytes carry noise
    PayloadWriter head;
    head.u32le(time);
    p.replace(0, 4, head.data());
    PayloadWriter ev;
    ev.u16le(event);
    p.replace(8, 2, ev.data());
    // Pads a short value with zero bytes or cuts a long one to exactly bytes 15-18; "01" becomes
    // 01 00 00 00.
    p.replace(15, 4, value.leftJustified(4, '\0', true));
    return p;
}

// Every parse here follows a call to buildReadFrame on the same message, the order the messages
// are used in.
QVariantMap parseRead(PcpMessage &m, const QByteArray &reply)
{
    m.buildReadFrame();
    return m.parseReply(reply).toMap();
}

} // namespace

class TestMsgFaults : public QObject
{
    Q_OBJECT
private slots:
    void faultEntry_data();
    void faultEntry();
    void faultEntryKeysAndFailure();
    void faultEntryWithoutRegistry();
    void timeStamp_data();
    void timeStamp();
    void categoryStatus_data();
    void categoryStatus();
    void acknowledge();
    void pcLogEntry_data();
    void pcLogEntry();
    void pcLogFailure();
};

void TestMsgFaults::faultEntry_data()
{
    QTest::addColumn<quint16>("event");
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<quint8>("group");
    QTest::addColumn<QByteArray>("field15");
    QTest::addColumn<QByteArray>("makerKey");
    QTest::addColumn<QVariantList>("texts"); // after the time and the read flag

    const QByteArray echo("ECHO");
    const QString portalFallback = QStringLiteral("[7]:locUnknownError");

    // Flags 0x0002 mark the entry unread, so faultEntry expects the read flag (flags & 0x0002) ==
    // 0 to be false; group 1 adds no code text, so 1234 never appears.
    QTest::newRow("group 1, event 11, unread")
        << quint16(11) << quint16(0x0002) << quint8(1) << u32(1234) << echo
        << QVariantList{QStringLiteral("locInverterCommunication"), QStringLiteral("locInverterComFail1")};
    // Group 2 asks the maker even for code 0, unlike groups 0, 4 and 6 where code 0 gives no third
    // value.
    QTest::newRow("group 2 asks the maker for code 0")
        << quint16(8) << quint16(0) << quint8(2) << u32(0) << echo
        << QVariantList{QStringLiteral("locInverterError"), QStringLiteral("locInverterError1"),
                        QStringLiteral("maker ECHO 0")};
    // 0xFFFFFFFF arrives as 4294967295, so the code is read as unsigned 32-bit.
    QTest::newRow("group 7, code as unsigned decimal")
        << quint16(9) << quint16(0) << quint8(7) << u32(0xFFFFFFFF) << echo
        << QVariantList{QStringLiteral("locInverterError"), QStringLiteral("locInverterError2"),
                        QStringLiteral("maker ECHO 4294967295")};
    // For event 28 the third value is field15 as text, ending at the first NUL, so the bytes after
    // it are dropped and no maker text is asked for.
    QTest::newRow("group 2, event 28 shows the text")
        << quint16(28) << quint16(0) << quint8(2) << QByteArray("SB 3000TL\0xx", 12) << echo
        << QVariantList{QStringLiteral("locInverterError"), QStringLiteral("locInverterUnknownType"),
                        QStringLiteral("SB 3000TL")};
    // 33 'T' bytes fill bytes 15-47 with no NUL and the 11-byte key follows at 48; the text must
    // stop at 33 characters instead of running into the key.
    QTest::newRow("group 7, event 28 text ends at byte 47")
        << quint16(28) << quint16(0) << quint8(7) << QByteArray(33, 'T') << QByteArray("KEYKEYKEYKE")
        << QVariantList{QStringLiteral("locInverterError"), QStringLiteral("locInverterUnknownType"),
                        QString(33, QLatin1Char('T'))};
    // Group 3 prints the code as a number after a fixed key only for events 25 and 35; other
    // events, as the next rows show, get no third value.
    QTest::newRow("group 3, event 25")
        << quint16(25) << quint16(0) << quint8(3) << u32(15) << echo
        << QVariantList{QStringLiteral("locAlgError"), QStringLiteral("locAlgPowerLimit"),
                        QStringLiteral("locAlgErrorLimitValue 15")};
    QTest::newRow("group 3, event 35")
        << quint16(35) << quint16(0) << quint8(3) << u32(12000) << echo
        << QVariantList{QStringLiteral("locAlgError"), QStringLiteral("locInstalledPowerLimit"),
                        QStringLiteral("locInstalledPowerLimitValue 12000")};
    QTest::newRow("group 3, other event: no code text")
        << quint16(1) << quint16(0) << quint8(3) << u32(15) << echo
        << QVariantList{QStringLiteral("locAlgError"), QStringLiteral("locAlgDayLong")};
    // Event 28 still gets locInverterUnknownType, but group 3's rule decides the rest, so the
    // field15 text is not shown.
    QTest::newRow("group 3, event 28 follows its group")
        << quint16(28) << quint16(0) << quint8(3) << QByteArray("TEXT") << echo
        << QVariantList{QStringLiteral("locAlgError"), QStringLiteral("locInverterUnknownType")};
    // With ECHO registered, group 4 still gives the fallback "[7]:locUnknownError" instead of a
    // maker text; code 0 gives nothing.
    QTest::newRow("group 4, code 7: portal fallback")
        << quint16(26) << quint16(0) << quint8(4) << u32(7) << echo
        << QVariantList{QStringLiteral("locPortalError"), QStringLiteral("locPortalComUnreachable"), portalFallback};
    QTest::newRow("group 4, code 0")
        << quint16(26) << quint16(0) << quint8(4) << u32(0) << echo
        << QVariantList{QStringLiteral("locPortalError"), QStringLiteral("locPortalComUnreachable")};
    // Group 5 reads two 16-bit words: level 3 and value 60 become "Level:3 Value:60%".
    QTest::newRow("group 5, level 3 value 60")
        << quint16(20) << quint16(0) << quint8(5) << twoU16(3, 60) << echo
        << QVariantList{QStringLiteral("locRseError"), QStringLiteral("locRseMissingLink"),
                        QStringLiteral("locRseErrorPayload Level:3 Value:60%")};
    // Even level 0 produces a third value, and 65535 shows the value word is unsigned.
    QTest::newRow("group 5, code 0 still has a text")
        << quint16(21) << quint16(0) << quint8(5) << twoU16(0, 65535) << echo
        << QVariantList{QStringLiteral("locRseError"), QStringLiteral("locRseUnknownSignal"),
                        QStringLiteral("locRseErrorPayload Level:0 Value:65535%")};
    QTest::newRow("group 6, code 9")
        << quint16(0) << quint16(0) << quint8(6) << u32(9) << echo
        << QVariantList{QStringLiteral("locCounterError"), QStringLiteral("locUnkownCode"),
                        QStringLiteral("maker ECHO 9")};
    QTest::newRow("group 6, code 0")
        << quint16(36) << quint16(0) << quint8(6) << u32(0) << echo
        << QVariantList{QStringLiteral("locCounterError"), QStringLiteral("locUnkownCode")};
    // Groups 0 and 8, like 255 below, map to locUnknownErrorGroup and ask the maker for non-zero
    // codes.
    QTest::newRow("group 0, code 5")
        << quint16(3) << quint16(0) << quint8(0) << u32(5) << echo
        << QVariantList{QStringLiteral("locUnknownErrorGroup"), QStringLiteral("locAlgPartialFailure"),
                        QStringLiteral("maker ECHO 5")};
    QTest::newRow("group 0, code 0")
        << quint16(3) << quint16(0) << quint8(0) << u32(0) << echo
        << QVariantList{QStringLiteral("locUnknownErrorGroup"), QStringLiteral("locAlgPartialFailure")};
    QTest::newRow("group 8, code 5")
        << quint16(4) << quint16(0) << quint8(8) << u32(5) << echo
        << QVariantList{QStringLiteral("locUnknownErrorGroup"), QStringLiteral("locAlgTotalFailure"),
                        QStringLiteral("maker ECHO 5")};
    // A key absent from the registry gets "[5]:locUnknownError".
    QTest::newRow("group 255, unregistered maker: fallback")
        << quint16(4) << quint16(0) << quint8(255) << u32(5) << QByteArray("NOSUCH")
        << QVariantList{QStringLiteral("locUnknownErrorGroup"), QStringLiteral("locAlgTotalFailure"),
                        QStringLiteral("[5]:locUnknownError")};
    // All 11 key bytes count: "ECHOECHOECH" is not "ECHO", so the fallback text appears.
    QTest::newRow("maker key fills its field")
        << quint16(8) << quint16(0) << quint8(2) << u32(1) << QByteArray("ECHOECHOECH")
        << QVariantList{QStringLiteral("locInverterError"), QStringLiteral("locInverterError1"),
                        QStringLiteral("[1]:locUnknownError")};
    // Event 0xFFFF drops the event text, and the code text becomes the second value.
    QTest::newRow("event 0xFFFF: code text moves up")
        << quint16(0xFFFF) << quint16(0) << quint8(2) << u32(42) << echo
        << QVariantList{QStringLiteral("locInverterError"), QStringLiteral("maker ECHO 42")};
    QTest::newRow("event 0xFFFF, no code text")
        << quint16(0xFFFF) << quint16(0) << quint8(1) << u32(42) << echo
        << QVariantList{QStringLiteral("locInverterCommunication")};
    // 0xFFFE is not treated like 0xFFFF: it gets the unknown-event key locUnkownCode.
    QTest::newRow("event 0xFFFE is unknown")
        << quint16(0xFFFE) << quint16(0) << quint8(1) << u32(0) << echo
        << QVariantList{QStringLiteral("locInverterCommunication"), QStringLiteral("locUnkownCode")};
    // 0xFFFD sets every flag bit except 0x0002, and the entry still counts as read.
    QTest::newRow("other flag bits do not count")
        << quint16(34) << quint16(0xFFFD) << quint8(1) << u32(0) << echo
        << QVariantList{QStringLiteral("locInverterCommunication"), QStringLiteral("locPowercontrolOwnConChange")};
}

// The entry rule per error group, read through the whole reply.
void TestMsgFaults::faultEntry()
{
    QFETCH(quint16, event);
    QFETCH(quint16, flags);
    QFETCH(quint8, group);
    QFETCH(QByteArray, field15);
    QFETCH(QByteArray, makerKey);
    QFETCH(QVariantList, texts);

    QScopedPointer<VendorDataManager> registry(echoRegistry());
    PcpMessageNewestError message(registry.data());
    const QByteArray payload = faultPayload(1600000000, event, flags, group, field15, makerKey);
    const QVariantMap result = parseRead(message, frame(QByteArray::fromHex("4009010300 3b"), payload));

    // Time as uint, then the read flag, true when bit 0x0002 is clear, then the row's texts.
    QVariantList expected{uint(1600000000), (flags & 0x0002) == 0};
    expected += texts;
    QCOMPARE(result.value(QStringLiteral("ERROR_NEWEST")), QVariant(true));
    QCOMPARE(ResultMap::values(result, QStringLiteral("Error")), expected);
    QCOMPARE(result.size(), expected.size() + 1); // the group flag and the entry's values
}

void TestMsgFaults::faultEntryKeysAndFailure()
{
    QScopedPointer<VendorDataManager> registry(echoRegistry());
    PcpMessagePrevError prev(registry.data());
    const QByteArray payload = faultPayload(7, 11, 0, 1, u32(0), "ECHO");

    // The previous entry writes under its own group key; the time is unsigned.
    const QVariantMap ok = parseRead(prev, frame(QByteArray::fromHex("4010010300 3b"), payload));
    QCOMPARE(ok.value(QStringLiteral("ERROR_PREV")), QVariant(true));
    // A time of 7 would compare equal as int too, so the type is checked rather than the value.
    QCOMPARE(ResultMap::values(ok, QStringLiteral("Error")).value(0).type(), QVariant::UInt);

    // A reply for another command, a write acknowledgement, a reply cut short
    // and a time-out all give the group flag alone.
    const QByteArray bad[] = {
        frame(QByteArray::fromHex("4009010300 3b"), payload),
        frame(QByteArray::fromHex("4010010400 3b"), payload),
        frame(QByteArray::fromHex("4010010300 3b"), payload.left(58)),
        QByteArray(),
    };
    // Reusing prev after a good parse shows that no earlier value leaks into a failed result; the
    // 58-byte payload sits under a header still announcing 59.
    for (const QByteArray &reply : bad) {
        const QVariantMap result = parseRead(prev, reply);
        QCOMPARE(result, (QVariantMap{{QStringLiteral("ERROR_PREV"), false}}));
    }
}

// The link hands its registry to the entry messages; one built without gives
// the registry's fallback text instead of failing.
void TestMsgFaults::faultEntryWithoutRegistry()
{
    // Index 4 is the fifth value, after time, read flag, group text and event text: the fallback
    // for code 77.
    PcpMessageNewestError message(nullptr);
    const QByteArray payload = faultPayload(1, 8, 0, 2, u32(77), "ECHO");
    const QVariantMap result = parseRead(message, frame(QByteArray::fromHex("4009010300 3b"), payload));
    QCOMPARE(ResultMap::values(result, QStringLiteral("Error")).value(4), QVariant(QStringLiteral("[77]:locUnknownError")));
}

void TestMsgFaults::timeStamp_data()
{
    QTest::addColumn<QByteArray>("timeBytes");
    QTest::addColumn<QString>("shown"); // empty: the table drops the entry

    // 00105e5f read little-endian is 0x5F5E1000, i.e. 1600000000 seconds, the time faultEntry
    // uses.
    QTest::newRow("2020") << QByteArray::fromHex("00105e5f") << QStringLiteral("12:26:40 13.09.2020");
    // 00000080 is 0x80000000, i.e. 2^31; a signed read would give a date before 1970.
    QTest::newRow("past 2^31 stays positive") << QByteArray::fromHex("00000080") << QStringLiteral("03:14:08 19.01.2038");
    QTest::newRow("largest") << QByteArray::fromHex("ffffffff") << QStringLiteral("06:28:15 07.02.2106");
    // Time zero makes both tables drop their entry.
    QTest::newRow("zero") << QByteArray::fromHex("00000000") << QString();
}

// Both logs carry the time as unsigned little-endian seconds; their tables
// show it in local time (TZ is UTC for this test), the fault table after its
// read column.
void TestMsgFaults::timeStamp()
{
    QFETCH(QByteArray, timeBytes);
    QFETCH(QString, shown);

    PcpMessageNewestError fault(nullptr);
    // Flags 0x0002 make the entry unread, which is checked as Unchecked below; the time is then
    // overwritten with the row's bytes.
    QByteArray entry = faultPayload(0, 1, 0x0002, 1, u32(0), "ECHO");
    entry.replace(0, 4, timeBytes);
    const QVariantMap faultResult = parseRead(fault, frame(QByteArray::fromHex("4009010300 3b"), entry));
    WizInputtable faultTable(nullptr, QStringLiteral("ErrorTable"), true, 1);
    faultTable.setValues(ResultMap::values(faultResult, QStringLiteral("Error")));

    PcpMessageNewestPcLogEntry log;
    // Event 22 with value 1 decodes to the lock text checked in the log table's column 4.
    QByteArray logPayload = pcLogPayload(0, 22, QByteArray(1, 1));
    logPayload.replace(0, 4, timeBytes);
    const QVariantMap logResult = parseRead(log, frame(QByteArray::fromHex("4013010300 14"), logPayload));
    WizInputtable logTable(nullptr, QStringLiteral("PcLogTable"), false, 1);
    logTable.setValues(ResultMap::values(logResult, QStringLiteral("PcLog")));

    const QTableWidget *faults = faultTable.table()->tableWidget();
    const QTableWidget *changes = logTable.table()->tableWidget();
    if (shown.isEmpty()) {
        QCOMPARE(faults->rowCount(), 0);
        QCOMPARE(changes->rowCount(), 0);
        return;
    }
    QCOMPARE(faults->rowCount(), 1);
    // Fault table columns: 1 the read check box, 2 the time, 3 the group text, 4 the event text.
    QCOMPARE(faults->item(0, 2)->text(), shown);
    QCOMPARE(faults->item(0, 1)->checkState(), Qt::Unchecked); // not yet read
    QCOMPARE(faults->item(0, 3)->text(), QStringLiteral("locInverterCommunication"));
    QCOMPARE(faults->item(0, 4)->text(), QStringLiteral("locAlgDayLong"));
    QCOMPARE(changes->rowCount(), 1);
    QCOMPARE(changes->item(0, 1)->text(), shown);
    // locRseError is the fixed second value of every log entry, as pcLogEntry shows.
    QCOMPARE(changes->item(0, 2)->text(), QStringLiteral("locRseError"));
    QCOMPARE(changes->item(0, 4)->text(), QStringLiteral("locPcLogLock: locPcLogLocked"));
}

void TestMsgFaults::categoryStatus_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<quint8>("status");
    QTest::addColumn<QString>("text"); // null: no value

    // Rows are statuses 0-3, columns are categories 1-6; category 3 holds nullptr in every row, so
    // it never gets a value.
    const char *const matrix[4][6] = {
        {"locErrorDeactivatedInvCom", "locErrorDeactivatedInvInternal", nullptr, "locErrorDeactivatedPortal",
         "locErrorDeactivatedRse", "locErrorDeactivatedCounter"},
        {"locErrorNoneInvCom", "locErrorNoneInvInternal", nullptr, "locErrorNonePortal", "locErrorNoneRse",
         "locErrorNoneCounter"},
        {"locErrorTextInvCom", "locErrorTextInvInternal", nullptr, "locErrorTextPortal", "locErrorTextRse",
         "locErrorTextCounter"},
        {"loUnknownTextInvCom", "locUnknownTextInvInternal", nullptr, "locUnknownTextPortal", "locUnknownTextRse",
         "locUnknownTextCounter"},
    };
    for (int status = 0; status < 4; ++status) {
        for (int category = 1; category <= 6; ++category) {
            const char *key = matrix[status][category - 1];
            // A null QString stands for "no value", which categoryStatus tests with isNull.
            QTest::addRow("category %d status %d", category, status)
                << category << quint8(status) << (key ? QString::fromLatin1(key) : QString());
        }
    }
    // Statuses past 3 give no value, whether read as 4 and 127 or with the high bit set (0xFF and
    // 0x80, the rows named -1 and -128).
    QTest::newRow("status 4") << 1 << quint8(4) << QString();
    QTest::newRow("status 0x7F") << 2 << quint8(0x7F) << QString();
    QTest::newRow("status -1") << 4 << quint8(0xFF) << QString();
    QTest::newRow("status -128") << 5 << quint8(0x80) << QString();
}

void TestMsgFaults::categoryStatus()
{
    QFETCH(int, category);
    QFETCH(quint8, status);
    QFETCH(QString, text);

    // Keys as they stand, spelling included, must equal the message's keys.
    const QString groupKey = QStringLiteral("ERROR_CATGEGORY_%1").arg(category);
    const QString valueKey = QStringLiteral("ErrorCategory%1").arg(category);
    PcpMessageCatError message(groupKey, category);
    // Byte 6, the first payload byte after the six-byte header, carries the category number.
    QCOMPARE(message.buildReadFrame().at(6), char(category));
    // One payload byte, the status, so the length byte is 01.
    const QByteArray reply = frame(QByteArray::fromHex("4012010300 01"), QByteArray(1, char(status)));
    const QVariantMap result = message.parseReply(reply).toMap();

    QVariantMap expected{{groupKey, true}};
    // Without text the map must hold the group flag alone.
    if (!text.isNull())
        expected.insert(valueKey, text);
    QCOMPARE(result, expected);

    // A failed read leaves the category's input without a value.
    QCOMPARE(message.parseReply(QByteArray()).toMap(), (QVariantMap{{groupKey, false}}));
}

void TestMsgFaults::acknowledge()
{
    PcpMessageAcknErrors ack;
    // The written frame has no payload (length byte 00), and 4c matches 0x40+0x0a+0x02, the sum of
    // the bytes before it.
    const QVariantMap request{{QStringLiteral("ACKN_ERRORS"), false}, {QStringLiteral("AcceptError"), true}};
    QCOMPARE(ack.buildWriteFrame(request).toHex(' '), QByteArray("40 0a 00 02 00 00 4c"));
    // The acknowledgement reply, with 04 where the request had 02, sets the flag.
    QCOMPARE(ack.parseReply(QByteArray::fromHex("400a010400004f")).toMap(),
             (QVariantMap{{QStringLiteral("ACKN_ERRORS"), true}}));
    // A read reply is no acknowledgement of the write.
    QCOMPARE(ack.parseReply(QByteArray::fromHex("400a010300004e")).toMap(),
             (QVariantMap{{QStringLiteral("ACKN_ERRORS"), false}}));
}

void TestMsgFaults::pcLogEntry_data()
{
    QTest::addColumn<quint16>("event");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("detail");

    const QString lock = QStringLiteral("locPcLogLockChange");
    // Only byte 15 decides: the rows fit it read as a signed byte with positive meaning locked, so
    // 01 and 7f lock, 00 unlocks despite the set bytes behind it, and 80 and ff unlock.
    QTest::newRow("22 locked") << quint16(22) << QByteArray::fromHex("01") << lock
                               << QStringLiteral("locPcLogLock: locPcLogLocked");
    QTest::newRow("22 0x7F locked") << quint16(22) << QByteArray::fromHex("7fffffff") << lock
                                    << QStringLiteral("locPcLogLock: locPcLogLocked");
    QTest::newRow("22 0 unlocked") << quint16(22) << QByteArray::fromHex("00010101") << lock
                                   << QStringLiteral("locPcLogLock: locPcLogLockUnlocked");
    QTest::newRow("22 0x80 unlocked") << quint16(22) << QByteArray::fromHex("80") << lock
                                      << QStringLiteral("locPcLogLock: locPcLogLockUnlocked");
    QTest::newRow("22 0xFF unlocked") << quint16(22) << QByteArray::fromHex("ff") << lock
                                      << QStringLiteral("locPcLogLock: locPcLogLockUnlocked");
    // Event 23 also reads byte 15 signed: 0x46 is 70 and 0xff is -1; the ff bytes after it are
    // ignored.
    QTest::newRow("23 70") << quint16(23) << QByteArray::fromHex("46ffffff") << QStringLiteral("locPcLogLevelChange")
                           << QStringLiteral("locPcLogLevel: 70%");
    QTest::newRow("23 -1") << quint16(23) << QByteArray::fromHex("ff") << QStringLiteral("locPcLogLevelChange")
                           << QStringLiteral("locPcLogLevel: -1%");
    // Event 24 takes the low 16 bits little-endian, so ab 12 gives 0x12ab, printed as four
    // lower-case hex digits; 0f 00 gives 0x000f.
    QTest::newRow("24 low 16 bits, lower case") << quint16(24) << QByteArray::fromHex("ab123456")
                                                << QStringLiteral("locPcLogTableChange")
                                                << QStringLiteral("locPcLogTable: 0x12ab");
    QTest::newRow("24 zero-padded") << quint16(24) << QByteArray::fromHex("0f000000")
                                    << QStringLiteral("locPcLogTableChange") << QStringLiteral("locPcLogTable: 0x000f");
    // Event 34: byte 0 means off and 1 means on.
    QTest::newRow("34 off") << quint16(34) << QByteArray::fromHex("00") << QStringLiteral("locPcLogOwnConChange")
                            << QStringLiteral("locPcLogOwnConDeactivated");
    QTest::newRow("34 on") << quint16(34) << QByteArray::fromHex("01") << QStringLiteral("locPcLogOwnConChange")
                           << QStringLiteral("locPcLogOwnConActivated");
    // An unknown event puts "<event>: locUnkownCode" as the process and the whole 32-bit value as
    // unsigned decimal as the detail, so ffffffff gives 4294967295.
    QTest::newRow("99 value 5") << quint16(99) << QByteArray::fromHex("05000000")
                                << QStringLiteral("99: locUnkownCode") << QStringLiteral("5");
    QTest::newRow("unknown, value unsigned") << quint16(65535) << QByteArray::fromHex("ffffffff")
                                             << QStringLiteral("65535: locUnkownCode") << QStringLiteral("4294967295");
}

void TestMsgFaults::pcLogEntry()
{
    QFETCH(quint16, event);
    QFETCH(QByteArray, value);
    QFETCH(QString, process);
    QFETCH(QString, detail);

    PcpMessagePrevPcLogEntry message;
    const QVariantMap result =
        parseRead(message, frame(QByteArray::fromHex("4014010300 14"), pcLogPayload(1600000000, event, value)));
    QCOMPARE(result.value(QStringLiteral("PC_LOG_PREV")), QVariant(true));
    // Fixed order: time as uint, locRseError, process, detail.
    QCOMPARE(ResultMap::values(result, QStringLiteral("PcLog")),
             (QVariantList{uint(1600000000), QStringLiteral("locRseError"), process, detail}));
    // The group flag plus the four log values.
    QCOMPARE(result.size(), 5);
}

void TestMsgFaults::pcLogFailure()
{
    PcpMessageNewestPcLogEntry newest;
    const QByteArray payload = pcLogPayload(5, 22, QByteArray(1, 1));
    // The newest-entry message answers to its own header; the same payload under the previous
    // entry's header fails below.
    QCOMPARE(parseRead(newest, frame(QByteArray::fromHex("4013010300 14"), payload)).value(QStringLiteral("PC_LOG_NEWEST")),
             QVariant(true));
    const QByteArray bad[] = {
        frame(QByteArray::fromHex("4014010300 14"), payload), // the previous entry's command
        frame(QByteArray::fromHex("4013010300 14"), payload.left(19)),
        QByteArray(),
    };
    // A foreign command, 19 of the 20 announced bytes, or no reply at all each leave only the
    // flag, false.
    for (const QByteArray &reply : bad)
        QCOMPARE(parseRead(newest, reply), (QVariantMap{{QStringLiteral("PC_LOG_NEWEST"), false}}));
}

QTEST_MAIN(TestMsgFaults)
#include "tst_msgfaults.moc"
