#pragma once

#include <QByteArray>

// The feed-in control as it stands now (receiver relays, settings lock
// switch, level in force) and the own-consumption and S0 meter settings:
// what the device answers to the power-control commands (class 0x10) that
// are not a plain stored block.
class DevSimPowerControl
{
public:
    // Relay patterns of the ripple-control receiver.
    static constexpr quint8 NoSignal = 0x00;
    static constexpr quint8 Relay1 = 0x01;
    static constexpr quint8 Relay2 = 0x02;
    static constexpr quint8 Relay3 = 0x04;
    static constexpr quint8 Relay4 = 0x08;
    // Receiver variants (byte 14 of the receiver levels).
    static constexpr quint8 FourRelays = 0;
    static constexpr quint8 ThreeRelays = 1;
    static constexpr quint8 FixedLimit = 2;

    DevSimPowerControl();
    // Receiver on relay 1, switch open, own consumption off, no S0 meter.
    void reset();
    // Back to factory settings: the meter settings only; relays and the
    // lock switch are hardware.
    void resetSettings();

    // The reply payload to a power-control command. receiverLevels: the
    // stored receiver levels block (16 bytes), which decides the level in force.
    QByteArray answer(quint8 commandByte, quint8 op, const QByteArray &payload, const QByteArray &receiverLevels);

    // The feed-in level in percent that the receiver signal and the levels
    // put in force now.
    int levelInForce(const QByteArray &receiverLevels) const;

    quint8 relays = Relay1;
    bool locked = false;
    // Own consumption and S0 meter.
    bool useConsumption = false;
    quint16 systemPowerW = 0;
    quint16 pulsesPerKWh = 0;
    quint16 meterVariant = 0; // 0 consumption meter, 1 feed-in meter

private:
    QByteArray meterSettings() const;
    void storeMeterSettings(const QByteArray &payload);
};
