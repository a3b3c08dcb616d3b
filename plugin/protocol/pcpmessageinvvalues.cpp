#include "pcpmessageinvvalues.h"

const QString PcpMessageInvValues::GROUP_KEY = QStringLiteral("INV_VALUES");

PcpMessageInvValues::PcpMessageInvValues()
{
    classByte = 0x20;
    commandByte = 0x01;
    replyLen = 27;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("InverterAc") << QStringLiteral("InverterEnergy") << QStringLiteral("TotalAc") << QStringLiteral("TotalEnergy");
}

void PcpMessageInvValues::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
