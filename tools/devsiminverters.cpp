#include "devsiminverters.h"

namespace {

// The inverter commands, class 0x20.
enum Command : quint8 {
    Values = 0x01,      // presence, AC power and energy of each inverter
    StartSearch = 0x02, // look for inverters on the bus
    Remove = 0x03,      // forget inverter n (payload: n)
    Details = 0x04,     // serial, type and address of inverter n + 1 (argument: n)
    Progress = 0x05,    // search progress in percent, 101 when done
    Serials = 0x06,     // presence and serial number of each inverter
    Types = 0x07,       // presence and type of each inverter
    Addresses = 0x08,   // presence and bus address of each inverter
    States = 0x09,      // maker key and state code of each inverter
};

QByteArray text(const QString &value, int width)
{
    QByteArray bytes = value.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

void appendU32(QByteArray &bytes, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        bytes.append(char(v >> (8 * k)));
}

} // namespace

DevSimInverters::DevSimInverters()
{
    reset();
}

void DevSimInverters::reset()
{
    bus[0] = {true, true, QStringLiteral("KA5044812017"), QStringLiteral("Powador 5002"), QStringLiteral("RS485 1"),
                    QStringLiteral("KACO"), 4, 3120, 18456300};
    bus[1] = {true, true, QStringLiteral("FR-27.319.443"), QStringLiteral("Symo 3.0-3-M"), QStringLiteral("RS485 2"),
                    QStringLiteral("Fronius"), 107, 2875, 9120450};
    bus[2] = Inverter();
    for (int i = 0; i < Count; ++i)
        inverters[i] = bus[i];
    searchProgress = SearchDone;
    searches = 0;
}

QByteArray DevSimInverters::answer(quint8 commandByte, const QByteArray &payload)
{
    switch (commandByte) {
    case Values:
        return values();
    case StartSearch:
        // The search runs while the host asks for its progress.
        searchProgress = 0;
        ++searches;
        return {};
    case Remove:
        remove(payload);
        return {};
    case Details:
        return details(payload);
    case Progress:
        return progress();
    case Serials:
        return identities(32, &Inverter::serial);
    case Types:
        return identities(32, &Inverter::type);
    case Addresses:
        return identities(16, &Inverter::address);
    case States:
        return states();
    default:
        return {};
    }
}

// Per inverter 9 bytes: presence, AC power in W, energy in Wh (little-endian).
QByteArray DevSimInverters::values() const
{
    QByteArray bytes;
    for (const Inverter &inv : inverters) {
        bytes.append(char(inv.present ? 1 : 0));
        appendU32(bytes, !inv.present ? 0 : inv.connected ? inv.acPowerW : NotConnected);
        appendU32(bytes, !inv.present ? 0 : inv.connected ? inv.energyWh : NotConnected);
    }
    return bytes;
}

// Serial (32), type (32) and bus address (18) of one inverter; empty for a
// free place.
QByteArray DevSimInverters::details(const QByteArray &arguments) const
{
    const int index = arguments.isEmpty() ? -1 : quint8(arguments.at(0));
    if (index < 0 || index >= Count || !inverters[index].present)
        return {};
    const Inverter &inv = inverters[index];
    return text(inv.serial, 32) + text(inv.type, 32) + text(inv.address, 18);
}

// Per inverter a presence byte and a text field. The blocks outrun the
// reply length; the reply is cut to it, so the third text is shortened.
QByteArray DevSimInverters::identities(int textBytes, QString Inverter::*field) const
{
    QByteArray bytes;
    for (const Inverter &inv : inverters) {
        bytes.append(char(inv.present ? 1 : 0));
        bytes.append(text(inv.present ? inv.*field : QString(), textBytes));
    }
    return bytes;
}

// Per inverter 38 bytes: its number, maker key (33), state code; code 0
// for a free place, NotConnected for an inverter that does not answer.
QByteArray DevSimInverters::states() const
{
    QByteArray bytes;
    for (int i = 0; i < Count; ++i) {
        const Inverter &inv = inverters[i];
        bytes.append(char(i + 1));
        bytes.append(text(inv.present ? inv.makerKey : QString(), 33));
        appendU32(bytes, !inv.present ? 0 : inv.connected ? inv.state : NotConnected);
    }
    return bytes;
}

QByteArray DevSimInverters::progress()
{
    const int now = searchProgress;
    if (searchProgress < SearchDone) {
        searchProgress = qMin(searchProgress + SearchStep, SearchDone);
        // A finished search has found whatever is on the bus.
        if (searchProgress == SearchDone) {
            for (int i = 0; i < Count; ++i)
                inverters[i] = bus[i];
        }
    }
    return QByteArray(1, char(now)) + QByteArray(1, '\0');
}

void DevSimInverters::remove(const QByteArray &payload)
{
    const int number = payload.isEmpty() ? 0 : quint8(payload.at(0));
    if (number >= 1 && number <= Count)
        inverters[number - 1] = Inverter();
}
