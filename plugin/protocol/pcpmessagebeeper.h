#pragma once

#include "pcpmessage.h"

// "BEEPER": the switch of the acoustic fault alert.
class PcpMessageBeeper : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageBeeper();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
};
