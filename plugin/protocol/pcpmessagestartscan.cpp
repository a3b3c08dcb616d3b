/*
 * Starts an inverter search. Neither request nor reply carries a payload, so decode records only
 * whether the command succeeded.
 */
#include "pcpmessagestartscan.h"

const QString PcpMessageStartScan::GROUP_KEY = QStringLiteral("STARTSCAN");

PcpMessageStartScan::PcpMessageStartScan()
{
    classByte = 0x20;
    commandByte = 0x02;
    replyLen = 0;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("StartScan");
}

void PcpMessageStartScan::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    out.insert(GROUP_KEY, ok);
}
