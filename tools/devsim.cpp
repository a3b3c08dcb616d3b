/*
 * Simulates a serial device on a pseudo-terminal. plugIn opens both ends, links the chosen path to
 * the slave and watches the master with socket notifiers. Bytes read from the master gather in
 * m_in and are cut into frames by their length field. Each frame is logged and passed to respond,
 * which asks m_device for a reply or builds one shaped by the current fault. Replies become timed
 * pieces in m_pieces, released by flushDue and written through m_outPending without blocking;
 * noise and chatter timers add stray bytes on their own, and unplug or destruction closes
 * everything and removes the link.
 */
#include "devsim.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct FaultName
{
    DevSim::Fault fault;
    const char *name;
};

// The one table behind faultName, faultFromName and faultNames, so its order is the order the
// names are listed in help texts.
const FaultName FaultNames[] = {
    {DevSim::NoFault, "none"},
    {DevSim::NoReply, "no-reply"},
    {DevSim::FirstNLost, "first-n-lost"},
    {DevSim::ErrorAAA, "error-0aaa"},
    {DevSim::ErrorBBB, "error-0bbb"},
    {DevSim::ErrorCCC, "error-0ccc"},
    {DevSim::ErrorDDD, "error-0ddd"},
    {DevSim::ErrorEEE, "error-0eee"},
    {DevSim::ErrorFFF, "error-0fff"},
    {DevSim::ShortReply, "short-reply"},
    {DevSim::SplitReply, "split-reply"},
    {DevSim::SurplusBytes, "surplus-bytes"},
    {DevSim::GarbledEcho, "garbled-echo"},
    {DevSim::LateReply, "late-reply"},
    {DevSim::Unplug, "unplug"},
    {DevSim::GarbledPayload, "garbled-payload"},
    {DevSim::Chatter, "chatter"},
};

// Converts the millisecond settings to the nanosecond scale of m_clock, on which every piece due
// time is kept.
constexpr qint64 NsPerMs = 1000000;
// Paced replies go out in pieces of about a millisecond of wire time.
constexpr int PacedPieceBytes = 12;
// A request that announces more than this is line noise.
constexpr int MaxPayloadBytes = 1024;

} // namespace

// Timers are wired once here and started later. The piece timer is single shot and precise because
// flushDue rearms it for each next due piece; the chatter and noise timers repeat until stopped.
DevSim::DevSim(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_pieceTimer.setSingleShot(true);
    m_pieceTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pieceTimer, &QTimer::timeout, this, &DevSim::flushDue);
    m_gapTimer.setSingleShot(true);
    m_gapTimer.setInterval(FrameGapMs);
    connect(&m_gapTimer, &QTimer::timeout, this, &DevSim::dropPartialFrame);
    m_chatterTimer.setInterval(ChatterGapMs);
    connect(&m_chatterTimer, &QTimer::timeout, this, [this] { writeOut(QByteArray(1, char(0xA5))); });
    // Never early: noise asked to begin later must not come before its time.
    m_noiseTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_noiseTimer, &QTimer::timeout, this, [this] {
        writeNoise();
        // The first may have waited out a delay; the gap from then on.
        if (m_noiseTimer.interval() != m_noiseGapMs)
            m_noiseTimer.setInterval(m_noiseGapMs);
    });
}

// Negative values count as 0. Settings are stored even while unplugged, where the method returns
// early, so plugIn can start the noise from them later. Gap 50 with delay 200 gives bytes at 200,
// 250, 300 ms; with no delay the first byte goes out at once.
void DevSim::setNoise(int gapMs, int delayMs)
{
    m_noiseGapMs = qMax(gapMs, 0);
    m_noiseDelayMs = qMax(delayMs, 0);
    m_noiseTimer.stop();
    if (m_noiseGapMs == 0 || !isPluggedIn())
        return;
    if (m_noiseDelayMs > 0) {
        m_noiseTimer.start(m_noiseDelayMs);
        return;
    }
    writeNoise();
    m_noiseTimer.start(m_noiseGapMs);
}

DevSim::~DevSim()
{
    closeTerminal();
}

// Truncated nanoseconds on a 115200-baud 8N1 line: 12 bytes are 120 bits, and 120 * 1e9 / 115200 =
// 1041666 ns, about the one millisecond a paced piece of PacedPieceBytes takes.
qint64 DevSim::wireTimeNs(int bytes)
{
    return qint64(bytes) * BitsPerByte * 1000000000LL / BaudRate;
}

