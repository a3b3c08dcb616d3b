#include "connectedorvane.h"

#include <QSignalSpy>

#include "category.h"
#include "categoryview.h"
#include "iiodevice.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"

ConnectedOrvane::ConnectedOrvane() : path(SimulatedDevice::uniquePortPath(dir))
{
    deviceRevision = 0;
    qputenv("ORVANE_EXTRA_PORTS", path.toLocal8Bit());
    orvane = new Orvane();
    orvane->init();
    orvane->setMessageboxCommandReceiver(&host);
}

ConnectedOrvane::~ConnectedOrvane()
{
    if (host.shown)
        host.shown->setParent(nullptr);
    host.shown = nullptr;
    delete orvane->usbManager;
    delete orvane->view;
    delete orvane;
    qunsetenv("ORVANE_EXTRA_PORTS");
    deviceRevision = 0;
}

bool ConnectedOrvane::connect()
{
    // A firmware that serves every row: an older one brings the revision
    // notice with the first load of Home.
    sim.device().state.version = QStringLiteral("1.00.001700");
    if (!sim.plugIn(path))
        return false;
    orvane->initStep2();
    shortenOrvaneTimers(orvane);
    // The manager announces the port it took a little later; that must not
    // come while a test has a box up.
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    host.navigateTo(orvane->view);
    if (!link()->isOpen() || !SimulatedDevice::waitUntil([] { return deviceRevision != 0; }, WaitMs))
        return false;
    if (announced.isEmpty() && !announced.wait(WaitMs))
        return false;
    return waitUntilLinkIdle(orvane);
}

IIoDevice *ConnectedOrvane::link() const
{
    return orvane->usbManager->device();
}

QList<QByteArray> ConnectedOrvane::frames(quint8 classByte, quint8 commandByte) const
{
    QList<QByteArray> found;
    const auto log = sim.frameLog();
    for (const QByteArray &frame : log) {
        if (frame.size() >= 2 && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte)
            found << frame;
    }
    return found;
}
