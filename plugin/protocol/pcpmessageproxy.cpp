#include "pcpmessageproxy.h"

const QString PcpMessageProxy::GROUP_KEY = QStringLiteral("PROXY");

PcpMessageProxy::PcpMessageProxy()
{
    classByte = 0x40;
    commandByte = 0x0F;
    replyLen = 67;
    readLen = 0;
    writeLen = 67;
    valueKeys << QStringLiteral("ProxyActivate") << QStringLiteral("ProxyAddr") << QStringLiteral("ProxyPort");
}

void PcpMessageProxy::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
