#pragma once

#include "pcpmessage.h"

// "TIMEOUT": a group no frame can be built for (one read byte announced, none
// given), so a request for it always ends at once, not sent.
class PcpMessageTimeout : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageTimeout();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
