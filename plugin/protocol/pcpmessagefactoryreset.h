#pragma once

#include "pcpmessage.h"

// "FACTORYRESET": resets the device to factory settings, which also clears
// its fault memory and power-control log. No payload either way; the
// acknowledgement is the whole answer.
class PcpMessageFactoryReset : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageFactoryReset();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
