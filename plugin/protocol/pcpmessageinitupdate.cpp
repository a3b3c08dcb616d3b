/*
 * Sets the frame constants of the command that prepares a firmware-image transfer. It has no
 * payload, so decode reports only whether it was acknowledged.
 */
#include "pcpmessageinitupdate.h"

const QString PcpMessageInitUpdate::GROUP_KEY = QStringLiteral("INIT_UPDATE");

PcpMessageInitUpdate::PcpMessageInitUpdate()
{
    classByte = 0x40;
    commandByte = 0x18;
    replyLen = 0;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("init");
}

void PcpMessageInitUpdate::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The acknowledgement carries nothing that is read.
    out.insert(GROUP_KEY, ok);
}
