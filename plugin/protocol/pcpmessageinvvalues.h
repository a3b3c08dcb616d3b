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
    // One value of one inverter under valueKeys[keyIndex]: the number, added
    // to *sum, with the weight 5; or the not-connected text with -2.
    int decodeValue(QVariantMap &out, int keyIndex, quint32 *sum, QByteArray fourBytes);
};
