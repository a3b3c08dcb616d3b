#pragma once

#include "pcpmessage.h"

// "ERROR_CATGEGORY_n": present state of fault category n as one status byte.
class PcpMessageCatError : public PcpMessage
{
    Q_OBJECT
public:
    PcpMessageCatError(const QString &groupKey, int category);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;

    QString instanceGroupKey;
    quint8 category;
};
