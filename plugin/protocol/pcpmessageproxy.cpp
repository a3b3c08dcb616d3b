#include "pcpmessageproxy.h"

const QString PcpMessageProxy::GROUP_KEY = QStringLiteral("PROXY");

namespace {

constexpr int AddressBytes = 64; // Latin-1 host name, zero-padded
constexpr int ActivateByte = 64;
constexpr int PortByte = 65;     // 16 bits, little-endian like every payload number

// A text as its Latin-1 bytes, '?' for what Latin-1 lacks; Qt 5's own
// text-to-bytes conversion would give UTF-8, which the device cannot show.
QByteArray latin1Bytes(const QVariant &value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString().toLatin1();
    return value.toByteArray();
}

} // namespace

PcpMessageProxy::PcpMessageProxy()
{
    classByte = 0x40;
    commandByte = 0x0F;
    replyLen = 67;
    readLen = 0;
    writeLen = 67;
    valueKeys << QStringLiteral("ProxyActivate") << QStringLiteral("ProxyAddr") << QStringLiteral("ProxyPort");
}

void PcpMessageProxy::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    out.insert(valueKeys.at(1), in.text(AddressBytes));
    in.seek(ActivateByte);
    out.insert(valueKeys.at(0), in.flag());
    in.seek(PortByte);
    out.insert(valueKeys.at(2), int(in.u16le()));
}

QByteArray PcpMessageProxy::encode(const QVariantMap &request)
{
    PayloadWriter out;
    out.fixed(latin1Bytes(request.value(valueKeys.at(1))), AddressBytes);
    if (request.contains(valueKeys.at(0)))
        out.flag(request.value(valueKeys.at(0)).toBool());
    if (request.contains(valueKeys.at(2)))
        out.u16le(quint16(request.value(valueKeys.at(2)).toUInt()));
    return out.data();
}
