/*
 * Decodes one power-control log entry into a four-item list under the value key: time, a fixed
 * source text, a process text and a detail text. Byte 15 is read both as a signed byte and as the
 * start of a 32-bit value. The event code chooses which reading the detail shows. Unknown events
 * show the raw value and the event number.
 */
#include "pcpmessagecommonpclogentry.h"

#include "resultmap.h"

namespace {

constexpr int TimeOffset = 0;
constexpr int EventOffset = 8;
constexpr int ValueOffset = 15;

constexpr quint16 EventLock = 22;
constexpr quint16 EventLevel = 23;
constexpr quint16 EventTable = 24;
constexpr quint16 EventOwnConsumption = 34;

} // namespace

PcpMessageCommonPcLogEntry::PcpMessageCommonPcLogEntry(quint8 commandByte)
{
    classByte = 0x40;
    this->commandByte = commandByte;
    replyLen = 20;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("PcLog");
}

void PcpMessageCommonPcLogEntry::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(groupKey(), ok);
    if (!ok)
        return;

    PayloadReader in = payload(reply);
    in.seek(TimeOffset);
    const quint32 time = in.u32le();
    in.seek(EventOffset);
    const quint16 event = in.u16le();
    in.seek(ValueOffset);
    const qint8 valueByte = in.i8();
    // The same byte 15 is read again as the low byte of a little-endian 32-bit value.
    in.seek(ValueOffset);
    const quint32 value = in.u32le();

    QString detail;
    QString process;
    switch (event) {
    case EventLock:
        // Any positive byte counts as locked; zero and negative bytes count as unlocked.
        detail = tr("locPcLogLock: %1").arg(valueByte > 0 ? tr("locPcLogLocked") : tr("locPcLogLockUnlocked"));
        process = tr("locPcLogLockChange");
        break;
    case EventLevel:
        // The byte is signed, so 0xFF shows as -1%.
        detail = tr("locPcLogLevel: %1%").arg(int(valueByte));
        process = tr("locPcLogLevelChange");
        break;
    case EventTable:
        // Value 0x00012A3B, for example, shows as 0x2a3b: only the low 16 bits, as four
        // zero-padded lowercase hex digits.
        detail = tr("locPcLogTable: 0x%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0'));
        process = tr("locPcLogTableChange");
        break;
    case EventOwnConsumption:
        detail = valueByte > 0 ? tr("locPcLogOwnConActivated") : tr("locPcLogOwnConDeactivated");
        process = tr("locPcLogOwnConChange");
        break;
    default:
        detail = tr("%1").arg(value);
        process = tr("%1: locUnkownCode").arg(event);
        break;
    }
    ResultMap::insertList(out, valueKeys.first(), {uint(time), tr("locRseError"), process, detail});
}

QByteArray PcpMessageCommonPcLogEntry::encode(const QVariantMap &)
{
    return {};
}
