/*
 * Declares the consumption and S0 meter message. It reads and writes, and canEncode refuses a
 * request whose value list has the wrong length.
 */
#pragma once

#include "pcpmessage.h"

// "POWERCONTROLCOUNTERCONFIG": own consumption and the S0 meter.
class PcpMessagePcCntConfig : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePcCntConfig();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
    bool canEncode(const QVariantMap &request) const override;
};
