#pragma once

#include "pcpmessage.h"

// "POWERCONTROLLEVEL": current maximum inverter power and feed-in limit in force.
class PcpMessagePowercontrolLevel : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePowercontrolLevel();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