bool DevSim::plugIn(const QString &path)
{
    if (isPluggedIn()) {
        m_error = QStringLiteral("already plugged in at %1").arg(m_linkPath);
        return false;
    }
    // Only a symbolic link at path is replaced; any other existing file makes plugIn fail rather
    // than be deleted.
    const QFileInfo link(path);
    if (link.isSymLink())
        QFile::remove(path);
    else if (link.exists()) {
        m_error = QStringLiteral("%1 exists and is no link").arg(path);
        return false;
    }

    // Each failure path closes the descriptors opened so far and leaves m_master at -1, so
    // isPluggedIn stays false.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        m_error = QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        if (master >= 0)
            ::close(master);
        return false;
    }
    const QString terminal = QString::fromLocal8Bit(ptsname(master));
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(terminal, QString::fromLocal8Bit(strerror(errno)));
        ::close(master);
        return false;
    }
    // Raw bytes both ways from the start, before any host sets up the port.
    termios tio;
    if (tcgetattr(slave, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
    }
    if (tcgetattr(master, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(master, TCSANOW, &tio);
    }
    // A nonblocking master lets the read and write loops stop on an empty or full terminal instead
    // of stalling the event loop.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!QFile::link(terminal, path)) {
        m_error = QStringLiteral("cannot link %1 to %2").arg(path, terminal);
        ::close(slave);
        ::close(master);
        return false;
    }

    // Buffers and the noise count start empty for each plug-in, while the frame log is kept across
    // plug-ins.
    m_master = master;
    m_slave = slave;
    m_linkPath = path;
    m_terminalPath = terminal;
    m_in.clear();
    m_outPending.clear();
    m_pieces.clear();
    m_noiseBytesWritten = 0;
    // The write notifier starts disabled and is enabled only while handleWritable leaves bytes
    // unwritten, so it does not fire on a writable descriptor with nothing to send.
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &DevSim::handleReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &DevSim::handleWritable);
    // Restarts noise from the stored settings, since setNoise returns early while unplugged and
    // closeTerminal stops the noise timer.
    setNoise(m_noiseGapMs, m_noiseDelayMs);
    return true;
}

// Emits unplugged only when there was something to close; the destructor calls closeTerminal
// directly and emits nothing.
void DevSim::unplug()
{
    if (!isPluggedIn())
        return;
    closeTerminal();
    emit unplugged();
}

void DevSim::closeTerminal()
{
    if (!isPluggedIn())
        return;
    // Notifiers go before their descriptor is closed, and all timers stop so no piece, chatter or
    // noise byte is written after the close.
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_pieceTimer.stop();
    m_gapTimer.stop();
    m_chatterTimer.stop();
    m_noiseTimer.stop();
    m_pieces.clear();
    m_outPending.clear();
    m_in.clear();
    ::close(m_slave);
    ::close(m_master);
    m_slave = -1;
    m_master = -1;
    QFile::remove(m_linkPath);
}

// Setting any fault ends chatter. FirstNLost with Always would never end, so it becomes a count of
// 1: one request lost, then normal answers.
void DevSim::setFault(Fault fault, int count)
{
    m_chatterTimer.stop();
    m_fault = fault;
    m_faultCount = fault == FirstNLost && count == Always ? 1 : count;
}

// Reads bytes 0, 1 and 3 of the request as class, command and operation. A request shorter than 4
// bytes matches only a target that restricts nothing.
bool DevSim::FaultTarget::matches(const QByteArray &request) const
{
    if (request.size() < 4)
        return classByte < 0 && commandByte < 0 && operation == 0;
    return (classByte < 0 || quint8(request.at(0)) == classByte)
           && (commandByte < 0 || quint8(request.at(1)) == commandByte)
           && (operation == 0 || quint8(request.at(3)) == operation);
}

