#include "pcpmessagecaterror.h"

PcpMessageCatError::PcpMessageCatError(const QString &groupKey, int category)
    : instanceGroupKey(groupKey), category(quint8(category))
{
    classByte = 0x40;
    commandByte = 0x12;
    replyLen = 1;
    readLen = 1;
    writeLen = 0;
    readArgs = QByteArray(1, char(this->category));
    valueKeys << QStringLiteral("ErrorCategory%1").arg(category);
}

void PcpMessageCatError::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(instanceGroupKey, ok);
}
