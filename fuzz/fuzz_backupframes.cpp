// libFuzzer target: a backup file, imported, as the frames it puts on the line.
//
// The input is the backup file. It goes through the plug-in's own import
// (Orvane::loadBackup: the file device, the checks, the page) into the device
// link, which sends its frames over a pseudo-terminal; every request the
// import queued is dispatched and then timed out. Each frame that comes out
// at the other end must be a write of a group that a backup carries, complete
// (as many payload bytes as its length field announces, right checksum),
// with values that the export could have filed: never a factory reset,
// fault acknowledgement, inverter removal or update step.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTimer>
#include <QVariantMap>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include "categoryview.h"
#include "iiodevice.h"
#include "orvane.h"
#include "orvaneusbmanager.h"
#include "pcpmessage.h"
#include "pcpmessagetable.h"

namespace {

Orvane *plugin = nullptr;
int lineFd = -1;  // the device's end of the line
int inputFd = -1; // the backup file, in memory
QHash<quint16, QString> groupOfFrame;
QHash<QString, quint16> writeLenOfGroup;

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

[[noreturn]] void fail(const char *what, const QByteArray &frame)
{
    const quint16 id = frame.size() >= 2 ? quint16(quint8(frame.at(0)) << 8 | quint8(frame.at(1))) : 0;
    std::fprintf(stderr, "invariant broken: %s\n  frame %s (%s)\n", what, frame.toHex(' ').constData(),
                 qPrintable(groupOfFrame.value(id, QStringLiteral("no group"))));
    std::abort();
}

bool allEqual(const QByteArray &payload, std::initializer_list<int> bytes)
{
    for (int byte : bytes) {
        if (payload.at(byte) != payload.at(*bytes.begin()))
            return false;
    }
    return true;
}

bool tenths(const QByteArray &payload, std::initializer_list<int> bytes)
{
    for (int byte : bytes) {
        if (quint8(payload.at(byte)) % 10 != 0)
            return false;
    }
    return true;
}

// The payload of a backup group's write, checked against what its export
// holds: the device's read of the group, filed as text and read back.
bool exportCouldHaveWritten(const QString &group, const QByteArray &p)
{
    if (group == QLatin1String("BEEPER")) // a flag, the device's "on" is 2
        return p.at(0) == 0 && (p.at(1) == 0 || p.at(1) == 2);
    if (group == QLatin1String("PORTAL_COM")) // two flags
        return quint8(p.at(0)) <= 1 && quint8(p.at(1)) <= 1;
    if (group == QLatin1String("NETWORK_LAN")) // five addresses of any bytes, then the DHCP flag
        return p.at(0) == 0 && quint8(p.at(21)) <= 1;
    if (group == QLatin1String("POWERCONTROL")) {
        // Levels in tens of percent (a read gives the byte / 10), the level
        // for an invalid signal in every byte not otherwise taken, the
        // receiver variant in byte 14.
        return tenths(p, {0, 1, 2, 4, 8, 15}) && allEqual(p, {3, 5, 6, 7, 9, 10, 11, 12, 13, 15});
    }
    if (group == QLatin1String("POWERCONTROLCOUNTERCONFIG")) {
        // Switch, 0, power, pulse constant twice, meter variant, reserved.
        return p.at(1) == 0 && p.mid(4, 2) == p.mid(6, 2) && p.at(10) == 0 && p.at(11) == 0;
    }
    return false;
}

// FUZZ_SHOW_FRAMES=1 prints every frame, to see what an input sends.
const bool showFrames = qEnvironmentVariableIsSet("FUZZ_SHOW_FRAMES");

int framesSeen = 0;

void checkFrame(const QByteArray &frame)
{
    ++framesSeen;
    if (showFrames)
        std::fprintf(stderr, "frame %s\n", frame.toHex(' ').constData());
    if (frame.size() < PcpMessage::FrameOverheadBytes)
        fail("a frame shorter than header and checksum", frame);
    const quint16 id = quint16(quint8(frame.at(0)) << 8 | quint8(frame.at(1)));
    const QString group = groupOfFrame.value(id);
    const int announced = quint8(frame.at(4)) << 8 | quint8(frame.at(5));
    const int payloadSize = frame.size() - PcpMessage::FrameOverheadBytes;
    if (payloadSize < announced)
        fail("a payload shorter than its length field", frame);
    if (payloadSize > announced)
        fail("a payload longer than its length field", frame);
    if (PcpMessage::checksum(frame.left(frame.size() - 1)) != quint8(frame.back()))
        fail("a wrong checksum", frame);
    if (quint8(frame.at(3)) != PcpMessage::OpWrite)
        fail("a frame that is no write", frame);
    static const QStringList backupGroups = {QStringLiteral("BEEPER"), QStringLiteral("NETWORK_LAN"),
                                             QStringLiteral("PORTAL_COM"), QStringLiteral("POWERCONTROL"),
                                             QStringLiteral("POWERCONTROLCOUNTERCONFIG")};
    if (!backupGroups.contains(group))
        fail("a write of a group that no backup carries", frame);
    if (announced != writeLenOfGroup.value(group))
        fail("a length field other than the group's", frame);
    if (!exportCouldHaveWritten(group, frame.mid(PcpMessage::HeaderBytes, payloadSize)))
        fail("values that no export holds", frame);
}

// The frames are cut at the length fields; a frame announcing more than it
// carries takes the next frame's bytes and ends up checked as broken.
void checkLine(QByteArray line)
{
    while (!line.isEmpty()) {
        int size = line.size();
        if (line.size() >= PcpMessage::HeaderBytes)
            size = qMin(line.size(), PcpMessage::FrameOverheadBytes + (quint8(line.at(4)) << 8 | quint8(line.at(5))));
        checkFrame(line.left(size));
        line.remove(0, size);
    }
}

// Each manual run of the queue check arms one more single-shot poll; they
// are the event dispatcher's children and go before the next input.
void dropSingleShotTimers()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const QObjectList children = dispatcher ? dispatcher->children() : QObjectList();
    for (QObject *child : children) {
        if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") == 0)
            delete child;
    }
}

