#pragma once

#include "pcpmessage.h"

// "INTERNAL_UPDATE_ABILITY": whether the device can take a type table.
class PcpMessageInternalUpdateAbility : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageInternalUpdateAbility();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
