#include "pcpmessageportalcomunication.h"

const QString PcpMessagePortalComunication::GROUP_KEY = QStringLiteral("PORTAL_COM");

PcpMessagePortalComunication::PcpMessagePortalComunication()
{
    classByte = 0x40;
    commandByte = 0x15;
    replyLen = 2;
    readLen = 0;
    writeLen = 2;
    valueKeys << QStringLiteral("PortalComLink") << QStringLiteral("PortalComDeactivation");
}

void PcpMessagePortalComunication::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
