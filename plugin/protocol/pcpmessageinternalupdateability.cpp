/*
 * Reads whether the device can take a type table. The reply has two payload bytes, and only the
 * first is turned into the boolean result under the single value key.
 */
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

void PcpMessageInternalUpdateAbility::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (ok)
        out.insert(valueKeys.first(), payload(reply).flag()); // byte 1 is not read
}
