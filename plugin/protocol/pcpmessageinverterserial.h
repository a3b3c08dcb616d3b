#pragma once

#include "pcpmessage.h"

// "INV_SERIAL": serial numbers of the three inverters.
class PcpMessageInverterSerial : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    PcpMessageInverterSerial();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
