/*
 * Sets the frame constants of the command that prepares a type-table transfer. It has no payload
 * either way, so decode reports only the group flag.
 */
#include "pcpmessageinitinternalupdate.h"

const QString PcpMessageInitInternalUpdate::GROUP_KEY = QStringLiteral("INIT_INTERNAL_UPDATE");

PcpMessageInitInternalUpdate::PcpMessageInitInternalUpdate()
{
    classByte = 0x40;
    commandByte = 0x1A;
    replyLen = 0;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("init_internal");
}

void PcpMessageInitInternalUpdate::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The acknowledgement carries nothing that is read.
    out.insert(GROUP_KEY, ok);
}
