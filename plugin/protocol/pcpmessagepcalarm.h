#pragma once

#include "pcpmessage.h"

// "POWERCONTROL_ALARM": alert on loss of the receiver signal.
class PcpMessagePcAlarm : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePcAlarm();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
};
