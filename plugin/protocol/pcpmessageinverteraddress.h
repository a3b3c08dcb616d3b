#pragma once

#include "pcpmessage.h"

// "INV_ADDRESS": bus addresses of the three inverters.
class PcpMessageInverterAddress : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    PcpMessageInverterAddress();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
