#include "pcpmessagepowercontrollock.h"

PcpMessagePowercontrolLock::PcpMessagePowercontrolLock(const QString &groupKey, const QString &valueKey)
    : instanceGroupKey(groupKey)
{
    classByte = 0x10;
    commandByte = 0x03;
    replyLen = 2;
    readLen = 0;
    writeLen = 0;
    valueKeys << valueKey;
}

void PcpMessagePowercontrolLock::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(instanceGroupKey, ok);
}
