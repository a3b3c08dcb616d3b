#include "qextserialport.h"

#include "protocollog.h"

QextSerialPort::QextSerialPort(QueryMode, QObject *parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &QextSerialPort::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QextSerialPort::handleError);
}

QextSerialPort::~QextSerialPort()
{
    m_port.close();
}

void QextSerialPort::setPortName(const QString &name)
{
    m_port.setPortName(name);
}

QString QextSerialPort::portName() const
{
    return m_port.portName();
}

bool QextSerialPort::open(QIODevice::OpenMode mode)
{
    if (m_port.isOpen())
        return true;
    m_lost = false;
    ++m_openCount;
    if (!m_port.open(mode)) {
        qCDebug(lcLink) << "cannot open" << m_port.portName() << m_port.errorString();
        m_port.clearError();
        return false;
    }
    return true;
}

void QextSerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QextSerialPort::isOpen() const
{
    return m_port.isOpen();
}

void QextSerialPort::setBaudRate(BaudRateType rate)
{
    m_port.setBaudRate(qint32(rate));
}

void QextSerialPort::setDataBits(DataBitsType)
{
    m_port.setDataBits(QSerialPort::Data8);
}

void QextSerialPort::setParity(ParityType)
{
    m_port.setParity(QSerialPort::NoParity);
}

void QextSerialPort::setStopBits(StopBitsType)
{
    m_port.setStopBits(QSerialPort::OneStop);
}

void QextSerialPort::setFlowControl(FlowType)
{
    m_port.setFlowControl(QSerialPort::NoFlowControl);
}

void QextSerialPort::setDtr(bool set)
{
    if (!m_port.setDataTerminalReady(set))
        clearUnsupported();
}

void QextSerialPort::setRts(bool set)
{
    if (!m_port.setRequestToSend(set))
        clearUnsupported();
}

void QextSerialPort::clearUnsupported()
{
    if (m_port.error() == QSerialPort::UnsupportedOperationError)
        m_port.clearError();
}

qint64 QextSerialPort::bytesAvailable() const
{
    return m_port.bytesAvailable();
}

QByteArray QextSerialPort::read(qint64 maxSize)
{
    return m_port.read(maxSize);
}

QByteArray QextSerialPort::readAll()
{
    return m_port.readAll();
}

qint64 QextSerialPort::write(const QByteArray &data)
{
    return m_port.write(data);
}

qint64 QextSerialPort::discardInput()
{
    if (!m_port.isOpen())
        return 0;
    const qint64 dropped = m_port.readAll().size();
    m_port.clear(QSerialPort::Input);
    return dropped;
}

QString QextSerialPort::errorString() const
{
    return m_port.errorString();
}

void QextSerialPort::handleError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        break;
    default:
        return;
    }
    if (m_lost || !m_port.isOpen())
        return;
    m_lost = true;
    qCDebug(lcLink) << "port lost:" << m_port.portName() << m_port.errorString();
    // Closing inside QSerialPort's own error report would pull its buffers
    // away under it; close once the report has returned.
    QMetaObject::invokeMethod(
        this,
        [this, openCount = m_openCount] {
            if (openCount != m_openCount)
                return;
            close();
            emit portLost();
        },
        Qt::QueuedConnection);
}
