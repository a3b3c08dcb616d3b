#include "qextserialport.h"

#include <QFile>

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "protocollog.h"

namespace {

// The device node behind a port name, as QSerialPort opens it.
QByteArray nodePath(const QString &portName)
{
    const QString path = portName.contains(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    return QFile::encodeName(path);
}

// QSerialPort reports a port locked by another program and a node the user
// may not open alike; the node's permissions, checked as the effective user
// that opened it, tell them apart.
bool accessDenied(const QString &portName)
{
    return ::faccessat(AT_FDCWD, nodePath(portName).constData(), R_OK | W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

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
    if (m_memory) {
        m_memoryOpen = true;
        m_openError = NoOpenError;
        return true;
    }
    if (m_port.isOpen())
        return true;
    m_lost = false;
    ++m_openCount;
    if (!m_port.open(mode)) {
        m_openError = accessDenied(m_port.portName()) ? OpenDenied : OpenFailed;
        qCDebug(lcLink) << "cannot open" << m_port.portName() << m_port.errorString();
        m_port.clearError();
        return false;
    }
    m_openError = NoOpenError;
    return true;
}

QString QextSerialPort::nodeGroup(const QString &portName)
{
    struct stat st;
    if (::stat(nodePath(portName).constData(), &st) != 0)
        return QString();
    // Joining a group that may not read and write the port gives no access,
    // and nobody should be sent to join root's.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP) || st.st_gid == 0)
        return QString();
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 4096);
    struct group entry;
    struct group *found = nullptr;
    while (::getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    if (found && found->gr_name && *found->gr_name)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(st.st_gid);
}

void QextSerialPort::close()
{
    if (m_memory) {
        m_memoryOpen = false;
        m_memoryInput.clear();
        return;
    }
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QextSerialPort::isOpen() const
{
    if (m_memory)
        return m_memoryOpen;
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
    if (m_memory)
        return;
    if (!m_port.setDataTerminalReady(set))
        clearUnsupported();
}

void QextSerialPort::setRts(bool set)
{
    if (m_memory)
        return;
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
    if (m_memory)
        return m_memoryInput.size();
    return m_port.bytesAvailable();
}

QByteArray QextSerialPort::read(qint64 maxSize)
{
    if (m_memory) {
        const QByteArray bytes = m_memoryInput.left(int(qMin<qint64>(maxSize, m_memoryInput.size())));
        m_memoryInput.remove(0, bytes.size());
        return bytes;
    }
    return m_port.read(maxSize);
}

QByteArray QextSerialPort::readAll()
{
    if (m_memory)
        return read(m_memoryInput.size());
    return m_port.readAll();
}

qint64 QextSerialPort::write(const QByteArray &data)
{
    if (m_memory) {
        if (!m_memoryOpen)
            return -1;
        m_memoryWritten << data;
        return data.size();
    }
    return m_port.write(data);
}

qint64 QextSerialPort::discardInput()
{
    if (m_memory)
        return readAll().size();
    if (!m_port.isOpen())
        return 0;
    const qint64 dropped = m_port.readAll().size();
    m_port.clear(QSerialPort::Input);
    return dropped;
}

void QextSerialPort::pollInput()
{
    if (m_memory || !m_port.isOpen())
        return;
    // The bytes are read here; a readyRead() for them would reach the link
    // inside the very handler that asked.
    const QSignalBlocker blocker(this);
    // Each round takes one driver read; a reply is far below the bound.
    for (int round = 0; round < 8 && m_port.waitForReadyRead(0); ++round) {
    }
    // A poll that finds nothing leaves a time-out error that means nothing.
    if (m_port.error() == QSerialPort::TimeoutError)
        m_port.clearError();
}

void QextSerialPort::setMemoryMode(bool on)
{
    close();
    m_memory = on;
}

void QextSerialPort::feed(const QByteArray &bytes)
{
    if (!m_memory || !m_memoryOpen || bytes.isEmpty())
        return;
    m_memoryInput.append(bytes);
    emit readyRead();
}

QList<QByteArray> QextSerialPort::takeWritten()
{
    QList<QByteArray> written;
    written.swap(m_memoryWritten);
    return written;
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
