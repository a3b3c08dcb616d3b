// The tool's speed figures in one run, each beside its bound:
//
//   bench_toolhost [--requests N] [--pairs N] [--idle-seconds S] [--no-update]
//
// - time per request of DEVICE and INV_STATES reads and of a 100-entry
//   fault-memory walk (ERROR_NEWEST, then ERROR_PREV) through the device link
//   against the simulator pacing its replies at 115200 baud 8N1; bound: the
//   wire time of request and reply plus the link's 5 ms queue poll;
// - a firmware update of a 256 KiB image through the same link with the
//   controller's frames (INIT, 2048 blocks each sent from the echo of the one
//   before, FINISH with check); bound: the same sum over all its frames;
// - idle CPU of a toolhost process with no device, over S seconds (10);
// - start-up of toolhost with its plug-in to its first shown window against a
//   bare Qt Widgets window (bench_barewindow), N pairs (10) run by run, in
//   alternating order.
//
// The programs run on the platform in QT_QPA_PLATFORM, offscreen when unset,
// with a settings folder of their own.

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <unistd.h>

#include "devsim.h"
#include "icommand.h"
#include "ioorvanepcp.h"

namespace {

// The link's queue poll: a request goes out at the poll after the reply
// before it was handled.
constexpr double QueuePollMs = 5.0;
constexpr int FaultWalkEntries = 100;
constexpr int UpdateImageBytes = 256 * 1024;
constexpr int BlockBytes = 128;
constexpr int BlockRepeats = 99; // as the controller
constexpr int TransmitFrameBytes = 6 + 2 + BlockBytes + 1;
constexpr int StepLimitMs = 120000;
constexpr int ShownLimitMs = 30000;

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

QString cpuModel()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines)
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return QSysInfo::currentCpuArchitecture();
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

void printRow(const char *what, double measured, double bound, const char *unit, const char *goal,
              const QString &note = QString())
{
    std::printf("  %-44s %9.3f %-2s %9.3f %-2s %6.2fx   %-9s %s\n", what, measured, unit, bound, unit,
                bound > 0 ? measured / bound : 0.0, goal, qPrintable(note));
}

class ResultCommand : public ICommand
{
public:
    void execute(QVariant result) override
    {
        if (onResult)
            onResult(result.toMap());
    }
    std::function<void(const QVariantMap &)> onResult;
};

// The first entry of a result map: the group flag.
bool groupFlag(const QVariantMap &result)
{
    return !result.isEmpty() && result.cbegin().value().toBool();
}

// Runs the event loop until done() or limitMs; an in-process simulator needs
// the loop, and QTest's waits would sleep in 10 ms steps.
bool runUntil(const std::function<bool()> &done, int limitMs)
{
    QTimer wake; // so that the limit is seen when nothing else happens
    wake.start(100);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// The simulator at a path, paced, with the link open on it; counts the bytes
// that cross the line.
struct PacedDevice
{
    bool start()
    {
        path = dir.filePath(QStringLiteral("ttyORVbench%1").arg(QCoreApplication::applicationPid()));
        sim.setPaced(true);
        if (!sim.plugIn(path)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
            return false;
        }
        QObject::connect(&sim, &DevSim::frameReceived, &sim, [this](const QByteArray &f) { lineBytes += f.size(); });
        QObject::connect(&sim, &DevSim::bytesSent, &sim, [this](const QByteArray &b) { lineBytes += b.size(); });
        link.openDevice(path);
        if (!link.isOpen()) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            return false;
        }
        // The link's first poll comes a moment after it was made.
        QElapsedTimer settle;
        settle.start();
        runUntil([&settle] { return settle.elapsed() > 100; }, 200);
        return true;
    }

    QTemporaryDir dir;
    QString path;
    DevSim sim;
    IoOrvanePcp link;
    qint64 lineBytes = 0;
};

struct ChainFigures
{
    int requests = 0;
    int failed = 0;
    double msPerRequest = 0;
    double boundMsPerRequest = 0;
};

