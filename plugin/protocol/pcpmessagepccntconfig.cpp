#include "pcpmessagepccntconfig.h"

const QString PcpMessagePcCntConfig::GROUP_KEY = QStringLiteral("POWERCONTROLCOUNTERCONFIG");

PcpMessagePcCntConfig::PcpMessagePcCntConfig()
{
    classByte = 0x10;
    commandByte = 0x07;
    replyLen = 12;
    readLen = 0;
    writeLen = 12;
    valueKeys << QStringLiteral("PcConsumption");
}

void PcpMessagePcCntConfig::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
