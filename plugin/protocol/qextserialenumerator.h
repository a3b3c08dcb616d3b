#pragma once

#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "qextportinfo.h"

// Lists the machine's serial ports and reports their arrival and removal.
//
// QtSerialPort has no hot-plug notice, and one listing of the system's ports
// costs milliseconds of the GUI thread (tens on a busy machine), so once
// notifications are set up the system is listed again only when the folders
// its port nodes live in (/dev, /dev/serial/by-id) change. Every path named in the environment variable
// ORVANE_EXTRA_PORTS (comma-separated) is listed, while it exists, as a port
// with the device's USB IDs: that is how the device simulator's
// pseudo-terminal stands in for the USB device. Those paths are only checked
// for existence, when their folder (or, while it is missing, the nearest
// folder above it) or the folder of the terminal behind them changes.
class QextSerialEnumerator : public QObject
{
    Q_OBJECT
public:
    static constexpr int ExtraPortVendorId = 0x04D8;
    static constexpr int ExtraPortProductId = 0xF88E;
    // A USB plug-in changes /dev several times in a row (node, permissions,
    // links); one listing after the last of them is enough.
    static constexpr int SystemSettleMs = 100;
    // Only where a folder cannot be watched.
    static constexpr int FallbackPollIntervalMs = 3000;

    using SystemPortLister = std::function<QList<QextPortInfo>()>;

    explicit QextSerialEnumerator(QObject *parent = nullptr);
    // Lists the system's ports through listSystemPorts and watches
    // systemFolders in place of the system's: the seam of the tests.
    QextSerialEnumerator(QObject *parent, SystemPortLister listSystemPorts, const QStringList &systemFolders);

    // The ports present now, system ports first.
    static QList<QextPortInfo> getPorts();
    static QList<QextPortInfo> systemPorts();

    // Starts listing the system's ports on a worker thread for the next
    // enumerator that sets up its notifications: a listing walks the file
    // system for milliseconds, which the program's start spends on other
    // work meanwhile. The listing is taken only if the folders the ports live
    // in have not changed since it started, nor just before.
    static void prefetchSystemPorts();
    // The same through the seam's lister, for an enumerator of these folders.
    static void prefetchSystemPorts(SystemPortLister listSystemPorts, const QStringList &systemFolders);

    // Starts watching; the ports present now count as known.
    bool setUpNotifications();
    // The ports as of the last change noticed (listed afresh while
    // notifications are not set up), in the order of getPorts().
    QList<QextPortInfo> ports() const;
    // Whether the slow fallback poll runs (some folder could not be watched).
    bool isPolling() const { return m_pollTimer.isActive(); }
    // Lists the ports again after the settling time, and reports a list
    // change then even when nothing changed: for a port that failed while
    // the folders showed no change.
    void recheck();

signals:
    void deviceDiscovered(const QextPortInfo &info);
    void deviceRemoved(const QextPortInfo &info);
    // After each arrival and each removal.
    void deviceListChanged();

private:
    void folderChanged(const QString &folder);
    void systemPollDue();
    void refresh();
    void watchFolders();
    // The system's ports through the lister, none without one.
    QList<QextPortInfo> listSystem() const;
    // The prefetched listing of this enumerator's folders, when still true.
    bool takePrefetched(QList<QextPortInfo> *ports) const;

    SystemPortLister m_listSystemPorts;
    QStringList m_systemFolders;
    // The watched folders that stand for the system's.
    QSet<QString> m_systemWatched;
    QFileSystemWatcher m_watcher;
    QTimer m_settleTimer;
    QTimer m_pollTimer;
    QList<QextPortInfo> m_systemPorts;
    QList<QextPortInfo> m_known;
    bool m_notifying = false;
    bool m_systemChanged = false;
    bool m_recheckDue = false;
};