bool lineReadable(int ms)
{
    pollfd fd{lineFd, POLLIN, 0};
    return ::poll(&fd, 1, ms) > 0;
}

// What the link put on the line for one request: waits (running the event
// loop, which writes the port's buffer) until the bytes come, then until the
// frames they start are complete or the line stays quiet.
QByteArray readLine()
{
    QByteArray bytes;
    const auto complete = [&bytes] {
        int at = 0;
        while (bytes.size() - at >= PcpMessage::HeaderBytes)
            at += PcpMessage::FrameOverheadBytes + (quint8(bytes.at(at + 4)) << 8 | quint8(bytes.at(at + 5)));
        return at == bytes.size();
    };
    for (int wait = 0; wait < 400; ++wait) {
        QCoreApplication::processEvents();
        if (!lineReadable(bytes.isEmpty() ? 1 : 20)) {
            if (!bytes.isEmpty())
                break; // quiet: whatever was cut short stays so
            continue;
        }
        char buffer[512];
        const ssize_t n = ::read(lineFd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, int(n));
        if (!bytes.isEmpty() && complete())
            break;
    }
    return bytes;
}

// Sends what the link has queued, one request a round: dispatched, its
// frame taken off the line and handed to onLine, timed out. The reply timer
// tells whether the round sent anything; a few rounds in a row without a
// send mean the queue is empty.
void driveLink(IIoDevice *link, void (*onLine)(QByteArray))
{
    auto *replyTimer = link->findChild<QTimer *>(QStringLiteral("replyTimer"));
    for (int idle = 0; idle < 4;) {
        if (replyTimer)
            replyTimer->stop();
        if (!QMetaObject::invokeMethod(link, "_checkQueue", Qt::DirectConnection))
            std::abort(); // the link's queue check is gone: nothing would be sent
        // Only this loop dispatches: the poll the check armed goes.
        dropSingleShotTimers();
        if (replyTimer && !replyTimer->isActive()) {
            ++idle;
            continue;
        }
        idle = 0;
        const QByteArray line = readLine();
        if (!QMetaObject::invokeMethod(link, "timeout", Qt::DirectConnection))
            std::abort();
        // Nothing answers, so the line is quiet at once after the time-out.
        if (!QMetaObject::invokeMethod(link, "settleDone", Qt::DirectConnection))
            std::abort();
        onLine(line);
        if (!replyTimer && line.isEmpty())
            break;
    }
}

} // namespace

