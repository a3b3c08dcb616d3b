#include "qextserialenumerator.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace {

const char ExtraPortsVariable[] = "ORVANE_EXTRA_PORTS";

bool containsPort(const QList<QextPortInfo> &ports, const QString &portName)
{
    for (const QextPortInfo &p : ports)
        if (p.portName == portName)
            return true;
    return false;
}

} // namespace

QextSerialEnumerator::QextSerialEnumerator(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QextPortInfo>();
    m_pollTimer.setInterval(DefaultPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &QextSerialEnumerator::poll);
}

QList<QextPortInfo> QextSerialEnumerator::getPorts()
{
    QList<QextPortInfo> ports;
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &p : available) {
        QextPortInfo info;
        info.portName = p.systemLocation();
        info.physName = p.systemLocation();
        info.friendName = p.description().isEmpty() ? p.portName() : p.description();
        info.enumName = p.hasVendorIdentifier() ? QStringLiteral("usb") : QStringLiteral("tty");
        info.vendorID = p.hasVendorIdentifier() ? p.vendorIdentifier() : 0;
        info.productID = p.hasProductIdentifier() ? p.productIdentifier() : 0;
        ports << info;
    }

    const QStringList extra = qEnvironmentVariable(ExtraPortsVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &entry : extra) {
        const QString path = entry.trimmed();
        const QFileInfo file(path);
        if (path.isEmpty() || !file.exists() || containsPort(ports, path))
            continue;
        QextPortInfo info;
        info.portName = path;
        info.physName = file.canonicalFilePath();
        info.friendName = QStringLiteral("Pravik Lumo simulator (%1)").arg(file.fileName());
        info.enumName = QString::fromLatin1(ExtraPortsVariable);
        info.vendorID = ExtraPortVendorId;
        info.productID = ExtraPortProductId;
        ports << info;
    }
    return ports;
}

bool QextSerialEnumerator::setUpNotifications()
{
    m_known = getPorts();
    m_pollTimer.start();
    return true;
}

void QextSerialEnumerator::setPollInterval(int ms)
{
    m_pollTimer.setInterval(ms);
}

void QextSerialEnumerator::poll()
{
    const QList<QextPortInfo> now = getPorts();
    const QList<QextPortInfo> before = m_known;
    m_known = now;
    for (const QextPortInfo &p : before) {
        if (!containsPort(now, p.portName)) {
            emit deviceRemoved(p);
            emit deviceListChanged();
        }
    }
    for (const QextPortInfo &p : now) {
        if (!containsPort(before, p.portName)) {
            emit deviceDiscovered(p);
            emit deviceListChanged();
        }
    }
}