// Sends the requests one after the other, each queued from the result of the
// one before, as the controller does.
ChainFigures runChain(PacedDevice &dev, const QList<QVariantMap> &requests)
{
    ChainFigures figures;
    ResultCommand command;
    int next = 0;
    int done = 0;
    command.onResult = [&](const QVariantMap &result) {
        ++done;
        if (!groupFlag(result))
            ++figures.failed;
        if (next < requests.size())
            dev.link.AddLoadRequest(requests.at(next++), &command);
    };
    dev.lineBytes = 0;
    QElapsedTimer clock;
    clock.start();
    dev.link.AddLoadRequest(requests.at(next++), &command);
    runUntil([&] { return done == requests.size(); }, StepLimitMs);
    const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    figures.requests = requests.size();
    figures.failed += requests.size() - done;
    figures.msPerRequest = elapsedMs / requests.size();
    figures.boundMsPerRequest =
        (double(DevSim::wireTimeNs(int(dev.lineBytes))) / 1e6 + QueuePollMs * requests.size()) / requests.size();
    return figures;
}

void printChain(const char *what, const ChainFigures &f)
{
    printRow(what, f.msPerRequest, f.boundMsPerRequest, "ms", "<= 1.05x",
             f.failed ? QStringLiteral("%1 of %2 failed").arg(f.failed).arg(f.requests) : QString());
}

QList<QVariantMap> repeated(const QVariantMap &request, int count)
{
    QList<QVariantMap> list;
    for (int i = 0; i < count; ++i)
        list << request;
    return list;
}

bool linkFigures(int requests)
{
    PacedDevice dev;
    if (!dev.start())
        return false;

    DevSimFaultLog &log = dev.sim.device().faultLog;
    const QList<DevSimFaultLog::Fault> samples = log.faults;
    log.faults.clear();
    for (int i = 0; i < FaultWalkEntries; ++i) {
        DevSimFaultLog::Fault fault = samples.isEmpty() ? DevSimFaultLog::Fault() : samples.at(i % samples.size());
        fault.time = 1600000000u + 3600u * quint32(i);
        log.faults << fault;
    }

    const ChainFigures device = runChain(dev, repeated({{QStringLiteral("DEVICE"), false}}, requests));
    const ChainFigures states = runChain(dev, repeated({{QStringLiteral("INV_STATES"), false}}, requests));
    QList<QVariantMap> walk{{{QStringLiteral("ERROR_NEWEST"), false}}};
    walk += repeated({{QStringLiteral("ERROR_PREV"), false}}, FaultWalkEntries - 1);
    const ChainFigures faults = runChain(dev, walk);

    std::printf("device link, simulator paced at 115200 baud 8N1, each request sent from the last one's result\n");
    std::printf("  %-44s %12s %12s %8s   %s\n", "", "measured", "bound", "ratio", "goal");
    printChain(qPrintable(QStringLiteral("DEVICE read, per request (%1)").arg(requests)), device);
    printChain(qPrintable(QStringLiteral("INV_STATES read, per request (%1)").arg(requests)), states);
    printChain("fault-memory walk, 100 entries, per request", faults);
    std::printf("  (bound: wire time of request and reply + %.0f ms queue poll)\n", QueuePollMs);
    return device.failed + states.failed + faults.failed == 0;
}

