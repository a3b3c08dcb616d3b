/*
 * Sets the frame constants of the command that marks the fault memory as read. The command carries
 * no payload in either direction, so decode reports only whether it was acknowledged.
 */
#include "pcpmessageacknerrors.h"

const QString PcpMessageAcknErrors::GROUP_KEY = QStringLiteral("ACKN_ERRORS");

PcpMessageAcknErrors::PcpMessageAcknErrors()
{
    classByte = 0x40;
    commandByte = 0x0A;
    replyLen = 0;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("AcceptError");
}

void PcpMessageAcknErrors::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    out.insert(GROUP_KEY, ok);
}
