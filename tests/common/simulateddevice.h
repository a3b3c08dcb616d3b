#pragma once

#include <functional>

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include "devsim.h"
#include "ioorvanepcp.h"

// The device simulator on a pseudo-terminal with a device link open on it,
// the simulator set to one fault mode: the fixture of every test that talks
// to a device.
class SimulatedDevice
{
public:
// Limits, not waits: a wait ends as soon as its condition holds. Generous,
    // so that a sanitizer build on a busy machine passes; ctest's time-out is
    // the clock that counts.
    static constexpr int ResultTimeoutMs = 60000;

    explicit SimulatedDevice(DevSim::Fault fault = DevSim::NoFault, int count = DevSim::Always);

    // Plugs the simulator in and opens the link on it.
    bool connect();
    // A path for a simulator link that no other test uses, also not in the
    // serial port's lock file names.
    static QString uniquePortPath(const QTemporaryDir &dir);

    // Runs the event loop until done() holds or timeoutMs have passed.
    // QTest's waits sleep 10 ms between event rounds, which an exchange with
    // an in-process simulator pays several times over against the link's
    // 50 ms reply time-out; this wait never sleeps.
    static bool waitUntil(const std::function<bool()> &done, int timeoutMs = ResultTimeoutMs);

    // Queues request and waits for its result map. ok is false when no
    // result came within timeoutMs.
    QVariantMap exchange(const QVariantMap &request, bool *ok = nullptr, int timeoutMs = ResultTimeoutMs);

    QTemporaryDir dir;
    QString path;
    DevSim sim;
    IoOrvanePcp link;
};
