#include "pcpmessagepowercontrolsource.h"

const QString PcpMessagePowerControlSource::GROUP_KEY = QStringLiteral("POWERCONTROLSOURCE");

PcpMessagePowerControlSource::PcpMessagePowerControlSource()
{
    classByte = 0x10;
    commandByte = 0x05;
    replyLen = 17;
    readLen = 0;
    writeLen = 17;
}

void PcpMessagePowerControlSource::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // No value key leads here, so there is nothing to fill but the flag.
    out.insert(GROUP_KEY, ok);
}

QByteArray PcpMessagePowerControlSource::encode(const QVariantMap &)
{
    // Without a value key there is nothing to write; the selector travels in
    // POWERCONTROL.
    return {};
}
