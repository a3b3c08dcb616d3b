#pragma once

#include "pcpmessage.h"

// "INV_COMMON_n" and "INVERTER_COMMON_n": serial number, type and bus address
// of inverter n. The read carries n - 1.
class PcpMessageInvCommon : public PcpMessage
{
public:
    // prefix: "Inv" or "Inverter"; inverterNumber: 1 to 3.
    PcpMessageInvCommon(const QString &groupKey, const QString &prefix, quint8 inverterNumber);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;

    QString instanceGroupKey;
};
