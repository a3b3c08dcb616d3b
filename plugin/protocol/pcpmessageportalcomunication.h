/*
 * Declares the portal communication message, which decodes its two flags and also encodes them for
 * a write.
 */
#pragma once

#include "pcpmessage.h"

// "PORTAL_COM": the two portal communication flags.
class PcpMessagePortalComunication : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessagePortalComunication();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
};
