#pragma once

#include "pcpmessage.h"

// "INV_VALUES": AC power and energy of each inverter and the plant totals.
class PcpMessageInvValues : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    PcpMessageInvValues();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
