#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include "qextportinfo.h"

// Lists the machine's serial ports and reports their arrival and removal.
//
// QtSerialPort has no hot-plug notice, so the list is polled on a timer once
// notifications are set up. Every path named in the environment variable
// ORVANE_EXTRA_PORTS (comma-separated) is listed, while it exists, as a port
// with the device's USB IDs: that is how the device simulator's
// pseudo-terminal stands in for the USB device.
class QextSerialEnumerator : public QObject
{
    Q_OBJECT
public:
    static constexpr int ExtraPortVendorId = 0x04D8;
    static constexpr int ExtraPortProductId = 0xF88E;
    static constexpr int DefaultPollIntervalMs = 1000;

    explicit QextSerialEnumerator(QObject *parent = nullptr);

    // The ports present now, system ports first.
    static QList<QextPortInfo> getPorts();

    // Starts polling; the ports present now count as known.
    bool setUpNotifications();
    void setPollInterval(int ms);

signals:
    void deviceDiscovered(const QextPortInfo &info);
    void deviceRemoved(const QextPortInfo &info);
    // After each arrival and each removal.
    void deviceListChanged();

private:
    void poll();

    QTimer m_pollTimer;
    QList<QextPortInfo> m_known;
};
