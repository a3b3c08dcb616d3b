/*
 * Reads the current feed-in limit from payload byte 0 and stores it as text.
 */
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

void PcpMessagePowercontrolCurrent::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    // Padded to three digits, so 60 becomes "060" and 100 stays "100". Byte 1 of the two-byte
    // reply is not read.
    out.insert(valueKeys.at(0), QStringLiteral("%1").arg(uint(in.u8()), 3, 10, QLatin1Char('0')));
}
