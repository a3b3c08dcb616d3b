#pragma once

#include <QByteArray>
#include <QString>

// The inverters on the device's bus (up to three) and the search for them:
// what the device answers to the inverter commands (class 0x20).
class DevSimInverters
{
public:
    static constexpr int Count = 3;
    static constexpr quint32 NotConnected = 0xFFFFFFFF; // value or state the inverter did not report
    static constexpr int SearchDone = 101;              // search progress once a search has finished
    static constexpr int SearchStep = 25;               // progress per progress query while searching

    struct Inverter
    {
        bool present = false;
        bool connected = true; // answers on the bus; false reports NotConnected values
        QString serial;        // up to 32 characters
        QString type;          // up to 32 characters
        QString address;       // up to 16 characters (18 in the details block)
        QString makerKey;      // up to 33 characters
        quint32 state = 0;     // maker state code
        quint32 acPowerW = 0;
        quint32 energyWh = 0;
    };

    DevSimInverters();
    // Two inverters on the bus and found, the third place free, no search
    // running.
    void reset();

    // The reply payload to an inverter command, before it is cut or padded to
    // the command's reply length.
    QByteArray answer(quint8 commandByte, const QByteArray &payload);

    Inverter bus[Count];       // what is wired to the device
    Inverter inverters[Count]; // what the device has found and reports
    int searchProgress = SearchDone;
    int searches = 0;

private:
    QByteArray values() const;
    QByteArray details(const QByteArray &arguments) const;
    QByteArray identities(int textBytes, QString Inverter::*text) const;
    QByteArray states() const;
    QByteArray progress();
    void remove(const QByteArray &payload);
};
