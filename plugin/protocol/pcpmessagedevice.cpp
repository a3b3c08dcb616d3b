#include "pcpmessagedevice.h"

const QString PcpMessageDevice::GROUP_KEY = QStringLiteral("DEVICE");

PcpMessageDevice::PcpMessageDevice()
{
    classByte = 0x40;
    commandByte = 0x08;
    replyLen = 56;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("Serial") << QStringLiteral("Version") << QStringLiteral("Driver");
}

void PcpMessageDevice::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    // The driver text stops at the end of the 56 payload bytes: beyond them
    // lie the checksum and whatever followed the frame.
    PayloadReader in = payload(reply);
    out.insert(QStringLiteral("Serial"), in.text(SerialBytes));
    out.insert(QStringLiteral("Version"), in.text(VersionBytes));
    out.insert(QStringLiteral("Driver"), in.text(DriverBytes));
}
