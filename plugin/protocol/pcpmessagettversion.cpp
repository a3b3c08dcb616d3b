#include "pcpmessagettversion.h"

const QString PcpMessageTTVersion::GROUP_KEY = QStringLiteral("TTI_VERSION");

PcpMessageTTVersion::PcpMessageTTVersion()
{
    classByte = 0x40;
    commandByte = 0x1B;
    replyLen = 41;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("TTIVersion");
}

void PcpMessageTTVersion::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
