/*
 * Removes one inverter with a one-byte write. Each instance is bound at construction to a group
 * key and an inverter number.
 */
#include "pcpmessageremoveinv.h"

PcpMessageRemoveInv::PcpMessageRemoveInv(const QString &groupKey, quint8 inverterNumber)
    : instanceGroupKey(groupKey), inverterNumber(inverterNumber)
{
    classByte = 0x20;
    commandByte = 0x03;
    replyLen = 0;
    readLen = 0;
    writeLen = 1;
    // Inverter 2 gets the value key "Inv2Delete".
    valueKeys << QStringLiteral("Inv%1Delete").arg(inverterNumber);
}

void PcpMessageRemoveInv::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The reply has no payload (replyLen 0), so only success or failure is recorded.
    out.insert(instanceGroupKey, ok);
}

QByteArray PcpMessageRemoveInv::encode(const QVariantMap &)
{
    // The group names the inverter; the request's value plays no part.
    return QByteArray(1, char(inverterNumber));
}
