#pragma once

#include <QByteArray>

// The device's view of its network and its network test: what it answers to
// the network-state commands (class 0x83).
class DevSimNetwork
{
public:
    // Bits of the state byte.
    static constexpr quint8 Link = 0x01;   // cable plugged, link up
    static constexpr quint8 Dhcp = 0x02;   // address obtained
    static constexpr quint8 Inet = 0x04;   // internet reachable
    static constexpr quint8 Portal = 0x08; // portal reached
    static constexpr int TestQueries = 3;  // state queries a network test lasts

    DevSimNetwork();
    // Everything connected, no test running.
    void reset();

    // The reply payload to a network command. portalDeactivated: the portal
    // communication is switched off, so the portal is never reached.
    QByteArray answer(quint8 commandByte, bool portalDeactivated);

    quint8 states = Link | Dhcp | Inet | Portal;
    int testQueriesLeft = 0;
    int tests = 0;
};
