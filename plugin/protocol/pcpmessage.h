#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "payloadreader.h"
#include "payloadwriter.h"

// One device message group: its protocol constants, the request frames and
// the turning of a reply into a result map. Subclasses set the constants in
// their constructor and decode (and, when writable, encode) the payload.
class PcpMessage : public QObject
{
    Q_OBJECT
public:
    explicit PcpMessage(QObject *parent = nullptr);

    quint8 classByte = 0;     // frame byte 0
    quint8 commandByte = 0;   // frame byte 1
    quint16 replyLen = 0;     // payload bytes of a reply or write acknowledgement
    quint16 readLen = 0;      // payload bytes (and length field) of a read
    quint16 writeLen = 0;     // length field of a write
    QByteArray readArgs;      // payload of a read; exactly readLen bytes
    quint8 payloadOffset = 6; // first payload byte in requests and replies
    bool isRead = false;      // the last frame built was a read
    QStringList valueKeys;

    static constexpr quint8 OpRead = 0x01;
    static constexpr quint8 OpWrite = 0x02;
    static constexpr quint8 ReplyMarker = 0x01; // byte 2 of every reply
    static constexpr quint8 OpReadReply = 0x03;
    static constexpr quint8 OpWriteAck = 0x04;
    static constexpr int HeaderBytes = 6;
    static constexpr int FrameOverheadBytes = 7; // header and checksum

    // The outcome of one reply: the group flag ok under the group key and,
    // when ok, the decoded values. reply is the whole frame as received.
    virtual void decode(QVariantMap &out, const QByteArray &reply, bool ok) = 0;
    // The write payload for a request map. The base writes nothing.
    virtual QByteArray encode(const QVariantMap &request);
    // Whether request carries what encode needs to write at all; a request
    // it refuses gets no frame and so fails like one that was never answered.
    virtual bool canEncode(const QVariantMap &request) const;

    // Empty when readArgs does not hold exactly readLen bytes.
    QByteArray buildReadFrame();
    // Empty for a request of fewer than two entries, one encode refuses, or
    // one whose payload would exceed writeLen.
    QByteArray buildWriteFrame(const QVariantMap &request);
    // Bytes the link waits for: replyLen + 7, modulo 256.
    quint8 replyFrameSize() const;
    bool isReadReply(const QByteArray &reply) const;
    bool isWriteAck(const QByteArray &reply) const;
    // Whether reply starts with a whole reply frame to the last frame built:
    // the header of that operation, the length field replyLen, the payload
    // and a checksum that matches. Bytes after the frame are not looked at.
    bool isValidReply(const QByteArray &reply) const;
    bool hasKey(const QString &valueKey) const;
    QVariant parseReply(const QByteArray &reply);
    // Text of a fault-memory event code (context "PcpMessage"); false for
    // 0xFFFF, which means no event and leaves text as it was.
    bool errorCodeText(quint16 eventCode, QString &text) const;

    // 8-bit sum of all bytes, carries dropped.
    static quint8 checksum(const QByteArray &bytes);
    // The payload length a frame's header announces; the frame must hold at
    // least the header.
    static int announcedLength(const QByteArray &frame);

protected:
    // A bounded reader over the payload of a received frame.
    PayloadReader payload(const QByteArray &reply) const { return PayloadReader(reply, payloadOffset); }

private:
    QByteArray header(quint8 operation, quint16 length) const;
    bool hasReplyHeader(const QByteArray &reply, quint8 operation) const;
    bool groupFlag(const QVariantMap &result) const;
};
