#include "pcpmessagebeeper.h"

const QString PcpMessageBeeper::GROUP_KEY = QStringLiteral("BEEPER");

PcpMessageBeeper::PcpMessageBeeper()
{
    classByte = 0x40;
    commandByte = 0x07;
    replyLen = 2;
    readLen = 0;
    writeLen = 2;
    valueKeys << QStringLiteral("Beeper");
}

void PcpMessageBeeper::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