bool updateFigures()
{
    PacedDevice dev;
    if (!dev.start())
        return false;

    QByteArray image(UpdateImageBytes, Qt::Uninitialized);
    QRandomGenerator generator(20240613);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(generator.bounded(256));
    const int blockCount = image.size() / BlockBytes;

    QList<int> sentIndexes;
    QObject::connect(&dev.sim, &DevSim::frameReceived, &dev.sim, [&sentIndexes](const QByteArray &frame) {
        if (frame.size() == TransmitFrameBytes && quint8(frame.at(0)) == 0x40 && quint8(frame.at(1)) == 0x0E)
            sentIndexes << (quint8(frame.at(6)) << 8 | quint8(frame.at(7)));
    });

    // The controller's frames: INIT, each block from the echo of the one
    // before (the same block again when it failed), FINISH with check.
    auto blockRequest = [&image](int index) {
        QByteArray block;
        block.append(char(index >> 8));
        block.append(char(index & 0xFF));
        block.append(image.mid(index * BlockBytes, BlockBytes));
        return QVariantMap{{QStringLiteral("TRANSMIT_UPDATE"), false}, {QStringLiteral("transmit"), block}};
    };
    enum Step { Init, Blocks, Finish, Done, Failed } step = Init;
    int blockIndex = 0;
    int repeats = 0;
    int finishCode = -1;
    ResultCommand command;
    command.onResult = [&](const QVariantMap &result) {
        const bool ok = groupFlag(result);
        switch (step) {
        case Init:
            if (!ok) {
                step = Failed;
                return;
            }
            step = Blocks;
            dev.link.AddLoadRequest(blockRequest(0), &command);
            return;
        case Blocks:
            if (ok) {
                repeats = 0;
                if (++blockIndex < blockCount) {
                    dev.link.AddLoadRequest(blockRequest(blockIndex), &command);
                } else {
                    step = Finish;
                    dev.link.setReplyTimeout(30000); // the device checks the image first
                    dev.link.AddLoadRequest(
                        QVariantMap{{QStringLiteral("FINISH_UPDATE"), false}, {QStringLiteral("finish"), true}},
                        &command);
                }
            } else if (++repeats <= BlockRepeats) {
                dev.link.AddLoadRequest(blockRequest(blockIndex), &command);
            } else {
                step = Failed;
            }
            return;
        case Finish:
            dev.link.setReplyTimeout(-1);
            finishCode = ok ? result.value(QStringLiteral("finish"), -1).toInt() : -1;
            step = ok ? Done : Failed;
            return;
        default:
            return;
        }
    };

    dev.lineBytes = 0;
    QElapsedTimer clock;
    clock.start();
    dev.link.AddLoadRequest(QVariantMap{{QStringLiteral("INIT_UPDATE"), false}, {QStringLiteral("init"), true}},
                            &command);
    runUntil([&step] { return step == Done || step == Failed; }, 10 * StepLimitMs);
    const double elapsedS = double(clock.nsecsElapsed()) / 1e9;
    const int frames = 2 + sentIndexes.size();
    const double boundS = (double(DevSim::wireTimeNs(int(dev.lineBytes))) / 1e6 + QueuePollMs * frames) / 1000.0;
    const int repeatedBlocks = sentIndexes.size() - QSet<int>(sentIndexes.begin(), sentIndexes.end()).size();
    const bool accepted = dev.sim.device().update.acceptedImage == image;

    std::printf("\nfirmware update through the link, simulator paced, %d KiB image in %d blocks\n",
                UpdateImageBytes / 1024, blockCount);
    printRow("whole update, INIT to FINISH", elapsedS, boundS, "s", "<= 1.10x",
             QStringLiteral("repeated blocks: %1 (goal 0)%2%3")
                 .arg(repeatedBlocks)
                 .arg(step == Done ? QString() : QStringLiteral(", UPDATE FAILED"))
                 .arg(accepted ? QString() : QStringLiteral(", image not taken (finish %1)").arg(finishCode)));
    return step == Done && accepted;
}

