#pragma once

#include "pcpmessage.h"

// "INV_TYPE": types of the three inverters.
class PcpMessageInverterType : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    PcpMessageInverterType();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
