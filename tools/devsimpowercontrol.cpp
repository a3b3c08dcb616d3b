#include "devsimpowercontrol.h"

namespace {

// The power-control commands, class 0x10, that this part answers.
enum Command : quint8 {
    FeedInNow = 0x01,   // feed-in level in force, percent
    LockSwitch = 0x03,  // settings lock switch: 1 locked
    PowerLevel = 0x06,  // inverter power now and the fixed feed-in limit, percent
    MeterConfig = 0x07, // own consumption, system power, S0 pulses, meter variant
};

constexpr int VariantByte = 14;
constexpr int InvalidSignalByte = 15;
constexpr int NoLimit = 100;

quint8 at(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? quint8(bytes.at(index)) : 0;
}

quint16 u16(const QByteArray &bytes, int index)
{
    return quint16(at(bytes, index) | at(bytes, index + 1) << 8);
}

void appendU16(QByteArray &bytes, quint16 v)
{
    bytes.append(char(v & 0xFF));
    bytes.append(char(v >> 8));
}

} // namespace

DevSimPowerControl::DevSimPowerControl()
{
    reset();
}

void DevSimPowerControl::reset()
{
    relays = Relay1;
    locked = false;
    resetSettings();
}

void DevSimPowerControl::resetSettings()
{
    useConsumption = false;
    systemPowerW = 0;
    pulsesPerKWh = 0;
    meterVariant = 0;
}

int DevSimPowerControl::levelInForce(const QByteArray &receiverLevels) const
{
    const quint8 variant = at(receiverLevels, VariantByte);
    if (variant == FixedLimit)
        return at(receiverLevels, 0);
    const bool known = relays == NoSignal || relays == Relay1 || relays == Relay2 || relays == Relay3
        || (relays == Relay4 && variant == FourRelays);
    return at(receiverLevels, known ? relays : InvalidSignalByte);
}

QByteArray DevSimPowerControl::answer(quint8 commandByte, quint8 op, const QByteArray &payload,
                                      const QByteArray &receiverLevels)
{
    switch (commandByte) {
    case FeedInNow:
        return QByteArray(1, char(levelInForce(receiverLevels))) + QByteArray(1, '\0');
    case LockSwitch:
        return QByteArray(1, char(locked ? 1 : 0)) + QByteArray(1, '\0');
    case PowerLevel: {
        // The inverters are held at the level in force; a fixed limit is
        // reported apart.
        const bool fixed = at(receiverLevels, VariantByte) == FixedLimit;
        return QByteArray(1, char(levelInForce(receiverLevels)))
            + QByteArray(1, char(fixed ? at(receiverLevels, 0) : NoLimit));
    }
    case MeterConfig:
        if (op == 0x02)
            storeMeterSettings(payload);
        return meterSettings();
    default:
        return {};
    }
}

// Bytes 6-7 repeat the pulse constant; without one they carry the meter
// variant instead, as the device's firmware reports it.
QByteArray DevSimPowerControl::meterSettings() const
{
    QByteArray bytes;
    bytes.append(char(useConsumption ? 1 : 0));
    bytes.append('\0');
    appendU16(bytes, systemPowerW);
    appendU16(bytes, pulsesPerKWh);
    appendU16(bytes, pulsesPerKWh != 0 ? pulsesPerKWh : meterVariant);
    appendU16(bytes, meterVariant);
    appendU16(bytes, 0);
    return bytes;
}

void DevSimPowerControl::storeMeterSettings(const QByteArray &payload)
{
    useConsumption = at(payload, 0) != 0;
    systemPowerW = u16(payload, 2);
    pulsesPerKWh = u16(payload, 4);
    meterVariant = u16(payload, 8);
}
