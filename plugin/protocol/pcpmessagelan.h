#pragma once

#include "pcpmessage.h"

// "NETWORK_LAN": the wired LAN settings. Read and written.
class PcpMessageLan : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageLan();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;

    // The LAN and WLAN layout: five addresses from payload byte 1, the DHCP
    // flag in byte 21. keys are in value-key order (DHCP first).
    static void decodeSettings(QVariantMap &out, PayloadReader in, const QStringList &keys);
    // Four address bytes as "192.168.001.010".
    static QString addressText(PayloadReader &in);
};
