#include "pcpmessagettversion.h"

namespace {

constexpr int VersionTextBytes = 35; // bytes 35-40 are not read

} // namespace

const QString PcpMessageTTVersion::GROUP_KEY = QStringLiteral("TTI_VERSION");

PcpMessageTTVersion::PcpMessageTTVersion()
{
    classByte = 0x40;
    commandByte = 0x1B;
    replyLen = 41;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("TTIVersion");
}

void PcpMessageTTVersion::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    // A zero first byte: the device holds no valid type table.
    if (in.u8() == 0) {
        out.insert(valueKeys.first(), tr("locTtiInvalid"));
        return;
    }
    in.seek(0);
    out.insert(valueKeys.first(), in.text(VersionTextBytes));
}
