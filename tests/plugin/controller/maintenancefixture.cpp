/*
 * Builds an Orvane plug-in connected to a simulated device on a temporary port path, with
 * FakeMessageService as its page host, and lets tests inspect the frames the simulator logged.
 * connect() must come first. It plugs the simulator in and starts the plug-in. Then it waits for
 * the port announcement and the revision, slows the emptyListTimer so polling stops, and clears
 * the frame log. drainLink and pollAgain rerun the revision read to quiet or resume the polling,
 * and readGroups maps logged read frames back to the message-table group names that readFrames()
 * builds once.
 */
#include "maintenancefixture.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "category.h"
#include "categoryview.h"
#include "iiodevice.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "pcpmessage.h"
#include "pcpmessagetable.h"
#include "simulateddevice.h"
#include "wizinputtable.h"

namespace {

// Two-way map between read frames and group names; several groups may share one frame.
struct ReadFrames
{
    QHash<QByteArray, QString> groupOfFrame;
    QHash<QString, QByteArray> frameOfGroup;
};

// Built on first use from PcpMessageTable::create; each entry's message object is deleted once its
// read frame has been taken.
const ReadFrames &readFrames()
{
    static const ReadFrames frames = [] {
        ReadFrames all;
        const auto table = PcpMessageTable::create(nullptr);
        for (const auto &entry : table) {
            const QByteArray frame = entry.second->buildReadFrame();
            // When groups share a frame, the first group in table order names it, while
            // frameOfGroup keeps every group.
            if (!all.groupOfFrame.contains(frame))
                all.groupOfFrame.insert(frame, entry.first);
            all.frameOfGroup.insert(entry.first, frame);
            delete entry.second;
        }
        return all;
    }();
    return frames;
}

} // namespace

MaintenanceFixture::MaintenanceFixture() : path(SimulatedDevice::uniquePortPath(dir))
{
    // Reset so that the wait in connect() sees only the revision read from this fixture's device.
    deviceRevision = 0;
    // Set before init() so the plug-in's port list includes the simulator's path.
    qputenv("ORVANE_EXTRA_PORTS", path.toLocal8Bit());
    orvane = new Orvane();
    orvane->init();
    orvane->setMessageboxCommandReceiver(&host);
    // The simulator's search ends after a few reads of its progress, however
    // quick they come.
    orvane->searchProgressMs = 100;
    // Replaces the file dialog: each call is counted, and backupFile is returned as the user's
    // choice.
    orvane->backupFileDialog = [this](bool, QWidget *, const QString &, const QString &) {
        ++dialogsAsked;
        return backupFile;
    };
}

MaintenanceFixture::~MaintenanceFixture()
{
    // A box still shown is detached so the fake's message page does not delete it.
    if (host.shown)
        host.shown->setParent(nullptr);
    host.shown = nullptr;
    delete orvane->usbManager;
    delete orvane->view;
    delete orvane;
    qunsetenv("ORVANE_EXTRA_PORTS");
    deviceRevision = 0;
}

bool MaintenanceFixture::connect(const QString &firmware)
{
    sim.device().state.version = firmware;
    if (!sim.plugIn(path))
        return false;
    orvane->initStep2();
    shortenOrvaneTimers(orvane);
    // The port is taken at once and announced a little later; a late
    // announcement would ask about the device while a box of the test is up.
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    host.navigateTo(orvane->view);
    // The spy exists before navigateTo, so an announcement that comes during or after it is not
    // missed.
    if (!SimulatedDevice::waitUntil([&announced] { return !announced.isEmpty(); }, WaitMs))
        return false;
    if (!link()->isOpen() || !SimulatedDevice::waitUntil([] { return deviceRevision != 0; }, WaitMs))
        return false;
    // The polling stops: the reads that follow are the test's.
    auto *notice = link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    // 600000 ms, ten minutes, keeps the queue-empty notice from polling again during a test; the
    // timer being active shows the link is idle.
    notice->setInterval(600000);
    if (!SimulatedDevice::waitUntil([notice] { return notice->isActive(); }, WaitMs))
        return false;
    // From here on, frames(), writeCount() and readGroups() see only the traffic the test causes.
    sim.clearFrameLog();
    return true;
}

IIoDevice *MaintenanceFixture::link() const
{
    return orvane->usbManager->device();
}

bool MaintenanceFixture::drainLink()
{
    auto *notice = link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    // Stopped first, so isActive becomes true only after the revision read below has been
    // answered.
    notice->stop();
    notice->setInterval(600000);
    // The revision read carries the queue-empty command: once it has been
    // answered with nothing behind it, the notice timer runs.
    orvane->loadRevision();
    return SimulatedDevice::waitUntil([notice] { return notice->isActive(); }, WaitMs);
}

bool MaintenanceFixture::pollAgain()
{
    auto *notice = link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    // At 50 ms the polling resumes at once; two timeouts show it has run twice after the revision
    // read.
    notice->setInterval(50);
    QSignalSpy polled(notice, &QTimer::timeout);
    orvane->loadRevision();
    return SimulatedDevice::waitUntil([&polled] { return polled.size() >= 2; }, WaitMs);
}

QList<QByteArray> MaintenanceFixture::frames(quint8 classByte, quint8 commandByte) const
{
    QList<QByteArray> found;
    const auto log = sim.frameLog();
    for (const QByteArray &frame : log) {
        if (frame.size() >= 2 && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte)
            found << frame;
    }
    return found;
}

int MaintenanceFixture::writeCount() const
{
    int count = 0;
    const auto log = sim.frameLog();
    for (const QByteArray &frame : log) {
        // Byte 3 carries the operation, so a frame needs at least four bytes to be counted.
        if (frame.size() >= 4 && quint8(frame.at(3)) == PcpMessage::OpWrite)
            ++count;
    }
    return count;
}

QStringList MaintenanceFixture::readGroups() const
{
    QStringList groups;
    const auto log = sim.frameLog();
    for (const QByteArray &frame : log) {
        if (frame.size() >= 4 && quint8(frame.at(3)) == PcpMessage::OpRead)
            groups << readFrames().groupOfFrame.value(frame, QStringLiteral("?") + QString::fromLatin1(frame.toHex()));
    }
    return groups;
}

// Maps each group to the name readFrames() gives its frame, so groups sharing a frame compare
// equal to readGroups() output; unknown groups stay as given.
QStringList MaintenanceFixture::sameReads(const QStringList &groups)
{
    QStringList named;
    for (const QString &group : groups)
        named << readFrames().groupOfFrame.value(readFrames().frameOfGroup.value(group), group);
    return named;
}

void MaintenanceFixture::shortenTableActivation(int ms)
{
    orvane->errorTable->setActivationInterval(ms);
    orvane->pcLogTable->setActivationInterval(ms);
}

bool MaintenanceFixture::useLanguage(const QString &language)
{
    // The catalogues are resources of a static library: registered only
    // where they are asked for.
    Q_INIT_RESOURCE(pravik13_core_translations_orvane_translations);
    catalogue = std::make_unique<QTranslator>();
    // On a failed load nothing is installed, and the UI keeps its current language.
    if (!catalogue->load(QStringLiteral(":/translations/orvane/") + language + QStringLiteral(".qm")))
        return false;
    QCoreApplication::installTranslator(catalogue.get());
    // Makes texts that are already shown take the new catalogue.
    orvane->retranslateUi();
    return true;
}
