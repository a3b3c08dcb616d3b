/*
 * Reads and writes the beeper switch. decode takes the second payload byte as the switch state,
 * and encode writes a zero byte followed by 2 for on or 0 for off.
 */
#include "pcpmessagebeeper.h"

const QString PcpMessageBeeper::GROUP_KEY = QStringLiteral("BEEPER");

PcpMessageBeeper::PcpMessageBeeper()
{
    classByte = 0x40;
    commandByte = 0x07;
    replyLen = 2;
    readLen = 0;
    writeLen = 2;
    valueKeys << QStringLiteral("Beeper");
}

void PcpMessageBeeper::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    // Byte 0 of the reply is skipped because byte 1 holds the switch state.
    in.skip(1);
    out.insert(valueKeys.at(0), in.flag());
}

QByteArray PcpMessageBeeper::encode(const QVariantMap &request)
{
    PayloadWriter out;
    // Without the key the payload stays empty and no switch value is written.
    if (request.contains(valueKeys.at(0))) {
        out.u8(0x00);
        out.u8(request.value(valueKeys.at(0)).toBool() ? 0x02 : 0x00); // the device's "on" is 2
    }
    return out.data();
}
