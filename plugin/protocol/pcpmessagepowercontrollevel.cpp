#include "pcpmessagepowercontrollevel.h"

const QString PcpMessagePowercontrolLevel::GROUP_KEY = QStringLiteral("POWERCONTROLLEVEL");

PcpMessagePowercontrolLevel::PcpMessagePowercontrolLevel()
{
    classByte = 0x10;
    commandByte = 0x06;
    replyLen = 2;
    readLen = 0;
    writeLen = 2;
    valueKeys << QStringLiteral("PowerControlLevel") << QStringLiteral("PowerControlFix");
}

void PcpMessagePowercontrolLevel::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
