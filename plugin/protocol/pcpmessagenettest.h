#pragma once

#include "pcpmessage.h"

// "NET_TEST_START": starts the network test; no payload either way.
class PcpMessageNetTest : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageNetTest();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