QProcessEnvironment childEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("ORVANE_EXTRA_PORTS"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    QDir(home).mkpath(QStringLiteral("config"));
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

// CPU time of all threads of a process, in nanoseconds; -1 when unknown.
qint64 processCpuNs(qint64 pid)
{
    QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    qint64 total = 0;
    for (const QString &thread : threads) {
        QFile stat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

bool idleFigures(const QString &binDir, int seconds, const QString &home)
{
    QProcess toolhost;
    toolhost.setProcessEnvironment(childEnvironment(home));
    toolhost.setStandardOutputFile(QProcess::nullDevice());
    toolhost.setStandardErrorFile(QProcess::nullDevice());
    toolhost.start(binDir + QStringLiteral("/toolhost"), QStringList());
    if (!toolhost.waitForStarted()) {
        std::fprintf(stderr, "cannot start toolhost: %s\n", qPrintable(toolhost.errorString()));
        return false;
    }
    // Past the start-up before the count begins.
    QThread::msleep(3000);
    const qint64 before = processCpuNs(toolhost.processId());
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(quint64(seconds) * 1000);
    const qint64 after = processCpuNs(toolhost.processId());
    const double wallNs = double(clock.nsecsElapsed());
    const bool running = toolhost.state() == QProcess::Running && before >= 0 && after >= 0;
    toolhost.terminate();
    if (!toolhost.waitForFinished(5000))
        toolhost.kill();
    toolhost.waitForFinished(5000);
    if (!running) {
        std::fprintf(stderr, "toolhost ended before the idle count\n");
        return false;
    }
    std::printf("\ntoolhost, no device\n");
    printRow(qPrintable(QStringLiteral("idle CPU over %1 s, % of one core").arg(seconds)),
             100.0 * double(after - before) / wallNs, 0.5, "%", "< 1.00x");
    return true;
}

// Milliseconds from the start of the program to its "shown"; -1 on failure.
double timeToShown(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    QProcessEnvironment childEnv = env;
    childEnv.insert(QStringLiteral("TOOLHOST_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    process.setProcessEnvironment(childEnv);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    double ms = -1;
    while (process.waitForReadyRead(ShownLimitMs)) {
        if (process.readAll().contains("shown")) {
            ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (!process.waitForFinished(ShownLimitMs))
        process.kill();
    process.waitForFinished(5000);
    return ms;
}

bool startupFigures(const QString &binDir, int pairs, const QString &home)
{
    const QProcessEnvironment env = childEnvironment(home);
    const QString toolhost = binDir + QStringLiteral("/toolhost");
    const QString bare = binDir + QStringLiteral("/bench_barewindow");
    // Once each unmeasured: the first run of a program pays for the disk.
    timeToShown(bare, env);
    timeToShown(toolhost, env);
    QList<double> toolhostMs, bareMs, ratios;
    for (int i = 0; i < pairs; ++i) {
        double t, b;
        if (i % 2) {
            b = timeToShown(bare, env);
            t = timeToShown(toolhost, env);
        } else {
            t = timeToShown(toolhost, env);
            b = timeToShown(bare, env);
        }
        if (t < 0 || b <= 0) {
            std::fprintf(stderr, "start-up run %d failed (toolhost %.1f ms, bare window %.1f ms)\n", i + 1, t, b);
            return false;
        }
        toolhostMs << t;
        bareMs << b;
        ratios << t / b;
    }
    std::printf("\nstart-up to the first shown window, %d pairs, platform %s\n", pairs,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))));
    printRow("toolhost with its plug-in (median)", median(toolhostMs), median(bareMs), "ms", "",
             QStringLiteral("(bound: bare Qt Widgets window)"));
    std::printf("  %-44s %33.2fx   %-9s range %.2fx to %.2fx\n", "median of the pairs' ratios", median(ratios),
                "<= 1.5x", *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int requests = 100;
    int pairs = 10;
    int idleSeconds = 10;
    bool update = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--requests") && hasValue)
            requests = qMax(1, args.at(++i).toInt());
        else if (arg == QLatin1String("--pairs") && hasValue)
            pairs = qMax(1, args.at(++i).toInt());
        else if (arg == QLatin1String("--idle-seconds") && hasValue)
            idleSeconds = qMax(1, args.at(++i).toInt());
        else if (arg == QLatin1String("--no-update"))
            update = false;
        else {
            std::fprintf(stderr, "usage: bench_toolhost [--requests N] [--pairs N] [--idle-seconds S] [--no-update]\n");
            return 2;
        }
    }

    std::printf("bench_toolhost on %s, %ld cores, load %s at start\n\n", qPrintable(cpuModel()),
                sysconf(_SC_NPROCESSORS_ONLN), qPrintable(loadAverage()));
    std::fflush(stdout);

    QTemporaryDir home;
    const QString binDir = QCoreApplication::applicationDirPath();
    bool ok = linkFigures(requests);
    std::fflush(stdout);
    if (update)
        ok = updateFigures() && ok;
    std::fflush(stdout);
    ok = idleFigures(binDir, idleSeconds, home.path()) && ok;
    std::fflush(stdout);
    ok = startupFigures(binDir, pairs, home.path()) && ok;
    std::printf("\nload %s at end\n", qPrintable(loadAverage()));
    return ok ? 0 : 1;
}
