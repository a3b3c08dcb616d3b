#include "devsimnetwork.h"

namespace {

// The network commands, class 0x83.
enum Command : quint8 {
    StartTest = 0x01, // run the network test
    States = 0x02,    // connection states, and 0 in byte 1 while the test runs
};

} // namespace

DevSimNetwork::DevSimNetwork()
{
    reset();
}

void DevSimNetwork::reset()
{
    states = Link | Dhcp | Inet | Portal;
    testQueriesLeft = 0;
    tests = 0;
}

QByteArray DevSimNetwork::answer(quint8 commandByte, bool portalDeactivated)
{
    switch (commandByte) {
    case StartTest:
        testQueriesLeft = TestQueries;
        ++tests;
        return {};
    case States: {
        quint8 now = states;
        if (portalDeactivated)
            now &= quint8(~Portal);
        const bool running = testQueriesLeft > 0;
        if (running)
            --testQueriesLeft;
        return QByteArray(1, char(now)) + QByteArray(1, char(running ? 0x00 : 0x01));
    }
    default:
        return {};
    }
}
