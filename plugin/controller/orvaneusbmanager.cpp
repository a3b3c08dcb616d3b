#include "orvaneusbmanager.h"

#include <QDebug>
#include <QTimer>

#include "ioorvanepcp.h"

OrvaneUsbManager::OrvaneUsbManager(QObject *parent)
    : OrvaneUsbManager(parent, PortLister())
{
}

OrvaneUsbManager::OrvaneUsbManager(QObject *parent, PortLister portLister)
    : QObject(parent), enumerator(nullptr), ioDevice(new IoOrvanePcp()), listPorts(std::move(portLister))
{
    connect(ioDevice, &IoOrvanePcp::linkLost, this, &OrvaneUsbManager::linkLost);
    enumerator.setUpNotifications();

    discoverTimer = new QTimer(this);
    discoverTimer->setObjectName(QStringLiteral("discoverTimer"));
    discoverTimer->setSingleShot(true);
    discoverTimer->setInterval(DiscoverDelayMs);
    connect(discoverTimer, &QTimer::timeout, this, &OrvaneUsbManager::delayDiscover);

    connect(&enumerator, &QextSerialEnumerator::deviceDiscovered, this,
            qOverload<const QextPortInfo &>(&OrvaneUsbManager::deviceDiscovered));
    connect(&enumerator, &QextSerialEnumerator::deviceRemoved, this,
            qOverload<const QextPortInfo &>(&OrvaneUsbManager::deviceRemoved));
    connect(&enumerator, &QextSerialEnumerator::deviceListChanged, this, &OrvaneUsbManager::deviceListChanged);

    deviceListChanged();
}

OrvaneUsbManager::~OrvaneUsbManager()
{
    currentPort.reset();
    if (ioDevice) {
        ioDevice->closeDevice();
        delete ioDevice;
        ioDevice = nullptr;
    }
}

IIoDevice *OrvaneUsbManager::device() const
{
    return ioDevice;
}

QString OrvaneUsbManager::friendlyName() const
{
    return currentPort ? currentPort->friendName : QString(QLatin1String(""));
}

QString OrvaneUsbManager::portName() const
{
    return currentPort ? currentPort->portName : QString(QLatin1String(""));
}

bool OrvaneUsbManager::isDevicePort(const QextPortInfo &info)
{
    return info.vendorID == VendorId && info.productID == ProductId;
}

void OrvaneUsbManager::deviceDiscovered(const QextPortInfo &info)
{
    if (isDevicePort(info))
        takePort(info);
}

void OrvaneUsbManager::deviceRemoved(const QextPortInfo &info)
{
    // Any port with the device's IDs going away drops the taken one; the next
    // list change takes whichever such port is still there.
    if (isDevicePort(info))
        dropCurrentPort();
}

void OrvaneUsbManager::deviceListChanged()
{
    // The enumerator has just listed the ports for its notice (or for the
    // set-up, before the first scan); listing them again would cost as much.
    const QList<QextPortInfo> ports = listPorts ? listPorts() : enumerator.ports();
    for (const QextPortInfo &info : ports) {
        if (isDevicePort(info)) {
            takePort(info);
            return;
        }
    }
    dropCurrentPort();
}

void OrvaneUsbManager::delayDiscover()
{
    if (currentPort)
        emit deviceDiscovered();
}

void OrvaneUsbManager::linkLost()
{
    dropCurrentPort();
    // Taken again once the list shows it, also when the list never noticed
    // it go.
    enumerator.recheck();
}

void OrvaneUsbManager::takePort(const QextPortInfo &info)
{
    if (currentPort)
        return;
    writePortReport(info);
    currentPort = std::make_unique<QextPortInfo>(info);
    discoverTimer->start();
}

void OrvaneUsbManager::dropCurrentPort()
{
    if (!currentPort)
        return;
    writePortReport(*currentPort);
    discoverTimer->stop();
    if (ioDevice)
        ioDevice->closeDevice();
    currentPort.reset();
    emit deviceRemoved();
    // Told of the removal first, the controller has given up what waited
    // for the device; what is still queued for it ends now, and nothing of
    // it goes to a device plugged in next.
    if (ioDevice)
        ioDevice->failRequests();
}

void OrvaneUsbManager::writePortReport(const QextPortInfo &info)
{
    qDebug() << "port name:" << info.portName;
    qDebug() << "friendly name:" << info.friendName;
    qDebug() << "physical name:" << info.physName;
    qDebug() << "enumerator name:" << info.enumName;
    qDebug() << "vendor ID:" << QString::number(info.vendorID, 16);
    qDebug() << "product ID:" << QString::number(info.productID, 16);
    qDebug() << "===================================";
}
