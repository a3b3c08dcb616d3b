#include "pcpmessagepowercontrol.h"

const QString PcpMessagePowercontrol::GROUP_KEY = QStringLiteral("POWERCONTROL");

PcpMessagePowercontrol::PcpMessagePowercontrol()
{
    classByte = 0x10;
    commandByte = 0x02;
    replyLen = 16;
    readLen = 0;
    writeLen = 16;
    valueKeys << QStringLiteral("PcSelector");
}

void PcpMessagePowercontrol::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
