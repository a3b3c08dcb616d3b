/*
 * Reads the 16-byte pre-update check and stores its payload bytes unparsed under "pre_update".
 */
#include "pcpmessagepreupdatecheck.h"

const QString PcpMessagePreUpdateCheck::GROUP_KEY = QStringLiteral("PRE_UPDATE");

PcpMessagePreUpdateCheck::PcpMessagePreUpdateCheck()
{
    classByte = 0x40;
    commandByte = 0x11;
    replyLen = 16;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("pre_update");
}

void PcpMessagePreUpdateCheck::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    // On failure only the false group flag is stored.
    if (ok)
        out.insert(valueKeys.first(), payload(reply).bytes(replyLen));
}
