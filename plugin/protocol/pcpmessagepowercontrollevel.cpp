#include "pcpmessagepowercontrollevel.h"

#include "resultmap.h"

const QString PcpMessagePowercontrolLevel::GROUP_KEY = QStringLiteral("POWERCONTROLLEVEL");

PcpMessagePowercontrolLevel::PcpMessagePowercontrolLevel()
{
    classByte = 0x10;
    commandByte = 0x06;
    replyLen = 2;
    readLen = 0;
    writeLen = 2;
    valueKeys << QStringLiteral("PowerControlLevel") << QStringLiteral("PowerControlFix");
}

namespace {

constexpr int Deactivated = 255; // what the level rows show as switched off

} // namespace

void PcpMessagePowercontrolLevel::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    // Unsigned percentages: 0xFF is the deactivation value 255.
    PayloadReader in = payload(reply);
    const int level = in.u8();
    const int fix = in.u8();
    // In this order, so the progress row gets [255, limit, level].
    ResultMap::insertInOrder(out, valueKeys.at(0), {level, fix, Deactivated});
    out.insert(valueKeys.at(1), fix);
}