// Parses hex parts: "81:01:write" gives classByte 0x81, commandByte 0x01 and operation 2. target
// is written only on success.
bool DevSim::faultTargetFromText(const QString &text, FaultTarget *target)
{
    if (text == QLatin1String("any")) {
        *target = FaultTarget();
        return true;
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    bool classOk = false;
    bool commandOk = false;
    FaultTarget t;
    t.classByte = parts.at(0).toInt(&classOk, 16);
    t.commandByte = parts.at(1).toInt(&commandOk, 16);
    // Values below 0 or above 0xFF, such as "100:01", are refused, so -1 (any) comes only from
    // "any" or the defaults.
    if (!classOk || !commandOk || t.classByte < 0 || t.classByte > 0xFF || t.commandByte < 0 || t.commandByte > 0xFF)
        return false;
    if (parts.size() == 3) {
        if (parts.at(2) == QLatin1String("read"))
            t.operation = 1;
        else if (parts.at(2) == QLatin1String("write"))
            t.operation = 2;
        else
            return false;
    }
    *target = t;
    return true;
}

// Requests outside the target pass unfaulted and do not use up the count. With count 2 the first
// two matching requests get the fault, and the second resets it to NoFault with count Always.
// FirstNLost reaches respond as NoReply.
DevSim::Fault DevSim::consumeFault(const QByteArray &request)
{
    if (!m_faultTarget.matches(request))
        return NoFault;
    const Fault fault = m_fault;
    if (fault != NoFault && m_faultCount != Always && --m_faultCount <= 0) {
        m_fault = NoFault;
        m_faultCount = Always;
    }
    return fault == FirstNLost ? NoReply : fault;
}

// Drains the master until read returns 0 or fails with anything but EINTR, then cuts frames.
// Leftover bytes restart the gap timer on every arrival, so a partial frame is dropped only after
// FrameGapMs with no new bytes.
void DevSim::handleReadable()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            m_in.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    takeFrames();
    if (!m_in.isEmpty())
        m_gapTimer.start();
    else
        m_gapTimer.stop();
}

void DevSim::takeFrames()
{
    // Rechecked each round because respond may unplug, which clears m_in. Bytes 4 and 5 of the
    // six-byte header hold the payload length, high byte first.
    while (isPluggedIn() && m_in.size() >= 6) {
        const int length = quint8(m_in.at(4)) << 8 | quint8(m_in.at(5));
        // An oversized length drops the whole buffer, not just one frame, so framing starts again
        // from the next bytes to arrive.
        if (length > MaxPayloadBytes) {
            emit frameDropped(m_in);
            m_in.clear();
            return;
        }
        // Header, payload and one trailing byte: length 2 gives a 9-byte frame, and until all 9
        // have arrived the bytes wait in m_in.
        const int frameSize = 6 + length + 1;
        if (m_in.size() < frameSize)
            return;
        const QByteArray frame = m_in.left(frameSize);
        m_in.remove(0, frameSize);
        m_frameLog << frame;
        emit frameReceived(frame);
        respond(frame);
    }
}

void DevSim::dropPartialFrame()
{
    if (m_in.isEmpty())
        return;
    emit frameDropped(m_in);
    m_in.clear();
}

void DevSim::respond(const QByteArray &request)
{
    const Fault fault = consumeFault(request);
    QByteArray reply;
    switch (fault) {
    case NoReply:
    case FirstNLost:
        return;
    case Unplug:
        unplug();
        return;
    case Chatter:
        m_chatterTimer.start();
        return;
    case ErrorAAA:
    case ErrorBBB:
    case ErrorCCC:
    case ErrorDDD:
    case ErrorEEE:
    case ErrorFFF: {
        // Indexed by the distance from ErrorAAA, so these enumerators must stay consecutive and in
        // this order.
        static const quint16 words[] = {0x0AAA, 0x0BBB, 0x0CCC, 0x0DDD, 0x0EEE, 0x0FFF};
        reply = DevSimDevice::errorReply(request, words[fault - ErrorAAA]);
        break;
    }
    default:
        reply = m_device.answer(request);
        break;
    }

    int pieces = 1;
    qint64 gapNs = 0;
    // When paced, the reply cannot start before the request has crossed the wire: a 9-byte request
    // adds 781250 ns.
    qint64 startNs = m_clock.nsecsElapsed();
    if (m_paced)
        startNs += wireTimeNs(request.size());
    switch (fault) {
    case ShortReply:
        reply.chop(ShortReplyMissingBytes);
        break;
    case SplitReply:
        pieces = SplitReplyPieces;
        gapNs = SplitReplyGapMs * NsPerMs;
        break;
    case SurplusBytes:
        reply.append(QByteArray(SurplusByteCount, char(0x5A)));
        break;
    case GarbledEcho:
        reply[1] = char(quint8(reply.at(1)) ^ 0x80);
        break;
    case LateReply:
        startNs += m_lateReplyMs * NsPerMs;
        break;
    case GarbledPayload:
        // The first payload byte, or the header when there is none.
        if (!reply.isEmpty())
            reply[qMin(6, reply.size() - 1)] = char(quint8(reply.at(qMin(6, reply.size() - 1))) ^ 0x10);
        break;
    default:
        break;
    }
    schedule(reply, startNs, pieces, gapNs);
}

