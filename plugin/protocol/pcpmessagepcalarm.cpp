#include "pcpmessagepcalarm.h"

const QString PcpMessagePcAlarm::GROUP_KEY = QStringLiteral("POWERCONTROL_ALARM");

PcpMessagePcAlarm::PcpMessagePcAlarm()
{
    classByte = 0x10;
    commandByte = 0x04;
    replyLen = 7;
    readLen = 0;
    writeLen = 7;
    valueKeys << QStringLiteral("PcStateLostAlarm");
}

void PcpMessagePcAlarm::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
