#pragma once

#include "pcpmessage.h"

// "ACKN_ERRORS": marks every fault-memory entry as read.
class PcpMessageAcknErrors : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageAcknErrors();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
