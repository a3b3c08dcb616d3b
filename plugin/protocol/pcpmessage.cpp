/*
 * Base of the device messages: it builds read and write frames from a six-byte header, a payload
 * and an additive checksum byte, and checks and decodes replies. Building a frame records whether
 * it was a read, and isValidReply() uses that to expect a read reply or a write acknowledgement,
 * so the frame must be built before its reply is parsed. Subclasses give the payload through
 * encode() and canEncode() and fill the result through decode().
 */
#include "pcpmessage.h"

#include <QDebug>

PcpMessage::PcpMessage(QObject *parent) : QObject(parent) {}

// With no override, a write carries no payload, though its header still announces writeLen.
QByteArray PcpMessage::encode(const QVariantMap &)
{
    return {};
}

bool PcpMessage::canEncode(const QVariantMap &) const
{
    return true;
}

// The sum of all bytes modulo 256: 0xF0 plus 0x20 gives 0x10.
quint8 PcpMessage::checksum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    return sum;
}

// The third byte is zero where replies carry ReplyMarker, and the length goes high byte first, so
// 300 becomes 0x01 0x2C.
QByteArray PcpMessage::header(quint8 operation, quint16 length) const
{
    QByteArray frame;
    frame.append(char(classByte));
    frame.append(char(commandByte));
    frame.append('\0');
    frame.append(char(operation));
    frame.append(char(length >> 8));
    frame.append(char(length & 0xFF));
    return frame;
}

QByteArray PcpMessage::buildReadFrame()
{
    // Set before the length check: even a frame refused for readArgs not matching readLen makes
    // the next reply be checked as a read reply.
    isRead = true;
    if (readArgs.size() != readLen)
        return {};
    QByteArray frame = header(OpRead, readLen) + readArgs;
    frame.append(char(checksum(frame)));
    return frame;
}

QByteArray PcpMessage::buildWriteFrame(const QVariantMap &request)
{
    isRead = false;
    // A request of fewer than two entries, or one that canEncode() rejects, yields an empty frame
    // and is not sent.
    if (request.size() < 2 || (writeLen != 0 && !canEncode(request)))
        return {};
    // The length field announces writeLen even when encode gives fewer bytes.
    QByteArray frame = header(OpWrite, writeLen);
    if (writeLen != 0) {
        const QByteArray payload = encode(request);
        // Bytes beyond the announced length would run into the device's
        // next frame: such a write is not sent at all.
        if (payload.size() > writeLen)
            return {};
        frame.append(payload);
    }
    frame.append(char(checksum(frame)));
    return frame;
}

quint8 PcpMessage::replyFrameSize() const
{
    return quint8(replyLen + FrameOverheadBytes);
}

bool PcpMessage::hasReplyHeader(const QByteArray &reply, quint8 operation) const
{
    // Needs four bytes at least; length and checksum are left to isValidReply().
    return reply.size() > 3 && quint8(reply.at(0)) == classByte && quint8(reply.at(1)) == commandByte
        && quint8(reply.at(2)) == ReplyMarker && quint8(reply.at(3)) == operation;
}

bool PcpMessage::isReadReply(const QByteArray &reply) const
{
    return hasReplyHeader(reply, OpReadReply);
}

bool PcpMessage::isWriteAck(const QByteArray &reply) const
{
    return hasReplyHeader(reply, OpWriteAck);
}

bool PcpMessage::hasKey(const QString &valueKey) const
{
    return valueKeys.contains(valueKey);
}

bool PcpMessage::groupFlag(const QVariantMap &result) const
{
    // Decoders write the group key and value keys only, so the one entry that
    // is not a value key is the group flag.
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        // Returns the value of the first such entry in key order; with none, the flag is false.
        if (!valueKeys.contains(it.key()))
            return it.value().toBool();
    }
    return false;
}

int PcpMessage::announcedLength(const QByteArray &frame)
{
    // Reads bytes 4 and 5 with no size check, so callers must pass at least six bytes;
    // isValidReply() calls it only after its own size check.
    return quint8(frame.at(4)) << 8 | quint8(frame.at(5));
}

bool PcpMessage::isValidReply(const QByteArray &reply) const
{
    if (!(isRead ? isReadReply(reply) : isWriteAck(reply)))
        return false;
    // A reply that stops short of the group's length has no payload to decode.
    const int frameSize = int(replyLen) + FrameOverheadBytes;
    // A reply longer than frameSize passes here; only its first frameSize bytes count.
    if (reply.size() < frameSize)
        return false;
    // A frame of another length is not this group's reply, whatever its
    // checksum; one flipped bit must not become a value.
    return announcedLength(reply) == replyLen && checksum(reply.left(frameSize - 1)) == quint8(reply.at(frameSize - 1));
}

QVariant PcpMessage::parseReply(const QByteArray &reply)
{
    QVariantMap result;
    const bool ok = isValidReply(reply);
    // decode() runs on every reply, including one that failed the checks, with ok telling it
    // which.
    decode(result, reply, ok);

    // Only logs bytes 6 and 7 when the group flag is false; the result goes back unchanged.
    if (!groupFlag(result) && reply.size() >= 8) {
        const quint8 e = quint8(reply.at(6));
        const quint8 c = quint8(reply.at(7));
        if (e != 0x00 && c != 0x00 && c != 0xFF && e != 0x0F)
            qDebug("PcpMessage Übermittlungsfehler %x %x", e, c);
    }
    return result;
}

namespace {

// Event codes 1 to 35 of the fault memory; the power-control log uses the
// same numbers for the same events.
const char *const eventTexts[] = {
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgDayLong"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgNightLong"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgPartialFailure"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgTotalFailure"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgLowPower0"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgLowPower1"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgShadow"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterError1"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterError2"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterError3"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterComFail1"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterComFail2"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterComFail3"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterInvalid1"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterInvalid2"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterInvalid3"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterUnknownType1"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterUnknownType2"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterUnknownType3"),
    QT_TRANSLATE_NOOP("PcpMessage", "locRseMissingLink"),
    QT_TRANSLATE_NOOP("PcpMessage", "locRseUnknownSignal"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPowercontrolLockChange"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPowercontrolLevelChange"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPowercontrolTableChange"),
    QT_TRANSLATE_NOOP("PcpMessage", "locAlgPowerLimit"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPortalComUnreachable"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPortalComJson"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterUnknownType"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterTypeTable"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPortalComUnregistered"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterStatus1"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterStatus2"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInverterStatus3"),
    QT_TRANSLATE_NOOP("PcpMessage", "locPowercontrolOwnConChange"),
    QT_TRANSLATE_NOOP("PcpMessage", "locInstalledPowerLimit"),
};
constexpr quint16 NoEvent = 0xFFFF;

} // namespace

bool PcpMessage::errorCodeText(quint16 eventCode, QString &text) const
{
    if (eventCode == NoEvent)
        return false;
    // The range follows the table size, so a new entry at its end extends the valid codes.
    const int count = int(sizeof(eventTexts) / sizeof(eventTexts[0]));
    // Code 1 gives the first text and code 35 the last; code 0 and codes above the table get the
    // unknown-code text, and only NoEvent returns false.
    if (eventCode >= 1 && eventCode <= count)
        text = tr(eventTexts[eventCode - 1]);
    else
        text = tr("locUnkownCode");
    return true;
}
