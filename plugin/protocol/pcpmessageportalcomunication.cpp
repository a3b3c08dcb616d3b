/*
 * Reads and writes the two portal communication flags, one payload byte each, in value-key order:
 * the link flag in byte 0 and the deactivation flag in byte 1.
 */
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

void PcpMessagePortalComunication::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    // Each call to flag reads the next byte, so the order of valueKeys is the byte order.
    for (const QString &key : qAsConst(valueKeys))
        out.insert(key, in.flag());
}

QByteArray PcpMessagePortalComunication::encode(const QVariantMap &request)
{
    // One byte per flag the request holds: a missing one moves the next up.
    PayloadWriter out;
    for (const QString &key : qAsConst(valueKeys)) {
        if (request.contains(key))
            out.flag(request.value(key).toBool());
    }
    // A request holding neither key gives an empty payload, even though writeLen is 2.
    return out.data();
}
