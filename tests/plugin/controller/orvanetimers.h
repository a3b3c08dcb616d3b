#pragma once

#include <QTest>
#include <QTimer>

#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "orvane.h"
#include "orvaneusbmanager.h"

// Test hook: shortens the plug-in's waits (device announcement, queue-empty
// notice) once initStep2() has made its USB manager, and gives the simulator
// in the same busy process more time to answer than the device's 50 ms, also
// after a negative reply time-out restores the default. Port arrival and
// removal need no shortening: the port list follows the folders' changes.
inline void shortenOrvaneTimers(Orvane *orvane, int announceMs = 20, int emptyQueueMs = 60,
                                int replyTimeoutMs = 1000)
{
    OrvaneUsbManager *manager = orvane->usbManager;
    // setInterval restarts an announcement that is already waiting.
    manager->findChild<QTimer *>(QStringLiteral("discoverTimer"))->setInterval(announceMs);
    manager->device()->findChild<QTimer *>(QStringLiteral("emptyListTimer"))->setInterval(emptyQueueMs);
    static_cast<IoOrvanePcp *>(manager->device())->setDefaultReplyTimeout(replyTimeoutMs);
}

// Stops the polling and waits until the link has handled its last request,
// so that whatever the device receives next is the test's own.
inline bool waitUntilLinkIdle(Orvane *orvane, int timeoutMs = 60000)
{
    auto *notice = orvane->usbManager->device()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    notice->setInterval(600000);
    return QTest::qWaitFor([notice] { return notice->isActive(); }, timeoutMs);
}
