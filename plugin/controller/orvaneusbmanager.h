#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "qextportinfo.h"
#include "qextserialenumerator.h"

class IIoDevice;
class IoOrvanePcp;
class QTimer;

// Finds the device's USB serial port among the machine's ports, follows its
// arrival and removal, and owns the one device link. It never opens the port:
// it picks it, closes the link when it goes, and announces both.
class OrvaneUsbManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int VendorId = 0x04D8;
    static constexpr int ProductId = 0xF88E;
    // The device needs a moment after it appears before it answers.
    static constexpr int DiscoverDelayMs = 2000;

    using PortLister = std::function<QList<QextPortInfo>()>;

    explicit OrvaneUsbManager(QObject *parent = nullptr);
    // Lists the present ports through portLister instead of the enumerator.
    OrvaneUsbManager(QObject *parent, PortLister portLister);
    ~OrvaneUsbManager() override;

    IIoDevice *device() const;
    QString friendlyName() const;
    QString portName() const;

    // The source of the arrival, removal and list-change notices.
    QextSerialEnumerator *portEnumerator() { return &enumerator; }

    static bool isDevicePort(const QextPortInfo &info);

signals:
    void deviceDiscovered();
    void deviceRemoved();

private slots:
    void delayDiscover();
    // The link lost its port: the device went, whether or not the port list
    // shows it yet (a device that restarts may be listed again before the
    // list is looked at).
    void linkLost();

public slots:
    void deviceDiscovered(const QextPortInfo &info);
    void deviceRemoved(const QextPortInfo &info);
    void deviceListChanged();

private:
    Q_DISABLE_COPY(OrvaneUsbManager)

    void takePort(const QextPortInfo &info);
    void dropCurrentPort();
    static void writePortReport(const QextPortInfo &info);

    QextSerialEnumerator enumerator;
    std::unique_ptr<QextPortInfo> currentPort;
    IoOrvanePcp *ioDevice = nullptr;
    PortLister listPorts;
    // Announces the taken port; a drop stops it, so a port that is gone
    // before the delay ends is never announced.
    QTimer *discoverTimer = nullptr;
};
