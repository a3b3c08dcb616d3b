/*
 * Drives the firmware-update and version messages directly, without a message table, checking the
 * exact bytes their requests carry and how each parses read replies and write acknowledgements.
 * The helpers build well-formed replies for a given message by copying its class and command
 * bytes, so a test can spoil one field at a time and see which deviation is refused. Each parse
 * follows a buildReadFrame or buildWriteFrame call on the same object, because the message checks
 * the reply against the kind of request it last built, and the transmit message also compares its
 * echo with the block it last sent.
 */
#include <QtTest>

#include "pcpmessagefinishupdate.h"
#include "pcpmessagefirmware.h"
#include "pcpmessageinitinternalupdate.h"
#include "pcpmessageinitupdate.h"
#include "pcpmessageinternalupdateability.h"
#include "pcpmessagepreupdatecheck.h"
#include "pcpmessagetransmitupdate.h"
#include "pcpmessagettversion.h"

namespace {

// Appends the checksum over header and payload; a reply without a correct one would be refused
// before its payload is looked at.
QByteArray frame(const QByteArray &header, const QByteArray &payload)
{
    QByteArray f = header + payload;
    f.append(char(PcpMessage::checksum(f)));
    return f;
}

// A read reply to m carrying payload.
QByteArray readReply(const PcpMessage &m, const QByteArray &payload)
{
    // Bytes 2 and 3 are 0x01 and 0x03, the marks of a read reply; bytes 4 and 5 give the payload
    // size high byte first, so a 130-byte payload announces 00 82.
    QByteArray header;
    header.append(char(m.classByte)).append(char(m.commandByte)).append(char(0x01)).append(char(0x03));
    header.append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF));
    return frame(header, payload);
}

// Turns a read reply into a write acknowledgement by setting byte 3 to 0x04.
QByteArray writeAck(const PcpMessage &m, const QByteArray &payload)
{
    QByteArray reply = readReply(m, payload);
    reply[3] = 0x04;
    // The changed byte invalidates the old checksum, so it is dropped and computed anew; otherwise
    // every acknowledgement would fail on its checksum instead of on the check under test.
    reply.chop(1);
    reply.append(char(PcpMessage::checksum(reply)));
    return reply;
}

// Block index, high byte first, then 128 image bytes.
QByteArray block(quint16 index, char fill)
{
    // Two index bytes plus 128 image bytes make 130, the TRANSMIT_UPDATE write length; index
    // 0x0102 yields 01 02 followed by the fill.
    QByteArray b;
    b.append(char(index >> 8));
    b.append(char(index & 0xFF));
    b.append(QByteArray(128, fill));
    return b;
}

QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    return QVariantMap(entries);
}

} // namespace

class TestMsgUpdate : public QObject
{
    Q_OBJECT
private slots:
    void requestFrames();
    void ackWithoutPayload();
    void preUpdate();
    void transmitEcho_data();
    void transmitEcho();
    void transmitWithoutBlock();
    void finishCode_data();
    void finishCode();
    void ability_data();
    void ability();
    void versions_data();
    void versions();
};

