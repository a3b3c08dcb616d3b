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

void PcpMessageTransmitUpdate::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
