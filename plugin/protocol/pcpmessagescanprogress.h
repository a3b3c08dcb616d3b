#pragma once

#include "pcpmessage.h"

// "SCANP": progress of the inverter search.
class PcpMessageScanProgress : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageScanProgress();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