// The frames the update flows send, byte for byte.
void TestMsgUpdate::requestFrames()
{
    // Each expected frame ends in the byte sum of the bytes before it: 0x40 + 0x11 + 0x01 = 0x52.
    PcpMessagePreUpdateCheck pre;
    QCOMPARE(pre.buildReadFrame().toHex(' '), QByteArray("40 11 00 01 00 00 52"));

    // The init value itself is not sent: the write has a zero length field and no payload.
    PcpMessageInitUpdate init;
    QCOMPARE(init.buildWriteFrame(map({{"INIT_UPDATE", false}, {"init", true}})).toHex(' '),
             QByteArray("40 18 00 02 00 00 5a"));
    PcpMessageInitInternalUpdate initInternal;
    QCOMPARE(initInternal.buildWriteFrame(map({{"INIT_INTERNAL_UPDATE", false}, {"init_internal", true}})).toHex(' '),
             QByteArray("40 1a 00 02 00 00 5c"));

    // true goes out as 0xFF and false as 0x00, each as the single announced payload byte.
    PcpMessageFinishUpdate finish;
    QCOMPARE(finish.buildWriteFrame(map({{"FINISH_UPDATE", false}, {"finish", true}})).toHex(' '),
             QByteArray("40 0d 00 02 00 01 ff 4f"));
    QCOMPARE(finish.buildWriteFrame(map({{"FINISH_UPDATE", false}, {"finish", false}})).toHex(' '),
             QByteArray("40 0d 00 02 00 01 00 50"));
    // A backup-style text value converts like a bool; a missing value sends no byte.
    QCOMPARE(finish.encode(map({{"finish", QStringLiteral("true")}})), QByteArray(1, char(0xFF)));
    QCOMPARE(finish.encode(map({{"FINISH_UPDATE", false}})), QByteArray());
    // The length field keeps announcing one byte although none follows; the checksum 0x50 is 0x40
    // + 0x0D + 0x02 + 0x01.
    QCOMPARE(finish.buildWriteFrame(map({{"FINISH_UPDATE", false}, {"other", 1}})).toHex(' '),
             QByteArray("40 0d 00 02 00 01 50"));

    PcpMessageTransmitUpdate transmit;
    const QByteArray b = block(0x0102, char(0xA5));
    const QByteArray sent = transmit.buildWriteFrame(map({{"TRANSMIT_UPDATE", false}, {"transmit", b}}));
    // The block travels as given: six header bytes, the 130 block bytes, and the checksum at
    // offset 136.
    QCOMPARE(sent.left(6).toHex(' '), QByteArray("40 0e 00 02 00 82"));
    QCOMPARE(sent.mid(6, 130), b);
    QCOMPARE(quint8(sent.at(136)), PcpMessage::checksum(sent.left(136)));
    QCOMPARE(sent.size(), 137);
}

void TestMsgUpdate::ackWithoutPayload()
{
    PcpMessageInitUpdate init;
    // The write is built first so that the message expects an acknowledgement, byte 3 0x04, rather
    // than a read reply.
    init.buildWriteFrame(map({{"INIT_UPDATE", false}, {"init", true}}));
    // An acknowledgement without payload is enough; the result holds only the group flag.
    QCOMPARE(init.parseReply(writeAck(init, {})).toMap(), map({{"INIT_UPDATE", true}}));
    // An empty reply, as after a time-out, sets the flag false.
    QCOMPARE(init.parseReply(QByteArray()).toMap(), map({{"INIT_UPDATE", false}}));

    PcpMessageInitInternalUpdate initInternal;
    initInternal.buildWriteFrame(map({{"INIT_INTERNAL_UPDATE", false}, {"init_internal", true}}));
    QCOMPARE(initInternal.parseReply(writeAck(initInternal, {})).toMap(), map({{"INIT_INTERNAL_UPDATE", true}}));
    // The firmware init's acknowledgement does not answer the type-table init.
    QCOMPARE(initInternal.parseReply(writeAck(init, {})).toMap(), map({{"INIT_INTERNAL_UPDATE", false}}));
}

void TestMsgUpdate::preUpdate()
{
    PcpMessagePreUpdateCheck pre;
    pre.buildReadFrame();
    const QByteArray payload = QByteArray::fromHex("00ff0180 41424300 00000000 deadbeef");
    // A 16-byte payload, the group's reply length, comes back unchanged as a QByteArray under
    // pre_update.
    QCOMPARE(pre.parseReply(readReply(pre, payload)).toMap(), map({{"PRE_UPDATE", true}, {"pre_update", payload}}));
    // The caller learns of a failure by the missing value.
    QCOMPARE(pre.parseReply(QByteArray()).toMap(), map({{"PRE_UPDATE", false}}));
    // A 15-byte payload is refused although its length field agrees with it, so the payload must
    // reach the full reply length.
    QCOMPARE(pre.parseReply(readReply(pre, payload.left(15))).toMap(), map({{"PRE_UPDATE", false}}));
}

