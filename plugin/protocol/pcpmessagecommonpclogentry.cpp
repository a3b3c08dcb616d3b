#include "pcpmessagecommonpclogentry.h"

PcpMessageCommonPcLogEntry::PcpMessageCommonPcLogEntry(quint8 commandByte)
{
    classByte = 0x40;
    this->commandByte = commandByte;
    replyLen = 20;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("PcLog");
}

void PcpMessageCommonPcLogEntry::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(groupKey(), ok);
}

QByteArray PcpMessageCommonPcLogEntry::encode(const QVariantMap &)
{
    return {};
}
