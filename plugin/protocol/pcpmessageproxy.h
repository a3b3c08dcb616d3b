#pragma once

#include "pcpmessage.h"

// "PROXY": proxy server on or off, address and port.
class PcpMessageProxy : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageProxy();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
};
