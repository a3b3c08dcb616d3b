/*
 * Decodes the two-byte network states reply. Each bit of byte 0 listed in stateBits becomes a
 * translated connected or disconnected text under the matching value key. Byte 1 becomes the last
 * value, which is true while the device's network test runs.
 */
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

namespace {

// Bit of payload byte 0 and the texts for a set and a clear bit, in
// value-key order.
struct StateBit
{
    quint8 mask;
    const char *setText;
    const char *clearText;
};

// Entry k writes under valueKeys[k], so this order must match the first four value keys. The texts
// are only marked for translation here, with this class as context, so that tr() in decode finds
// them.
const StateBit stateBits[] = {
    {0x01, QT_TRANSLATE_NOOP("PcpMessageNetStates", "locLinkConnected"), QT_TRANSLATE_NOOP("PcpMessageNetStates", "locLinkDisconnected")},
    {0x02, QT_TRANSLATE_NOOP("PcpMessageNetStates", "locTcpConnected"), QT_TRANSLATE_NOOP("PcpMessageNetStates", "locTcpDisconnected")},
    {0x04, QT_TRANSLATE_NOOP("PcpMessageNetStates", "locInetConnected"), QT_TRANSLATE_NOOP("PcpMessageNetStates", "locInetDisconnected")},
    {0x08, QT_TRANSLATE_NOOP("PcpMessageNetStates", "locPortalConnected"), QT_TRANSLATE_NOOP("PcpMessageNetStates", "locPortalDisconnected")},
};

} // namespace

void PcpMessageNetStates::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    const quint8 states = in.u8();
    // After the loop k is 4, the index of NetTestProgress.
    int k = 0;
    for (const StateBit &bit : stateBits)
        out.insert(valueKeys.at(k++), tr((states & bit.mask) ? bit.setText : bit.clearText));
    // The device reports 0 while its network test runs.
    out.insert(valueKeys.at(k), !in.flag());
}
