#include "pcpmessagepccntconfig.h"

#include "resultmap.h"

const QString PcpMessagePcCntConfig::GROUP_KEY = QStringLiteral("POWERCONTROLCOUNTERCONFIG");

PcpMessagePcCntConfig::PcpMessagePcCntConfig()
{
    classByte = 0x10;
    commandByte = 0x07;
    replyLen = 12;
    readLen = 0;
    writeLen = 12;
    valueKeys << QStringLiteral("PcConsumption");
}

namespace {

constexpr int SwitchByte = 0;       // take on-site consumption into account
constexpr int SystemPowerByte = 2;  // W, 16 bits little-endian
constexpr int PulseByte = 4;        // S0 pulses per kWh
constexpr int PulseCopyByte = 6;    // the pulse constant again on write; see decode
constexpr int MeterVariantByte = 8; // 0 consumption meter, 1 feed-in meter
constexpr int ConsumptionValues = 4;

// The switch arrives as a bool from the row, as a number or as text from a
// backup (read signed, so "-1" is the byte 0xFF); a text that is no number
// still counts by its truth.
quint8 switchByte(const QVariant &value)
{
    bool isNumber = false;
    const int n = value.toInt(&isNumber);
    return isNumber ? quint8(n) : quint8(value.toBool() ? 1 : 0);
}

} // namespace

void PcpMessagePcCntConfig::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    PayloadReader in = payload(reply);
    in.seek(SwitchByte);
    const int consumptionSwitch = in.i8();
    in.seek(SystemPowerByte);
    const int systemPower = in.u16le();
    in.seek(PulseByte);
    const int pulses = in.u16le();
    // Without a pulse constant the device reports the meter variant early.
    in.seek(pulses == 0 ? PulseCopyByte : MeterVariantByte);
    const int meterVariant = in.u16le();
    // In request order, so the row's setValues reads them back to front.
    ResultMap::insertInOrder(out, valueKeys.at(0), {consumptionSwitch, systemPower, pulses, meterVariant});
}

bool PcpMessagePcCntConfig::canEncode(const QVariantMap &request) const
{
    return request.value(valueKeys.at(0)).toList().size() == ConsumptionValues;
}

QByteArray PcpMessagePcCntConfig::encode(const QVariantMap &request)
{
    if (!canEncode(request))
        return {};
    const QVariantList consumption = request.value(valueKeys.at(0)).toList();
    const quint16 pulses = quint16(consumption.at(2).toUInt());
    PayloadWriter out;
    out.u8(switchByte(consumption.at(0)));
    out.u8(0x00);
    out.u16le(quint16(consumption.at(1).toUInt()));
    out.u16le(pulses);
    out.u16le(pulses);
    out.u16le(quint16(consumption.at(3).toUInt()));
    out.u16le(0x0000); // reserved
    return out.data();
}
