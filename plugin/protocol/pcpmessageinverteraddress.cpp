#include "pcpmessageinverteraddress.h"

const QString PcpMessageInverterAddress::GROUP_KEY = QStringLiteral("INV_ADDRESS");

PcpMessageInverterAddress::PcpMessageInverterAddress()
{
    classByte = 0x20;
    commandByte = 0x08;
    replyLen = 48;
    readLen = 0;
    writeLen = 48;
    valueKeys << QStringLiteral("InverterAddr");
}

void PcpMessageInverterAddress::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
