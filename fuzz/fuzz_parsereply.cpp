// libFuzzer target: random replies of any length for every message group.
//
// Input: byte 0 picks the group, byte 1 picks how its last frame was built
// (bit 0: write instead of read), whether the reply gets the group's valid
// header (bit 1) and whether it is padded with zeros to the group's length
// (bit 2), so that the decoders, not only the header check, are hit. The rest
// is the reply.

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quietMessages);
    static QCoreApplication app(*argc, *argv);
    static VendorDataManager registry;
    messages = new QList<PcpMessageTable::Entry>(PcpMessageTable::create(&registry));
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

    if (write)
        message->buildWriteFrame({{entry.first, false}, {QStringLiteral("fuzz"), true}});
    else
        message->buildReadFrame();
    if (data[1] & 0x04)
        reply.append(QByteArray(qMax(0, int(message->replyFrameSize()) - reply.size()), '\0'));
    if ((data[1] & 0x02) && reply.size() >= 4) {
        reply[0] = char(message->classByte);
        reply[1] = char(message->commandByte);
        reply[2] = char(PcpMessage::ReplyMarker);
        reply[3] = char(write ? PcpMessage::OpWriteAck : PcpMessage::OpReadReply);
    }

    const QVariantMap result = message->parseReply(reply).toMap();
    // Every outcome names the group, and nothing but the group and its value keys.
    if (!result.contains(entry.first))
        __builtin_trap();
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (it.key() != entry.first && !message->hasKey(it.key()))
            __builtin_trap();
    }
    return 0;
}
