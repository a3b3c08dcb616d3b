/*
 * Sets the frame constants of the factory-reset command, which carries no payload either way, and
 * reports only whether the device acknowledged it.
 */
#include "pcpmessagefactoryreset.h"

const QString PcpMessageFactoryReset::GROUP_KEY = QStringLiteral("FACTORYRESET");

PcpMessageFactoryReset::PcpMessageFactoryReset()
{
    classByte = 0x40;
    commandByte = 0x01;
    replyLen = 0;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("factoryReset");
}

void PcpMessageFactoryReset::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    out.insert(GROUP_KEY, ok);
}
