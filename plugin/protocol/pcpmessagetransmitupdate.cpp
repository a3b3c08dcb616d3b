#include "pcpmessagetransmitupdate.h"

const QString PcpMessageTransmitUpdate::GROUP_KEY = QStringLiteral("TRANSMIT_UPDATE");

PcpMessageTransmitUpdate::PcpMessageTransmitUpdate()
{
    classByte = 0x40;
    commandByte = 0x0E;
    replyLen = 130;
    readLen = 0;
    writeLen = 130;
    valueKeys << QStringLiteral("transmit");
}

QByteArray PcpMessageTransmitUpdate::encode(const QVariantMap &request)
{
    // The controller builds the whole payload: block index (high byte first)
    // and 128 image bytes.
    sentChunk = request.value(valueKeys.first()).toByteArray();
    return sentChunk;
}

void PcpMessageTransmitUpdate::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    // The device echoes the block; a block counts only when the echo matches.
    echoChunk = payload(reply).bytes(replyLen);
    out.insert(GROUP_KEY, ok && echoChunk == sentChunk);
}
