#pragma once

#include <QByteArray>
#include <QString>

// Reads the payload of a received frame without ever running past the bytes
// that arrived. A read beyond the end yields zero (a text is cut short) and
// sets failed(), which stays set.
class PayloadReader
{
public:
    // start: index of payload byte 0 in frame.
    explicit PayloadReader(const QByteArray &frame, int start = 6);

    // Position as a payload offset.
    void seek(int payloadOffset);
    void skip(int count);
    int pos() const { return m_pos; }
    // Payload bytes left from the position to the end of what was received.
    int remaining() const;
    bool failed() const { return m_failed; }

    quint8 u8();
    qint8 i8();
    quint16 u16le();
    quint16 u16be();
    quint32 u32le();
    // A flag byte: true when the byte, as a signed 8-bit number, is above 0.
    bool flag();
    // Latin-1 text of a field of width bytes: up to the first zero byte, the
    // end of the field or the end of the received bytes, whichever comes first.
    // The position moves on by the whole width.
    QString text(int width);
    // Up to count bytes, fewer where the received bytes end.
    QByteArray bytes(int count);

private:
    bool take(int count, int *index);

    QByteArray m_frame;
    int m_start;
    int m_pos = 0;
    bool m_failed = false;
};
