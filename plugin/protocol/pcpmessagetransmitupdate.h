#pragma once

#include "pcpmessage.h"

// "TRANSMIT_UPDATE": one 128-byte block of an update image; the device echoes it.
class PcpMessageTransmitUpdate : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageTransmitUpdate();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;

    QByteArray sentChunk; // payload of the last block encoded
    QByteArray echoChunk; // payload of the last reply
};
