#include "pcpmessagelan.h"

const QString PcpMessageLan::GROUP_KEY = QStringLiteral("NETWORK_LAN");

PcpMessageLan::PcpMessageLan()
{
    classByte = 0x81;
    commandByte = 0x01;
    replyLen = 22;
    readLen = 0;
    writeLen = 22;
    valueKeys << QStringLiteral("LanDHCP") << QStringLiteral("LanIPAddr") << QStringLiteral("LanSubnet") << QStringLiteral("LanGateway") << QStringLiteral("LanPriDns") << QStringLiteral("LanSecDns");
}

void PcpMessageLan::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
