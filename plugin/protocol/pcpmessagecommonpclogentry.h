#pragma once

#include "pcpmessage.h"

// One power-control log entry; the newest and the previous entry share the
// layout.
class PcpMessageCommonPcLogEntry : public PcpMessage
{
    Q_OBJECT
public:
    explicit PcpMessageCommonPcLogEntry(quint8 commandByte);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
    virtual QString groupKey() const = 0;
};
