#include "pcpmessagefinishupdate.h"

const QString PcpMessageFinishUpdate::GROUP_KEY = QStringLiteral("FINISH_UPDATE");

PcpMessageFinishUpdate::PcpMessageFinishUpdate()
{
    classByte = 0x40;
    commandByte = 0x0D;
    replyLen = 1;
    readLen = 0;
    writeLen = 1;
    valueKeys << QStringLiteral("finish");
}

void PcpMessageFinishUpdate::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
