/*
 * Reads the lock flag from payload byte 0 under whatever group and value key the instance was
 * built with, so several instances can share one command.
 */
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

void PcpMessagePowercontrolLock::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    // There is no static group key; each instance reports under its own.
    out.insert(instanceGroupKey, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    out.insert(valueKeys.at(0), in.flag());
}
