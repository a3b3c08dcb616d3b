#include "pcpmessagepowercontrolcurrent.h"

const QString PcpMessagePowercontrolCurrent::GROUP_KEY = QStringLiteral("POWERCONTROL_CUR");

PcpMessagePowercontrolCurrent::PcpMessagePowercontrolCurrent()
{
    classByte = 0x10;
    commandByte = 0x01;
    replyLen = 2;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("PowerControl");
}

void PcpMessagePowercontrolCurrent::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
