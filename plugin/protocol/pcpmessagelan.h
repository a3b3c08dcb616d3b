#pragma once

#include "pcpmessage.h"

// "NETWORK_LAN": the wired LAN settings. Read and written.
class PcpMessageLan : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageLan();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
