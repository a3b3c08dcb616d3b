#include "qextserialenumerator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSet>

#include <future>
#include <memory>

#include <sys/stat.h>

namespace {

const char ExtraPortsVariable[] = "ORVANE_EXTRA_PORTS";

bool containsPortName(const QList<QextPortInfo> &ports, const QString &portName)
{
    for (const QextPortInfo &p : ports)
        if (p.portName == portName)
            return true;
    return false;
}

// A port whose IDs changed under the same name (udev fills them in after the
// node appears) is another port: the old one went, the new one came.
bool containsPort(const QList<QextPortInfo> &ports, const QextPortInfo &port)
{
    for (const QextPortInfo &p : ports)
        if (p.portName == port.portName && p.vendorID == port.vendorID && p.productID == port.productID)
            return true;
    return false;
}

QStringList extraPaths()
{
    QStringList paths;
    const QStringList entries = qEnvironmentVariable(ExtraPortsVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QString path = entry.trimmed();
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

QList<QextPortInfo> extraPorts(const QList<QextPortInfo> &listed)
{
    QList<QextPortInfo> ports;
    const QStringList paths = extraPaths();
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (!file.exists() || containsPortName(listed, path) || containsPortName(ports, path))
            continue;
        QextPortInfo info;
        info.portName = path;
        info.physName = file.canonicalFilePath();
        info.friendName = QStringLiteral("Pravik Lumo simulator (%1)").arg(file.fileName());
        info.enumName = QString::fromLatin1(ExtraPortsVariable);
        info.vendorID = QextSerialEnumerator::ExtraPortVendorId;
        info.productID = QextSerialEnumerator::ExtraPortProductId;
        ports << info;
    }
    return ports;
}

// The system's ports followed by the extra ones they do not name already.
QList<QextPortInfo> withExtraPorts(const QList<QextPortInfo> &system)
{
    return system + extraPorts(system);
}

// The folder itself when it exists, else the nearest one above it that does:
// its change is the first sign of the folder coming.
QString nearestFolder(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            return QString();
        path = up;
    }
    return path;
}

QStringList defaultSystemFolders()
{
    return {QStringLiteral("/dev"), QStringLiteral("/dev/serial/by-id")};
}

// When the folders that stand for the system's were last changed, in
// nanoseconds; -1 for one that cannot be read.
QVector<qint64> folderStamps(const QStringList &folders)
{
    QVector<qint64> stamps;
    for (const QString &folder : folders) {
        const QString path = nearestFolder(folder);
        struct stat st;
        if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
            stamps << -1;
        else
            stamps << qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return stamps;
}

struct Prefetch
{
    QStringList folders;
    QVector<qint64> stamps;
    qint64 startedNs = 0;
    std::future<QList<QextPortInfo>> ports;
};

// Only the GUI thread starts and takes listings; the worker only lists.
std::unique_ptr<Prefetch> &pendingPrefetch()
{
    static std::unique_ptr<Prefetch> prefetch;
    return prefetch;
}

} // namespace

QextSerialEnumerator::QextSerialEnumerator(QObject *parent)
    : QextSerialEnumerator(parent, &QextSerialEnumerator::systemPorts, defaultSystemFolders())
{
}

QextSerialEnumerator::QextSerialEnumerator(QObject *parent, SystemPortLister listSystemPorts,
                                           const QStringList &systemFolders)
    : QObject(parent), m_listSystemPorts(std::move(listSystemPorts)), m_systemFolders(systemFolders)
{
    qRegisterMetaType<QextPortInfo>();
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &QextSerialEnumerator::refresh);
    m_pollTimer.setInterval(FallbackPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &QextSerialEnumerator::systemPollDue);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &QextSerialEnumerator::folderChanged);
}

QList<QextPortInfo> QextSerialEnumerator::getPorts()
{
    return withExtraPorts(systemPorts());
}

QList<QextPortInfo> QextSerialEnumerator::systemPorts()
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
    return ports;
}

void QextSerialEnumerator::prefetchSystemPorts()
{
    prefetchSystemPorts(&QextSerialEnumerator::systemPorts, defaultSystemFolders());
}

void QextSerialEnumerator::prefetchSystemPorts(SystemPortLister listSystemPorts, const QStringList &systemFolders)
{
    auto prefetch = std::make_unique<Prefetch>();
    prefetch->folders = systemFolders;
    // Stamped before the listing starts: a change while it runs shows.
    prefetch->stamps = folderStamps(systemFolders);
    prefetch->startedNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    prefetch->ports = std::async(std::launch::async, std::move(listSystemPorts));
    pendingPrefetch() = std::move(prefetch);
}

