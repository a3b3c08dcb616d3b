/*
 * Defines the NETWORK_WLAN read, a 22-byte reply whose payload PcpMessageLan::decodeSettings
 * splits into the six WLan values under this message's keys.
 */
#include "pcpmessagewlan.h"

#include "pcpmessagelan.h"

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

void PcpMessageWlan::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    // Only a successful reply is parsed; otherwise the map holds only the false group flag.
    if (ok)
        PcpMessageLan::decodeSettings(out, payload(reply), valueKeys);
}
