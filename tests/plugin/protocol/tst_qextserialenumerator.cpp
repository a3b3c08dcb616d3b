#include <QtTest>

#include "devsim.h"
#include "qextserialenumerator.h"
#include "simulateddevice.h"

namespace {

QList<QextPortInfo> portsNamed(const QString &portName)
{
    QList<QextPortInfo> found;
    for (const QextPortInfo &p : QextSerialEnumerator::getPorts())
        if (p.portName == portName)
            found << p;
    return found;
}

} // namespace

class TestQextSerialEnumerator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void extraPortListedWhileItExists();
    void arrivalAndRemoval();

private:
    QTemporaryDir dir;
    QString path;
};

void TestQextSerialEnumerator::init()
{
    path = SimulatedDevice::uniquePortPath(dir);
    qputenv("ORVANE_EXTRA_PORTS", QStringLiteral(" %1 ,%2,,").arg(path, dir.filePath(QStringLiteral("absent"))).toLocal8Bit());
}

void TestQextSerialEnumerator::cleanup()
{
    qunsetenv("ORVANE_EXTRA_PORTS");
}

void TestQextSerialEnumerator::extraPortListedWhileItExists()
{
    QVERIFY(portsNamed(path).isEmpty());

    DevSim sim;
    QVERIFY(sim.plugIn(path));
    const QList<QextPortInfo> ports = portsNamed(path);
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports.first().vendorID, 0x04D8);
    QCOMPARE(ports.first().productID, 0xF88E);
    QCOMPARE(ports.first().physName, sim.terminalPath());
    QVERIFY(!ports.first().friendName.isEmpty());
    QVERIFY(portsNamed(dir.filePath(QStringLiteral("absent"))).isEmpty());

    sim.unplug();
    QVERIFY(portsNamed(path).isEmpty());
}

// A port present when notifications start is known, not an arrival; a path
// appearing and vanishing is one arrival and one removal, each followed by a
// list change.
void TestQextSerialEnumerator::arrivalAndRemoval()
{
    DevSim present;
    const QString presentPath = SimulatedDevice::uniquePortPath(dir);
    qputenv("ORVANE_EXTRA_PORTS", QStringLiteral("%1,%2").arg(path, presentPath).toLocal8Bit());
    QVERIFY(present.plugIn(presentPath));

    QextSerialEnumerator enumerator;
    enumerator.setPollInterval(20);
    QStringList events;
    connect(&enumerator, &QextSerialEnumerator::deviceDiscovered, this, [&events](const QextPortInfo &info) {
        events << QStringLiteral("arrived %1 %2:%3").arg(info.portName).arg(info.vendorID, 0, 16).arg(info.productID, 0, 16);
    });
    connect(&enumerator, &QextSerialEnumerator::deviceRemoved, this, [&events](const QextPortInfo &info) {
        events << QStringLiteral("removed %1 %2:%3").arg(info.portName).arg(info.vendorID, 0, 16).arg(info.productID, 0, 16);
    });
    connect(&enumerator, &QextSerialEnumerator::deviceListChanged, this, [&events] { events << QStringLiteral("changed"); });
    QVERIFY(enumerator.setUpNotifications());

    DevSim sim;
    QVERIFY(sim.plugIn(path));
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 60000);
    sim.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 4, 60000);
    QCOMPARE(events, QStringList({QStringLiteral("arrived %1 4d8:f88e").arg(path), QStringLiteral("changed"),
                                  QStringLiteral("removed %1 4d8:f88e").arg(path), QStringLiteral("changed")}));
}

QTEST_GUILESS_MAIN(TestQextSerialEnumerator)
#include "tst_qextserialenumerator.moc"
