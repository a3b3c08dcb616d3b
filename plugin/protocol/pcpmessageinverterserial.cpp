#include "pcpmessageinverterserial.h"

const QString PcpMessageInverterSerial::GROUP_KEY = QStringLiteral("INV_SERIAL");

PcpMessageInverterSerial::PcpMessageInverterSerial()
{
    classByte = 0x20;
    commandByte = 0x06;
    replyLen = 96;
    readLen = 0;
    writeLen = 96;
    valueKeys << QStringLiteral("InverterSerial");
}

void PcpMessageInverterSerial::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
