/*
 * Reads the firmware version as one text taken from the 16 payload bytes of the reply.
 */
#include "pcpmessagefirmware.h"

const QString PcpMessageFirmware::GROUP_KEY = QStringLiteral("FIRMWARE_VERSION");

PcpMessageFirmware::PcpMessageFirmware()
{
    classByte = 0x40;
    commandByte = 0x03;
    replyLen = 16;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("NewVersion");
}

void PcpMessageFirmware::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    // replyLen is also the text width, so changing the reply length changes how much text is read.
    if (ok)
        out.insert(valueKeys.first(), payload(reply).text(replyLen));
}
