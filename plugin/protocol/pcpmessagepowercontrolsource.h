#pragma once

#include "pcpmessage.h"

// "POWERCONTROLSOURCE": a second receiver-settings block that no value key leads to.
class PcpMessagePowerControlSource : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePowerControlSource();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
};
