#pragma once

#include <QTemporaryDir>

#include "devsim.h"
#include "fakemessageservice.h"

class IIoDevice;
class Orvane;

// The plug-in on its shown page, connected to the simulator on a
// pseudo-terminal that the USB manager lists as the device's port; the
// host's page stack faked. The fixture of the tests of the maintenance
// flows.
class ConnectedOrvane
{
public:
    static constexpr int WaitMs = 5000;

    ConnectedOrvane();
    ~ConnectedOrvane();

    // Plugs the simulator in, shows the page and waits for the device's
    // revision; then stops the polling and waits until the link is idle, so
    // that the next request sent is the test's.
    bool connect();
    IIoDevice *link() const;

    // The request frames of one command that the device received.
    QList<QByteArray> frames(quint8 classByte, quint8 commandByte) const;

    QTemporaryDir dir;
    QString path;
    DevSim sim;
    FakeMessageService host;
    Orvane *orvane = nullptr;
};
