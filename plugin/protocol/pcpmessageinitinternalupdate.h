#pragma once

#include "pcpmessage.h"

// "INIT_INTERNAL_UPDATE": prepares the device for a type table.
class PcpMessageInitInternalUpdate : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageInitInternalUpdate();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
