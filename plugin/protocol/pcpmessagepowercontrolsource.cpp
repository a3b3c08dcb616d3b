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
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
