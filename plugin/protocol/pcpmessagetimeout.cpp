/*
 * Describes the TIMEOUT group: zero class and command bytes, one read byte, and a decode that
 * records only success.
 */
#include "pcpmessagetimeout.h"

const QString PcpMessageTimeout::GROUP_KEY = QStringLiteral("TIMEOUT");

PcpMessageTimeout::PcpMessageTimeout()
{
    classByte = 0x00;
    commandByte = 0x00;
    replyLen = 0;
    readLen = 1;
    writeLen = 0;
}

void PcpMessageTimeout::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    out.insert(GROUP_KEY, ok);
}
