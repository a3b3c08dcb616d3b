/*
 * Runs a device simulator on a pseudo-terminal in a temporary directory and drives a device link
 * against it inside the test's own event loop. connect plugs the simulator in at a unique path and
 * opens the link there. exchange queues one request with a recording command and spins the loop
 * through waitUntil until a result arrives or the limit passes, clearing the link's queue on a
 * miss.
 */
#include "simulateddevice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "recordingcommand.h"

// path is built from dir, so dir must stay declared before path: members are initialised in
// declaration order.
SimulatedDevice::SimulatedDevice(DevSim::Fault fault, int count) : path(uniquePortPath(dir))
{
    sim.setFault(fault, count);
}

QString SimulatedDevice::uniquePortPath(const QTemporaryDir &dir)
{
    // The process id and a counter keep paths apart across test processes and across fixtures in
    // one process, e.g. ttyORV4242x1, then ttyORV4242x2.
    static int counter = 0;
    return dir.filePath(QStringLiteral("ttyORV%1x%2").arg(QCoreApplication::applicationPid()).arg(++counter));
}

bool SimulatedDevice::connect()
{
    if (!sim.plugIn(path)) {
        qWarning("simulator: %s", qPrintable(sim.errorString()));
        return false;
    }
    link.openDevice(path);
    return link.isOpen();
}

QVariantMap SimulatedDevice::exchange(const QVariantMap &request, bool *ok, int timeoutMs)
{
    RecordingCommand result;
    link.AddLoadRequest(request, &result);
    const bool done = waitUntil([&] { return !result.results.isEmpty(); }, timeoutMs);
    if (ok)
        *ok = done;
    // The link keeps no pointer to a command once it has run; one that has
    // not run yet must not outlive this call.
    if (!done)
        link.clearRequests();
    // Only the first result is used; any later one is ignored.
    return done ? result.results.constFirst().toMap() : QVariantMap();
}

bool SimulatedDevice::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    // A 1 ms precise timer polls the condition, since done() may depend on state that no signal
    // reports.
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start();
    deadline.start(timeoutMs);
    loop.exec();
    // Checked once more after the loop, so a condition met in the last round counts even when the
    // deadline ended the loop.
    return done();
}
