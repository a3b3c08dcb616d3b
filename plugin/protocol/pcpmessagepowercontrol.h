#pragma once

#include "pcpmessage.h"

// "POWERCONTROL": receiver variant and feed-in level for each receiver signal.
class PcpMessagePowercontrol : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePowercontrol();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
    bool canEncode(const QVariantMap &request) const override;
};
