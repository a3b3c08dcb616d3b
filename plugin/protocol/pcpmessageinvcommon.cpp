#include "pcpmessageinvcommon.h"

PcpMessageInvCommon::PcpMessageInvCommon(const QString &groupKey, const QString &prefix, quint8 inverterNumber)
    : instanceGroupKey(groupKey)
{
    classByte = 0x20;
    commandByte = 0x04;
    replyLen = 82;
    readLen = 1;
    writeLen = 0;
    readArgs = QByteArray(1, char(inverterNumber - 1));
    const QString stem = prefix + QString::number(inverterNumber);
    valueKeys << stem + QStringLiteral("Something") << stem + QStringLiteral("Serial") << stem + QStringLiteral("Addr");
}

void PcpMessageInvCommon::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(instanceGroupKey, ok);
}
