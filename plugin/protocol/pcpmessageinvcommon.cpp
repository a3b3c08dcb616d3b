/*
 * Reads the serial number, type and bus address of one inverter. The read payload carries the
 * inverter number minus one, and decode takes three consecutive texts from the 82-byte payload:
 * 32, 32 and 18 bytes.
 */
#include "pcpmessageinvcommon.h"

namespace {

constexpr int SerialBytes = 32;
constexpr int TypeBytes = 32;
constexpr int AddressBytes = 18;

} // namespace

PcpMessageInvCommon::PcpMessageInvCommon(const QString &groupKey, const QString &prefix, quint8 inverterNumber)
    : instanceGroupKey(groupKey)
{
    classByte = 0x20;
    commandByte = 0x04;
    replyLen = 82;
    readLen = 1;
    writeLen = 0;
    // The device counts inverters from zero, so inverter 1 sends byte 0.
    readArgs = QByteArray(1, char(inverterNumber - 1));
    const QString stem = prefix + QString::number(inverterNumber);
    valueKeys << stem + QStringLiteral("Something") << stem + QStringLiteral("Serial") << stem + QStringLiteral("Addr");
}

void PcpMessageInvCommon::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(instanceGroupKey, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    // The serial comes first in the payload although its key is valueKeys[1]. The order of these
    // reads fixes the text offsets at 0, 32 and 64.
    out.insert(valueKeys.at(1), in.text(SerialBytes));
    out.insert(valueKeys.at(0), in.text(TypeBytes));
    out.insert(valueKeys.at(2), in.text(AddressBytes));
}
