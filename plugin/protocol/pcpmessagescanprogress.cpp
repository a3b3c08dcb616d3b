#include "pcpmessagescanprogress.h"

const QString PcpMessageScanProgress::GROUP_KEY = QStringLiteral("SCANP");

PcpMessageScanProgress::PcpMessageScanProgress()
{
    classByte = 0x20;
    commandByte = 0x05;
    replyLen = 2;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("ScanProgress");
}

void PcpMessageScanProgress::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
