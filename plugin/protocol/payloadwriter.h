#pragma once

#include <QByteArray>

// Builds a write payload: fixed-order integers, flag bytes and fixed-width
// texts, appended in turn or placed at a payload offset.
class PayloadWriter
{
public:
    // A payload that starts as size bytes of fill.
    explicit PayloadWriter(int size = 0, quint8 fill = 0);

    void u8(quint8 v);
    // 0x01 for true, 0x00 for false.
    void flag(bool v);
    void u16le(quint16 v);
    void u16be(quint16 v);
    void u32le(quint32 v);
    // Cut to width bytes or padded with zero bytes up to width.
    void fixed(const QByteArray &bytes, int width);
    void append(const QByteArray &bytes);
    // Overwrites the byte at a payload offset inside the payload.
    void setU8(int offset, quint8 v);

    const QByteArray &data() const { return m_data; }
    int size() const { return m_data.size(); }

private:
    QByteArray m_data;
};
