#include "pcpmessagenetstates.h"

const QString PcpMessageNetStates::GROUP_KEY = QStringLiteral("NETWORK_STATES");

PcpMessageNetStates::PcpMessageNetStates()
{
    classByte = 0x83;
    commandByte = 0x02;
    replyLen = 2;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("NetStateLink") << QStringLiteral("NetStateTcp") << QStringLiteral("NetStateInet") << QStringLiteral("NetStateKiv") << QStringLiteral("NetTestProgress");
}

void PcpMessageNetStates::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
