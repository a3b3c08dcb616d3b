#pragma once

#include "pcpmessage.h"

// "NETWORK_WLAN": the wireless LAN settings. Read only.
class PcpMessageWlan : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageWlan();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
