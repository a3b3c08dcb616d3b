#pragma once

#include "pcpmessage.h"

// "FINISH_UPDATE": ends an image transfer and has the device check it.
class PcpMessageFinishUpdate : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageFinishUpdate();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
};
