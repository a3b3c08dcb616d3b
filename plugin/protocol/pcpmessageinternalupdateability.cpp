#include "pcpmessageinternalupdateability.h"

const QString PcpMessageInternalUpdateAbility::GROUP_KEY = QStringLiteral("INTERNAL_UPDATE_ABILITY");

PcpMessageInternalUpdateAbility::PcpMessageInternalUpdateAbility()
{
    classByte = 0x40;
    commandByte = 0x19;
    replyLen = 2;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("InternalUpdateAbility");
}

void PcpMessageInternalUpdateAbility::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
