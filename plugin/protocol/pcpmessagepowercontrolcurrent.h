#pragma once

#include "pcpmessage.h"

// "POWERCONTROL_CUR": the current maximum grid feed-in in percent.
class PcpMessagePowercontrolCurrent : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePowercontrolCurrent();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
