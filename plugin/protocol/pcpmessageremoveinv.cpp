#include "pcpmessageremoveinv.h"

PcpMessageRemoveInv::PcpMessageRemoveInv(const QString &groupKey, quint8 inverterNumber)
    : instanceGroupKey(groupKey), inverterNumber(inverterNumber)
{
    classByte = 0x20;
    commandByte = 0x03;
    replyLen = 0;
    readLen = 0;
    writeLen = 1;
    valueKeys << QStringLiteral("Inv%1Delete").arg(inverterNumber);
}

void PcpMessageRemoveInv::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(instanceGroupKey, ok);
}
