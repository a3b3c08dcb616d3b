#pragma once

#include "pcpmessage.h"

// "INIT_UPDATE": prepares the device for a firmware image.
class PcpMessageInitUpdate : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageInitUpdate();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
