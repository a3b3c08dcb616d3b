/*
 * Keeps a position counted from the payload start inside the received frame. Every read gets its
 * index from take() or bytes() and moves the position by the full width even when bytes are
 * missing, so later fields keep their offsets while failed() stays set.
 */
#include "payloadreader.h"

PayloadReader::PayloadReader(const QByteArray &frame, int start) : m_frame(frame), m_start(start) {}

void PayloadReader::seek(int payloadOffset)
{
    m_pos = payloadOffset;
}

void PayloadReader::skip(int count)
{
    m_pos += count;
}

int PayloadReader::remaining() const
{
    const qint64 left = qint64(m_frame.size()) - m_start - m_pos;
    return left > 0 ? int(left) : 0;
}

// The position moves before the check. Example: with 8 received bytes and start 6, u32le at offset
// 0 needs indices 6 to 9, fails, returns 0, and leaves the position at 4.
bool PayloadReader::take(int count, int *index)
{
    *index = m_start + m_pos;
    m_pos += count;
    if (count < 0 || *index < 0 || qint64(*index) + count > m_frame.size()) {
        m_failed = true;
        return false;
    }
    return true;
}

quint8 PayloadReader::u8()
{
    int i;
    return take(1, &i) ? quint8(m_frame.at(i)) : 0;
}

qint8 PayloadReader::i8()
{
    return qint8(u8());
}

quint16 PayloadReader::u16le()
{
    int i;
    if (!take(2, &i))
        return 0;
    return quint16(quint8(m_frame.at(i)) | quint8(m_frame.at(i + 1)) << 8);
}

quint16 PayloadReader::u16be()
{
    int i;
    if (!take(2, &i))
        return 0;
    return quint16(quint8(m_frame.at(i)) << 8 | quint8(m_frame.at(i + 1)));
}

quint32 PayloadReader::u32le()
{
    int i;
    if (!take(4, &i))
        return 0;
    quint32 v = 0;
    // Walks from the highest byte down, so bytes 01 02 03 04 give 0x04030201.
    for (int k = 3; k >= 0; --k)
        v = v << 8 | quint8(m_frame.at(i + k));
    return v;
}

bool PayloadReader::flag()
{
    return i8() > 0;
}

QString PayloadReader::text(int width)
{
    const QByteArray field = bytes(width);
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

QByteArray PayloadReader::bytes(int count)
{
    if (count <= 0)
        return {};
    const int from = m_start + m_pos;
    m_pos += count;
    if (from < 0 || from >= m_frame.size()) {
        m_failed = true;
        return {};
    }
    // A field cut short still hands back what arrived, and only failed() tells that it is
    // incomplete.
    if (qint64(from) + count > m_frame.size())
        m_failed = true;
    return m_frame.mid(from, count);
}