void DevSim::schedule(const QByteArray &reply, qint64 startNs, int pieces, qint64 gapNs)
{
    // Replies leave in order: none starts before the one before it is out.
    if (!m_pieces.isEmpty())
        startNs = qMax(startNs, m_pieces.last().dueNs);

    QList<QByteArray> parts;
    if (m_paced) {
        for (int i = 0; i < reply.size(); i += PacedPieceBytes)
            parts << reply.mid(i, PacedPieceBytes);
    } else {
        parts << reply;
    }
    if (pieces > 1) {
        // Split the reply itself, whatever the pacing cut.
        parts.clear();
        // Ceiling division: a 20-byte reply in 3 pieces gives step 7 and parts of 7, 7 and 6
        // bytes.
        const int step = qMax(1, (reply.size() + pieces - 1) / pieces);
        for (int i = 0; i < reply.size(); i += step)
            parts << reply.mid(i, step);
    }

    // Paced pieces are due when their last byte would leave the wire, plus any split gap: a
    // 30-byte paced reply cut 12, 12, 6 is due at start plus 1.04, 2.08 and 2.60 ms. Unpaced
    // pieces are gapNs apart, all at once when gapNs is 0.
    qint64 due = startNs;
    int sent = 0;
    for (int i = 0; i < parts.size(); ++i) {
        sent += parts.at(i).size();
        if (m_paced)
            due = startNs + wireTimeNs(sent) + i * gapNs;
        else
            due = startNs + i * gapNs;
        m_pieces << Piece{due, parts.at(i)};
    }
    flushDue();
}

// Writes every piece due by now, stopping once the device has been unplugged, for instance by a
// slot on bytesSent.
void DevSim::flushDue()
{
    const qint64 now = m_clock.nsecsElapsed();
    while (!m_pieces.isEmpty() && m_pieces.first().dueNs <= now) {
        writeOut(m_pieces.takeFirst().bytes);
        if (!isPluggedIn())
            return;
    }
    if (!m_pieces.isEmpty()) {
        const qint64 waitNs = m_pieces.first().dueNs - now;
        // Rounds the wait up to whole milliseconds so the timer never fires before the piece is
        // due: 1.5 ms left arms it for 2 ms.
        m_pieceTimer.start(int((waitNs + NsPerMs - 1) / NsPerMs));
    }
}

// Bytes are reported as sent when queued, before the write itself.
void DevSim::writeOut(const QByteArray &bytes)
{
    if (!isPluggedIn())
        return;
    emit bytesSent(bytes);
    m_outPending.append(bytes);
    handleWritable();
}

void DevSim::writeNoise()
{
    if (!isPluggedIn())
        return;
    ++m_noiseBytesWritten;
    writeOut(QByteArray(1, char(0x5A)));
}

// Writes as much as the terminal takes; on EAGAIN the rest stays in m_outPending and the write
// notifier calls this again when there is room.
void DevSim::handleWritable()
{
    while (!m_outPending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_outPending.constData(), size_t(m_outPending.size()));
        if (n > 0) {
            m_outPending.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_outPending.isEmpty());
}

// Unknown values give an empty string.
QString DevSim::faultName(Fault fault)
{
    for (const FaultName &f : FaultNames)
        if (f.fault == fault)
            return QString::fromLatin1(f.name);
    return QString();
}

bool DevSim::faultFromName(const QString &name, Fault *fault)
{
    for (const FaultName &f : FaultNames) {
        if (name == QLatin1String(f.name)) {
            *fault = f.fault;
            return true;
        }
    }
    return false;
}

QStringList DevSim::faultNames()
{
    QStringList names;
    for (const FaultName &f : FaultNames)
        names << QString::fromLatin1(f.name);
    return names;
}