// fontconfig, which the page's first font lookup starts, keeps parts of its
// parsed configuration where the leak check cannot see them; the check runs
// after every input here, not only at exit as in the tests.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QLoggingCategory::setFilterRules(QStringLiteral("toolhost.*=false"));
    // Held to the end: the toolkit's objects stay reachable, no leak report.
    new QApplication(*argc, *argv);

    const auto table = PcpMessageTable::create(nullptr);
    for (const auto &entry : table) {
        groupOfFrame.insert(quint16(entry.second->classByte << 8 | entry.second->commandByte), entry.first);
        writeLenOfGroup.insert(entry.first, entry.second->writeLen);
        delete entry.second;
    }

    int deviceEnd = -1;
    int linkEnd = -1;
    char linkName[256] = {};
    if (openpty(&deviceEnd, &linkEnd, linkName, nullptr, nullptr) != 0) {
        std::perror("openpty");
        std::exit(1);
    }
    termios raw{};
    tcgetattr(deviceEnd, &raw);
    cfmakeraw(&raw);
    tcsetattr(deviceEnd, TCSANOW, &raw);
    fcntl(deviceEnd, F_SETFL, fcntl(deviceEnd, F_GETFL) | O_NONBLOCK);
    lineFd = deviceEnd;

    inputFd = memfd_create("fuzz_backupframes", 0);
    if (inputFd < 0) {
        std::perror("memfd_create");
        std::exit(1);
    }
    const QString inputPath = QStringLiteral("/proc/self/fd/%1").arg(inputFd);

    plugin = new Orvane();
    plugin->init();
    plugin->backupFileDialog = [inputPath](bool, QWidget *, const QString &, const QString &) { return inputPath; };
    plugin->usbManager = new OrvaneUsbManager(nullptr, [] { return QList<QextPortInfo>(); });
    // The import sends only to a device that is there: the line's end is it.
    QextPortInfo port;
    port.portName = QString::fromLocal8Bit(linkName);
    port.vendorID = OrvaneUsbManager::VendorId;
    port.productID = OrvaneUsbManager::ProductId;
    plugin->usbManager->deviceDiscovered(port);
    IIoDevice *link = plugin->usbManager->device();
    QObject::connect(link, &IIoDevice::connected, plugin, &Orvane::orvaneConnected);
    // The user imports from the page, shown and connected: showing it opens
    // the link, which asks for the device's identity.
    plugin->view->setActive(true, true);
    if (!link->isOpen()) {
        std::fprintf(stderr, "cannot open %s\n", linkName);
        std::exit(1);
    }
    ::close(linkEnd);
    // Nothing answers that read; its frame is no backup's.
    driveLink(link, [](QByteArray) {});

    // The page loads its fonts and caches on first use, which the leak check
    // of the first input would take for leaks: one sound import first.
    static const char warmUp[] = "<root><BEEPER><Beeper value=\"true\"/></BEEPER></root>";
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(warmUp), sizeof warmUp - 1);
    // Without this frame every input would pass without a frame to check.
    if (framesSeen != 1) {
        std::fprintf(stderr, "a sound backup sent %d frames instead of one: the link is not driven\n", framesSeen);
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (ftruncate(inputFd, 0) != 0 || pwrite(inputFd, data, size, 0) != ssize_t(size))
        std::abort();

    IIoDevice *link = plugin->usbManager->device();
    plugin->loadBackup(nullptr, QVariant());
    driveLink(link, checkLine);
    link->clearRequests();
    if (lineReadable(0))
        checkLine(readLine());
    return 0;
}
