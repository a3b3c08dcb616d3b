#pragma once

#include "pcpmessage.h"

// "PRE_UPDATE": the check read before a firmware update starts.
class PcpMessagePreUpdateCheck : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePreUpdateCheck();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
