// libFuzzer target: random replies of any length for every message group.
//
// Input: byte 0 picks the group, byte 1 picks how its last frame was built
// (bit 0: write instead of read) and whether the reply gets the group's valid
// header (bit 1), so that the decoders, not only the header check, are hit.
// A write carries the group's first value key: with bit 2 its value is the
// reply's own payload, so that an echo (an update block) can match; without,
// bit 3 as a bool. With bit 4 the reply is padded with zeros to the group's
// length. The rest is the reply.

#include <QCoreApplication>
#include <QList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

#include "pcpmessage.h"
#include "pcpmessagetable.h"
#include "resultmap.h"
#include "vendordatamanager.h"

namespace {

QList<PcpMessageTable::Entry> *messages = nullptr;

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// The shape of a log entry's values: the time, then texts (the fault memory
// adds the read flag second); count: the number the decoder may give.
bool entryShapeOk(const QVariantMap &result, const QString &valueKey, int fewest, int most, bool readFlag)
{
    if (!result.contains(valueKey))
        return true;
    const QVariantList values = ResultMap::values(result, valueKey);
    if (values.size() < fewest || values.size() > most || values.first().type() != QVariant::UInt)
        return false;
    for (int i = 1; i < values.size(); ++i) {
        const QVariant::Type expected = readFlag && i == 1 ? QVariant::Bool : QVariant::String;
        if (values.at(i).type() != expected)
            return false;
    }
    return true;
}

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
    if (size < 2)
        return 0;
    const PcpMessageTable::Entry &entry = messages->at(data[0] % messages->size());
    PcpMessage *message = entry.second;
    const bool write = data[1] & 0x01;
    QByteArray reply(reinterpret_cast<const char *>(data + 2), int(size - 2));

    if (write) {
        const QString valueKey = message->valueKeys.value(0, QStringLiteral("fuzz"));
        const QVariant value = (data[1] & 0x04) ? QVariant(reply.mid(message->payloadOffset, message->writeLen))
                                                : QVariant(bool(data[1] & 0x08));
        message->buildWriteFrame({{entry.first, false}, {valueKey, value}});
    } else
        message->buildReadFrame();
    if (data[1] & 0x10)
        reply.append(QByteArray(qMax(0, int(message->replyFrameSize()) - reply.size()), '\0'));
    if ((data[1] & 0x02) && reply.size() >= 4) {
        reply[0] = char(message->classByte);
        reply[1] = char(message->commandByte);
        reply[2] = char(PcpMessage::ReplyMarker);
        reply[3] = char(write ? PcpMessage::OpWriteAck : PcpMessage::OpReadReply);
    }

    const QVariantMap result = message->parseReply(reply).toMap();
    // Every outcome names the group and nothing but the group and its value
    // keys; a failed one nothing else.
    if (!result.contains(entry.first))
        __builtin_trap();
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (it.key() != entry.first && !message->hasKey(it.key()))
            __builtin_trap();
    }
    if (!result.value(entry.first).toBool() && result.size() != 1)
        __builtin_trap();
    if (!entryShapeOk(result, QStringLiteral("Error"), 3, 5, true)
        || !entryShapeOk(result, QStringLiteral("PcLog"), 4, 4, false))
        __builtin_trap();
    return 0;
}
