#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "devsim.h"
#include "fakemessageservice.h"

class IIoDevice;
class Orvane;

// The time of the first fault that fillFaultMemory puts in.
constexpr quint32 FirstFaultTime = 1600000000;

// The device's fault memory replaced by count faults, one a minute, the
// newest last; all unread.
inline void fillFaultMemory(DevSim &sim, int count)
{
    QList<DevSimFaultLog::Fault> &faults = sim.device().faultLog.faults;
    faults.clear();
    for (int i = 0; i < count; ++i) {
        DevSimFaultLog::Fault fault;
        fault.time = FirstFaultTime + quint32(i) * 60;
        fault.event = 8;
        fault.group = 2;
        fault.code = quint32(i);
        fault.makerKey = "NOSUCH";
        faults << fault;
    }
}
class WizInputtable;

// The plug-in with its page shown and connected to the simulator on a
// pseudo-terminal that the USB manager lists as the device's port, the
// host's page stack faked, the backup dialogs answered by backupFile and
// the polling stopped, so that every frame after connect() is the test's.
class MaintenanceFixture
{
public:
    // A limit, not a wait (see SimulatedDevice::ResultTimeoutMs).
    static constexpr int WaitMs = 60000;
    // A firmware that serves every row of the page.
    static constexpr const char *CurrentFirmware = "1.00.001700";

    MaintenanceFixture();
    ~MaintenanceFixture();

    // Plugs the simulator in with the given firmware version, shows the page
    // and waits until the device's revision is known and the link is idle.
    bool connect(const QString &firmware = QLatin1String(CurrentFirmware));
    IIoDevice *link() const;

    // Queues a read behind whatever is queued and waits until it has been
    // answered, so that everything queued before has been handled.
    bool drainLink();

    // The polling on again, every few ms; true once it has re-read the
    // shown category twice.
    bool pollAgain();
    // How many reads of a group the device received.
    int readsOf(const QString &group) const { return readGroups().count(group); }

    // Request frames the device received, oldest first.
    QList<QByteArray> frames(quint8 classByte, quint8 commandByte) const;
    int writeCount() const;
    // The group keys of the read frames received, oldest first. Groups that
    // share one read frame are named by the first of them, as sameReads()
    // names the groups it is given.
    QStringList readGroups() const;
    static QStringList sameReads(const QStringList &groups);

    // The log tables' buttons come back after this instead of 2000 ms.
    void shortenTableActivation(int ms);

    // The plug-in's texts in a language ("en_GB") until the fixture goes.
    bool useLanguage(const QString &language);

    QTemporaryDir dir;
    QString path;
    DevSim sim;
    FakeMessageService host;
    Orvane *orvane = nullptr;
    QString backupFile;
    int dialogsAsked = 0;
    std::unique_ptr<QTranslator> catalogue;
};
