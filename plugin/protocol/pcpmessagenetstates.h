#pragma once

#include "pcpmessage.h"

// "NETWORK_STATES": the four connection states and whether the network test runs.
class PcpMessageNetStates : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    PcpMessageNetStates();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
