#pragma once

#include "pcpmessage.h"

// "POWERCONTROL": receiver variant and feed-in level for each receiver signal.
class PcpMessagePowercontrol : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePowercontrol();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
