/*
 * Declares the message whose decode turns a 41-byte reply into the type-table version text.
 */
#pragma once

#include "pcpmessage.h"

// "TTI_VERSION": the type-table version text.
class PcpMessageTTVersion : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    PcpMessageTTVersion();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
