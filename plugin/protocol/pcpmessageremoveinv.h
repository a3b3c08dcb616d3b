#pragma once

#include "pcpmessage.h"

// "INV_DELETE_n": removes inverter n; the write carries n.
class PcpMessageRemoveInv : public PcpMessage
{
public:
    PcpMessageRemoveInv(const QString &groupKey, quint8 inverterNumber);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;

    QString instanceGroupKey;
    quint8 inverterNumber;
};
