/*
 * Reads the progress of the inverter search from payload byte 0 as a plain number.
 */
#include "pcpmessagescanprogress.h"

const QString PcpMessageScanProgress::GROUP_KEY = QStringLiteral("SCANP");

PcpMessageScanProgress::PcpMessageScanProgress()
{
    classByte = 0x20;
    commandByte = 0x05;
    // Two reply bytes, of which decode reads only the first.
    replyLen = 2;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("ScanProgress");
}

void PcpMessageScanProgress::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    // 0 to 100 while searching, 101 and above when done.
    PayloadReader in = payload(reply);
    // Read unsigned, so 255 stays 255 and falls in the done range.
    out.insert(valueKeys.at(0), int(in.u8()));
}
