#include "pcpmessageinvertertype.h"

const QString PcpMessageInverterType::GROUP_KEY = QStringLiteral("INV_TYPE");

PcpMessageInverterType::PcpMessageInverterType()
{
    classByte = 0x20;
    commandByte = 0x07;
    replyLen = 96;
    readLen = 0;
    writeLen = 96;
    valueKeys << QStringLiteral("InverterSomething");
}

void PcpMessageInverterType::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