void TestMsgUpdate::transmitEcho_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acknowledged");

    PcpMessageTransmitUpdate m;
    const QByteArray b = block(7, 'x');
    // Each variant spoils one part of a correct echo: byte 129 is the last image byte, byte 1 the
    // low byte of the block index.
    QByteArray otherByte = b;
    otherByte[129] = 'y';
    QByteArray otherIndex = b;
    otherIndex[1] = 8;

    QTest::newRow("echo matches") << writeAck(m, b) << true;
    // Bytes after the checksum do not spoil the echo.
    QTest::newRow("echo matches, surplus bytes") << writeAck(m, b) + "more" << true;
    QTest::newRow("last image byte differs") << writeAck(m, otherByte) << false;
    QTest::newRow("block index differs") << writeAck(m, otherIndex) << false;
    // An echo of 129 bytes is too short to match the 130 sent.
    QTest::newRow("echo short") << writeAck(m, b.left(129)) << false;
    // The same bytes in a read reply are refused because the request was a write.
    QTest::newRow("echo in a read reply") << readReply(m, b) << false;
    QTest::newRow("time-out") << QByteArray() << false;
    QTest::newRow("header only") << writeAck(m, {}).left(6) << false;
}

void TestMsgUpdate::transmitEcho()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, acknowledged);

    PcpMessageTransmitUpdate m;
    const QByteArray b = block(7, 'x');
    // The block has to be sent first, since the echo is compared with sentChunk, the copy kept
    // from this write.
    m.buildWriteFrame(map({{"TRANSMIT_UPDATE", false}, {"transmit", b}}));
    QCOMPARE(m.sentChunk, b);
    QCOMPARE(m.parseReply(reply).toMap(), map({{"TRANSMIT_UPDATE", acknowledged}}));
    // echoChunk holds bytes 6 to 135 of every reply, whether or not it passes; for the short echo
    // these include its checksum byte, for an empty reply nothing.
    QCOMPARE(m.echoChunk, reply.mid(6, 130));
}

void TestMsgUpdate::transmitWithoutBlock()
{
    PcpMessageTransmitUpdate m;
    m.buildWriteFrame(map({{"TRANSMIT_UPDATE", false}, {"transmit", block(1, 'a')}}));
    // The first write leaves its block in sentChunk; the blockless request below still announces
    // 0x82 bytes, its checksum 0xD2 being 0x40 + 0x0E + 0x02 + 0x82.
    QVERIFY(!m.sentChunk.isEmpty());
    // A request without a block sends no payload and forgets the last block,
    // so its stale echo can no longer pass.
    QCOMPARE(m.buildWriteFrame(map({{"TRANSMIT_UPDATE", false}, {"other", 1}})).toHex(' '),
             QByteArray("40 0e 00 02 00 82 d2"));
    QVERIFY(m.sentChunk.isEmpty());
    QCOMPARE(m.parseReply(writeAck(m, block(1, 'a'))).toMap(), map({{"TRANSMIT_UPDATE", false}}));
}

void TestMsgUpdate::finishCode_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QVariantMap>("result");

    PcpMessageFinishUpdate m;
    // The single code byte is read signed and kept as int, so 0x00 to 0x03 give 0 to 3, 0xFF gives
    // -1 and 0x80 gives -128.
    QTest::newRow("passed") << writeAck(m, QByteArray(1, 0)) << map({{"FINISH_UPDATE", true}, {"finish", 0}});
    QTest::newRow("variant not allowed") << writeAck(m, QByteArray(1, 1)) << map({{"FINISH_UPDATE", true}, {"finish", 1}});
    QTest::newRow("checksum error") << writeAck(m, QByteArray(1, 2)) << map({{"FINISH_UPDATE", true}, {"finish", 2}});
    QTest::newRow("device time-out") << writeAck(m, QByteArray(1, 3)) << map({{"FINISH_UPDATE", true}, {"finish", 3}});
    QTest::newRow("0xFF is -1") << writeAck(m, QByteArray(1, char(0xFF))) << map({{"FINISH_UPDATE", true}, {"finish", -1}});
    QTest::newRow("0x80 is -128") << writeAck(m, QByteArray(1, char(0x80)))
                                  << map({{"FINISH_UPDATE", true}, {"finish", -128}});
    // An acknowledgement without the code byte sets the flag false and adds no finish value.
    QTest::newRow("no code byte") << writeAck(m, {}) << map({{"FINISH_UPDATE", false}});
    QTest::newRow("time-out") << QByteArray() << map({{"FINISH_UPDATE", false}});
}

