#include "pcpmessagefinishupdate.h"

const QString PcpMessageFinishUpdate::GROUP_KEY = QStringLiteral("FINISH_UPDATE");

PcpMessageFinishUpdate::PcpMessageFinishUpdate()
{
    classByte = 0x40;
    commandByte = 0x0D;
    replyLen = 1;
    readLen = 0;
    writeLen = 1;
    valueKeys << QStringLiteral("finish");
}

void PcpMessageFinishUpdate::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    // The device's check code: 0 passed, 1 variant not allowed, 2 checksum
    // error, 3 time-out; negative codes come through as they are.
    if (ok)
        out.insert(valueKeys.first(), int(payload(reply).i8()));
}

QByteArray PcpMessageFinishUpdate::encode(const QVariantMap &request)
{
    const QString key = valueKeys.first();
    if (!request.contains(key))
        return {};
    // 0xFF: check and take the image; 0x00: abandon it.
    return QByteArray(1, request.value(key).toBool() ? char(0xFF) : char(0x00));
}
