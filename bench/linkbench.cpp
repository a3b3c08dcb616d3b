// Runs DEVICE reads through the device link against the simulator, which
// paces its replies to the wire time of 115200 baud 8N1, and prints the time
// per request beside the wire time of request and reply and beside the wire
// time plus the link's 5 ms queue poll.
//
//   bench_link [requests] [--unpaced] [--external PATH]
//
// By default the simulator runs in this process on a pseudo-terminal; with
// --external the link opens PATH, e.g. of "orvane-devsim --pace --quiet PATH".
// --unpaced shows what the link adds when the wire takes no time.

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "devsim.h"
#include "icommand.h"
#include "ioorvanepcp.h"

namespace {

constexpr int defaultRequests = 200;
constexpr int requestBytes = 7;     // DEVICE read frame
constexpr int replyBytes = 56 + 7;  // DEVICE reply frame
constexpr int waitLimitMs = 60000;

class CountingCommand : public ICommand
{
public:
    void execute(QVariant result) override
    {
        ++done;
        if (!result.toMap().value(QStringLiteral("DEVICE")).toBool())
            ++failed;
        if (onDone)
            onDone();
    }
    int done = 0;
    int failed = 0;
    std::function<void()> onDone;
};

const QVariantMap readDevice{{QStringLiteral("DEVICE"), false}};

// Runs the event loop until done() holds or limitMs have passed. (QTest's
// waits sleep in 10 ms steps, which would be measured along.)
void runUntil(const std::function<bool()> &done, CountingCommand &command, int limitMs)
{
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    const std::function<void()> previous = command.onDone;
    command.onDone = [&] {
        if (previous)
            previous();
        if (done())
            loop.quit();
    };
    limit.start(limitMs);
    if (!done())
        loop.exec();
    command.onDone = previous;
}

// All requests queued at once: the link's own pace.
double queuedMsPerRequest(IoOrvanePcp &link, int requests, int *failed)
{
    CountingCommand command;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < requests; ++i)
        link.AddLoadRequest(readDevice, &command);
    runUntil([&] { return command.done == requests; }, command, waitLimitMs);
    *failed += command.failed + (requests - command.done);
    return double(clock.nsecsElapsed()) / 1e6 / requests;
}

// Each request queued from the previous one's result, as a caller that waits.
double chainedMsPerRequest(IoOrvanePcp &link, int requests, int *failed)
{
    CountingCommand command;
    command.onDone = [&] {
        if (command.done < requests)
            link.AddLoadRequest(readDevice, &command);
    };
    QElapsedTimer clock;
    clock.start();
    link.AddLoadRequest(readDevice, &command);
    runUntil([&] { return command.done == requests; }, command, waitLimitMs);
    *failed += command.failed + (requests - command.done);
    return double(clock.nsecsElapsed()) / 1e6 / requests;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int requests = defaultRequests;
    QString external;
    bool paced = true;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--external") && i + 1 < args.size())
            external = args.at(++i);
        else if (args.at(i) == QLatin1String("--unpaced"))
            paced = false;
        else
            requests = qMax(1, args.at(i).toInt());
    }

    QTemporaryDir dir;
    DevSim sim;
    QString path = external;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("ttyORVbench%1").arg(QCoreApplication::applicationPid()));
        sim.setPaced(paced);
        if (!sim.plugIn(path)) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
            return 1;
        }
    }

    IoOrvanePcp link;
    link.openDevice(path);
    if (!link.isOpen()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    // The link's first poll comes 25 ms after it was made.
    QEventLoop settle;
    QTimer::singleShot(IoOrvanePcp::FirstQueuePollMs * 2, &settle, &QEventLoop::quit);
    settle.exec();

    const double wireMs = double(DevSim::wireTimeNs(requestBytes + replyBytes)) / 1e6;
    const double boundMs = wireMs + IoOrvanePcp::QueuePollMs;
    int failed = 0;
    const double queuedMs = queuedMsPerRequest(link, requests, &failed);
    const double chainedMs = chainedMsPerRequest(link, requests, &failed);

    std::printf("device link: %d DEVICE reads each way, simulator %s, %s\n", requests,
                external.isEmpty() ? "in process" : "external",
                paced || !external.isEmpty() ? "paced at 115200 baud 8N1" : "unpaced");
    std::printf("  wire time, request + reply (%d bytes)    %7.3f ms\n", requestBytes + replyBytes, wireMs);
    std::printf("  wire time + %d ms queue poll              %7.3f ms\n", IoOrvanePcp::QueuePollMs, boundMs);
    std::printf("  measured, all queued at once             %7.3f ms   %.2f x wire   %.2f x wire+poll\n", queuedMs,
                queuedMs / wireMs, queuedMs / boundMs);
    std::printf("  measured, each queued from the last      %7.3f ms   %.2f x wire   %.2f x wire+poll\n", chainedMs,
                chainedMs / wireMs, chainedMs / boundMs);
    std::printf("  failed requests                          %d\n", failed);
    return failed == 0 ? 0 : 1;
}