bool QextSerialEnumerator::takePrefetched(QList<QextPortInfo> *ports) const
{
    if (!pendingPrefetch() || pendingPrefetch()->folders != m_systemFolders)
        return false;
    const std::unique_ptr<Prefetch> prefetch = std::move(pendingPrefetch());
    // Called with the folders watched: a change from here on is noticed, one
    // since the stamps makes the listing stale. A folder changed just before
    // them may still be settling (links and IDs of a port come after its
    // node), and a change within the file system's clock tick would not show.
    const QVector<qint64> now = folderStamps(m_systemFolders);
    if (now != prefetch->stamps)
        return false;
    for (qint64 stamp : now) {
        if (stamp >= 0 && prefetch->startedNs - stamp < qint64(SystemSettleMs) * 1000000)
            return false;
    }
    *ports = prefetch->ports.get();
    return true;
}

bool QextSerialEnumerator::setUpNotifications()
{
    m_notifying = true;
    watchFolders();
    m_systemChanged = false;
    if (!takePrefetched(&m_systemPorts))
        m_systemPorts = listSystem();
    m_known = withExtraPorts(m_systemPorts);
    return true;
}

QList<QextPortInfo> QextSerialEnumerator::ports() const
{
    if (m_notifying)
        return m_known;
    return withExtraPorts(listSystem());
}

QList<QextPortInfo> QextSerialEnumerator::listSystem() const
{
    return m_listSystemPorts ? m_listSystemPorts() : QList<QextPortInfo>();
}

void QextSerialEnumerator::folderChanged(const QString &folder)
{
    if (m_systemWatched.contains(folder))
        m_systemChanged = true;
    if (!m_settleTimer.isActive())
        m_settleTimer.start(m_systemChanged ? SystemSettleMs : 0);
}

void QextSerialEnumerator::recheck()
{
    m_systemChanged = true;
    m_recheckDue = true;
    if (!m_settleTimer.isActive())
        m_settleTimer.start(SystemSettleMs);
}

void QextSerialEnumerator::systemPollDue()
{
    m_systemChanged = true;
    refresh();
}

void QextSerialEnumerator::refresh()
{
    // Watch first, then look: whatever changes after the look is reported.
    watchFolders();
    if (m_systemChanged) {
        m_systemChanged = false;
        m_systemPorts = listSystem();
    }
    const QList<QextPortInfo> now = withExtraPorts(m_systemPorts);
    const QList<QextPortInfo> before = m_known;
    m_known = now;
    bool changed = false;
    for (const QextPortInfo &p : before) {
        if (!containsPort(now, p)) {
            changed = true;
            emit deviceRemoved(p);
            emit deviceListChanged();
        }
    }
    for (const QextPortInfo &p : now) {
        if (!containsPort(before, p)) {
            changed = true;
            emit deviceDiscovered(p);
            emit deviceListChanged();
        }
    }
    if (m_recheckDue) {
        m_recheckDue = false;
        if (!changed)
            emit deviceListChanged();
    }
}

void QextSerialEnumerator::watchFolders()
{
    QSet<QString> system;
    for (const QString &folder : qAsConst(m_systemFolders)) {
        const QString watched = nearestFolder(folder);
        if (!watched.isEmpty())
            system << watched;
    }
    QSet<QString> wanted = system;
    const QStringList paths = extraPaths();
    for (const QString &path : paths) {
        const QFileInfo file(path);
        wanted << nearestFolder(file.absolutePath());
        // The terminal behind a link can go while the link stays (a
        // simulator that was killed).
        if (file.exists())
            wanted << nearestFolder(QFileInfo(file.canonicalFilePath()).absolutePath());
    }
    wanted.remove(QString());
    m_systemWatched = system;

    const QStringList watchedNow = m_watcher.directories();
    QStringList surplus;
    for (const QString &folder : watchedNow)
        if (!wanted.contains(folder))
            surplus << folder;
    if (!surplus.isEmpty())
        m_watcher.removePaths(surplus);
    QStringList missing;
    for (const QString &folder : qAsConst(wanted))
        if (!watchedNow.contains(folder))
            missing << folder;
    const QStringList failed = missing.isEmpty() ? QStringList() : m_watcher.addPaths(missing);

    // A folder that cannot be watched (no inotify, no permission) is looked
    // at on a slow timer instead.
    const bool blind = !failed.isEmpty() || (system.isEmpty() && !m_systemFolders.isEmpty());
    if (blind && !m_pollTimer.isActive())
        m_pollTimer.start();
    else if (!blind && m_pollTimer.isActive())
        m_pollTimer.stop();
}
