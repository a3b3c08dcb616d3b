// libFuzzer target: random write requests for every message group.
//
// Input: byte 0 picks the group; then entries follow, each a key byte (its
// value keys, the group key or a stranger) and a type byte (bool, number,
// text, bytes, list of up to 15 elements, invalid), the rest of the value
// drawn from the bytes that follow. Checked: no crash, no frame whose payload
// is longer than the announced write length, and every frame announces that
// length and carries what encode gives.

#include <QCoreApplication>
#include <QList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

#include "pcpmessage.h"
#include "pcpmessagetable.h"
#include "vendordatamanager.h"

namespace {

QList<PcpMessageTable::Entry> *messages = nullptr;

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    quint32 u32()
    {
        quint32 v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 8 | byte();
        return v;
    }
    QByteArray bytes()
    {
        const int n = byte() % 80;
        QByteArray b;
        for (int i = 0; i < n && !atEnd(); ++i)
            b.append(char(byte()));
        return b;
    }

    QVariant value(int depth = 0)
    {
        switch (byte() % 9) {
        case 0:
            return bool(byte() & 1);
        case 1:
            return int(u32());
        case 2:
            return uint(u32());
        case 3:
            return QString::fromLatin1(bytes());
        case 4:
            return QString::fromUtf8(bytes());
        case 5:
            return bytes();
        case 6: {
            if (depth > 1)
                return QVariant();
            QVariantList list;
            const int n = byte() % 16;
            for (int i = 0; i < n; ++i)
                list << value(depth + 1);
            return list;
        }
        case 7:
            return double(int(u32())) / 7.0;
        default:
            return QVariant();
        }
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quietMessages);
    static QCoreApplication app(*argc, *argv);
    // Kept to the end like the messages that use it: as a static it would go
    // after Qt's list of database connections, which it leaves.
    auto *registry = new VendorDataManager;
    messages = new QList<PcpMessageTable::Entry>(PcpMessageTable::create(registry));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    const PcpMessageTable::Entry &entry = messages->at(in.byte() % messages->size());
    PcpMessage *message = entry.second;

    QVariantMap request{{entry.first, false}};
    const QStringList &keys = message->valueKeys;
    while (!in.atEnd()) {
        const uint8_t pick = in.byte();
        QString key;
        if (pick < 0xF0 && !keys.isEmpty())
            key = keys.at(pick % keys.size());
        else if (pick < 0xF8)
            key = entry.first;
        else
            key = QStringLiteral("Stranger%1").arg(pick & 0x07);
        request.insert(key, in.value());
    }

    const QByteArray frame = message->buildWriteFrame(request);
    if (frame.isEmpty())
        return 0;
    const int announced = quint8(frame.at(4)) << 8 | quint8(frame.at(5));
    if (announced != message->writeLen || frame.size() > 7 + message->writeLen)
        __builtin_trap();
    // The payload sent is what encode gives (none for a write length of 0).
    if (frame.mid(6, frame.size() - 7) != (message->writeLen ? message->encode(request) : QByteArray()))
        __builtin_trap();
    if (PcpMessage::checksum(frame.left(frame.size() - 1)) != quint8(frame.back()))
        __builtin_trap();
    return 0;
}
