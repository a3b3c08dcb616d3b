#include "pcpmessagepcalarm.h"

const QString PcpMessagePcAlarm::GROUP_KEY = QStringLiteral("POWERCONTROL_ALARM");

PcpMessagePcAlarm::PcpMessagePcAlarm()
{
    classByte = 0x10;
    commandByte = 0x04;
    replyLen = 7;
    readLen = 0;
    writeLen = 7;
    valueKeys << QStringLiteral("PcStateLostAlarm");
}

namespace {

constexpr quint8 SignalLostAlarm = 0x10; // bit 4 of payload byte 0

} // namespace

void PcpMessagePcAlarm::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    out.insert(valueKeys.at(0), (in.u8() & SignalLostAlarm) != 0);
}

QByteArray PcpMessagePcAlarm::encode(const QVariantMap &request)
{
    // The other alarm bits and bytes are not the program's to set: zero.
    PayloadWriter out(writeLen);
    if (request.value(valueKeys.at(0)).toBool())
        out.setU8(0, SignalLostAlarm);
    return out.data();
}
