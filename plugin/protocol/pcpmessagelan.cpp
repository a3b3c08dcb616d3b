/*
 * Reads and writes the 22-byte wired LAN settings: five four-byte addresses from payload byte 1
 * and a DHCP flag in byte 21. decode hands the payload to the static decodeSettings. That method
 * takes its key list as an argument, so it serves any message with this layout. encode builds the
 * same layout from a request.
 */
#include "pcpmessagelan.h"

const QString PcpMessageLan::GROUP_KEY = QStringLiteral("NETWORK_LAN");

namespace {

constexpr int AddressCount = 5;    // IP, subnet, gateway, primary and secondary DNS
constexpr int FirstAddressByte = 1; // byte 0 is unused
constexpr int DhcpByte = 21;

} // namespace

PcpMessageLan::PcpMessageLan()
{
    classByte = 0x81;
    commandByte = 0x01;
    replyLen = 22;
    readLen = 0;
    writeLen = 22;
    valueKeys << QStringLiteral("LanDHCP") << QStringLiteral("LanIPAddr") << QStringLiteral("LanSubnet") << QStringLiteral("LanGateway") << QStringLiteral("LanPriDns") << QStringLiteral("LanSecDns");
}

QString PcpMessageLan::addressText(PayloadReader &in)
{
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << QStringLiteral("%1").arg(uint(in.u8()), 3, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char('.'));
}

void PcpMessageLan::decodeSettings(QVariantMap &out, PayloadReader in, const QStringList &keys)
{
    in.seek(FirstAddressByte);
    for (int i = 1; i <= AddressCount; ++i)
        out.insert(keys.at(i), addressText(in));
    in.seek(DhcpByte);
    out.insert(keys.at(0), in.flag());
}

void PcpMessageLan::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (ok)
        decodeSettings(out, payload(reply), valueKeys);
}

QByteArray PcpMessageLan::encode(const QVariantMap &request)
{
    // Zero-filled first, so a field the request leaves out (the DHCP flag,
    // missing address parts) reads 0 on the device, not stale memory.
    PayloadWriter out(writeLen);
    if (request.contains(valueKeys.at(0)))
        out.setU8(writeLen - 1, request.value(valueKeys.at(0)).toBool() ? 0x01 : 0x00);
    for (int i = 1; i <= AddressCount; ++i) {
        QString text = request.value(valueKeys.at(i)).toString();
        if (text.isEmpty())
            text = QStringLiteral("0.0.0.0");
        const QStringList parts = text.split(QLatin1Char('.'));
        // Address i starts at 1 + 4 × (i − 1): the IP address at byte 1 and the secondary DNS (i =
        // 5) at byte 17, which ends at byte 20.
        const int first = FirstAddressByte + 4 * (i - 1);
        // A text with fewer than four parts leaves the rest of its bytes zero, and parts beyond
        // four are ignored. A part that is no number gives 0, and a part above 255 keeps only its
        // low byte, so "300" gives 44. Padded parts such as "010" parse as 10.
        for (int k = 0; k < 4 && k < parts.size(); ++k)
            out.setU8(first + k, quint8(parts.at(k).toUInt()));
    }
    return out.data();
}