void TestMsgUpdate::finishCode()
{
    QFETCH(QByteArray, reply);
    QFETCH(QVariantMap, result);

    PcpMessageFinishUpdate m;
    m.buildWriteFrame(map({{"FINISH_UPDATE", false}, {"finish", true}}));
    const QVariantMap decoded = m.parseReply(reply).toMap();
    QCOMPARE(decoded, result);
    // The type check makes sure the code is stored as int and not as another numeric type that the
    // map comparison could still accept as equal.
    if (decoded.contains(QStringLiteral("finish")))
        QCOMPARE(decoded.value(QStringLiteral("finish")).type(), QVariant::Int);
}

void TestMsgUpdate::ability_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("able");

    // As with the lock flags, only a first byte from 0x01 to 0x7F means able; the second byte is
    // ignored.
    QTest::newRow("0x01") << QByteArray::fromHex("0100") << true;
    QTest::newRow("0x7F") << QByteArray::fromHex("7f00") << true;
    QTest::newRow("0x00") << QByteArray::fromHex("00ff") << false;
    QTest::newRow("0x80") << QByteArray::fromHex("8001") << false;
    QTest::newRow("0xFF") << QByteArray::fromHex("ff01") << false;
}

void TestMsgUpdate::ability()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, able);

    PcpMessageInternalUpdateAbility m;
    m.buildReadFrame();
    QCOMPARE(m.parseReply(readReply(m, payload)).toMap(),
             map({{"INTERNAL_UPDATE_ABILITY", true}, {"InternalUpdateAbility", able}}));
}

void TestMsgUpdate::versions_data()
{
    QTest::addColumn<bool>("tti");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariant>("text"); // invalid: no value

    // A firmware version fills a 16-byte field; its text ends at the first zero byte and what
    // follows is ignored.
    QTest::newRow("firmware") << false << QByteArray("1.07.000153\0xyzw", 16) << QVariant(QStringLiteral("1.07.000153"));
    QTest::newRow("firmware fills its field") << false << QByteArray(16, 'F') << QVariant(QString(16, QLatin1Char('F')));
    // A zero first byte gives an empty but present text, so the group still succeeds.
    QTest::newRow("firmware empty") << false << QByteArray("\0abc", 4).leftJustified(16, 'z')
                                    << QVariant(QString(""));
    // Fifteen bytes are one short of the reply length: no value and a false group flag.
    QTest::newRow("firmware short reply") << false << QByteArray(15, 'F') << QVariant();

    // The type-table version needs 41 bytes; its text, too, ends at the first zero.
    QTest::newRow("type table") << true << QByteArray("TT 2.14 2023-01\0", 16).leftJustified(41, 'q')
                                << QVariant(QStringLiteral("TT 2.14 2023-01"));
    // Without a zero byte the text stops after 35 characters, leaving the last six bytes unread.
    QTest::newRow("type table stops after 35 bytes") << true << QByteArray(41, 'V') << QVariant(QString(35, QLatin1Char('V')));
    QTest::newRow("type table invalid despite later text")
        << true << QByteArray(1, '\0') + QByteArray(40, 'V') << QVariant(QStringLiteral("locTtiInvalid"));
    QTest::newRow("type table short reply") << true << QByteArray(40, 'V') << QVariant();
}

void TestMsgUpdate::versions()
{
    QFETCH(bool, tti);
    QFETCH(QByteArray, payload);
    QFETCH(QVariant, text);

    PcpMessageFirmware firmware;
    PcpMessageTTVersion ttVersion;
    // The cast gives both branches of the conditional one type, so either message is driven
    // through the same base reference.
    PcpMessage &m = tti ? static_cast<PcpMessage &>(ttVersion) : firmware;
    const QString groupKey = tti ? QStringLiteral("TTI_VERSION") : QStringLiteral("FIRMWARE_VERSION");
    const QString valueKey = tti ? QStringLiteral("TTIVersion") : QStringLiteral("NewVersion");

    m.buildReadFrame();
    const QVariantMap result = m.parseReply(readReply(m, payload)).toMap();
    // The group flag is true exactly when a text is expected, and only then is the value key
    // present.
    QVariantMap expected{{groupKey, text.isValid()}};
    if (text.isValid())
        expected.insert(valueKey, text);
    QCOMPARE(result, expected);
}

QTEST_GUILESS_MAIN(TestMsgUpdate)
#include "tst_msgupdate.moc"
