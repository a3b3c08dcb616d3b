#pragma once

#include "pcpmessage.h"

// One power-control log entry; the newest and the previous entry share the
// layout.
//
// Payload (20 bytes, little-endian):
//   0-3   u32  time, seconds since 1970-01-01 00:00 UTC
//   8-9   u16  event code (the fault memory's numbers)
//   15    i8   value of events 22, 23 and 34
//   15-18 u32  value of every other event (event 24: its low 16 bits)
class PcpMessageCommonPcLogEntry : public PcpMessage
{
    Q_OBJECT
public:
    explicit PcpMessageCommonPcLogEntry(quint8 commandByte);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
    virtual QString groupKey() const = 0;
};
