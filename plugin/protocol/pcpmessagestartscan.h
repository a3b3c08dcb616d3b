#pragma once

#include "pcpmessage.h"

// "STARTSCAN": starts an inverter search; no payload either way.
class PcpMessageStartScan : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageStartScan();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
