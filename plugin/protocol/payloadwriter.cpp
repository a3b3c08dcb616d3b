/*
 * Appends each value to a byte array that may start pre-filled, writing multi-byte values one u8()
 * at a time in the chosen byte order. setU8() only overwrites existing bytes and never grows the
 * payload.
 */
#include "payloadwriter.h"

PayloadWriter::PayloadWriter(int size, quint8 fill) : m_data(qMax(size, 0), char(fill)) {}

void PayloadWriter::u8(quint8 v)
{
    m_data.append(char(v));
}

void PayloadWriter::flag(bool v)
{
    u8(v ? 0x01 : 0x00);
}

void PayloadWriter::u16le(quint16 v)
{
    u8(quint8(v));
    u8(quint8(v >> 8));
}

void PayloadWriter::u16be(quint16 v)
{
    u8(quint8(v >> 8));
    u8(quint8(v));
}

void PayloadWriter::u32le(quint32 v)
{
    for (int k = 0; k < 4; ++k)
        u8(quint8(v >> (8 * k)));
}

void PayloadWriter::fixed(const QByteArray &bytes, int width)
{
    if (width <= 0)
        return;
    QByteArray field = bytes.left(width);
    // Example: a 6-byte source at width 4 keeps its first 4 bytes, and "AB" at width 4 gets two
    // zero bytes.
    field.append(QByteArray(width - field.size(), '\0'));
    m_data.append(field);
}

void PayloadWriter::append(const QByteArray &bytes)
{
    m_data.append(bytes);
}

void PayloadWriter::setU8(int offset, quint8 v)
{
    if (offset >= 0 && offset < m_data.size())
        m_data[offset] = char(v);
}
