#include "pcpmessagewlan.h"

const QString PcpMessageWlan::GROUP_KEY = QStringLiteral("NETWORK_WLAN");

PcpMessageWlan::PcpMessageWlan()
{
    classByte = 0x82;
    commandByte = 0x01;
    replyLen = 22;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("WLanDHCP") << QStringLiteral("WLanIPAddr") << QStringLiteral("WLanSubnet") << QStringLiteral("WLanGateway") << QStringLiteral("WLanPriDns") << QStringLiteral("WLanSecDns");
}

void PcpMessageWlan::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
