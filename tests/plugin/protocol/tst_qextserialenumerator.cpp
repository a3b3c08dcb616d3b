#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <stdlib.h>
#include <unistd.h>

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

// A pseudo-terminal held open by the test: its node goes when it is closed,
// whatever links to it stay behind.
struct HeldTerminal
{
    ~HeldTerminal() { close(); }
    bool open()
    {
        fd = posix_openpt(O_RDWR | O_NOCTTY);
        if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0)
            return false;
        name = QString::fromLocal8Bit(ptsname(fd));
        return true;
    }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int fd = -1;
    QString name;
};

// Records the notices of an enumerator as "arrived NAME", "removed NAME" and
// "changed".
struct NoticeLog
{
    explicit NoticeLog(QextSerialEnumerator *enumerator)
    {
        QObject::connect(enumerator, &QextSerialEnumerator::deviceDiscovered, enumerator,
                         [this](const QextPortInfo &info) { events << QStringLiteral("arrived ") + describe(info); });
        QObject::connect(enumerator, &QextSerialEnumerator::deviceRemoved, enumerator,
                         [this](const QextPortInfo &info) { events << QStringLiteral("removed ") + describe(info); });
        QObject::connect(enumerator, &QextSerialEnumerator::deviceListChanged, enumerator,
                         [this] { events << QStringLiteral("changed"); });
    }
    static QString describe(const QextPortInfo &info)
    {
        return QStringLiteral("%1 %2:%3").arg(info.portName).arg(info.vendorID, 0, 16).arg(info.productID, 0, 16);
    }
    QStringList events;
};

// Lets the event loop run for a while; for checks that something does not
// happen, which no condition can end early.
void letEventsRun(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QTest::qWait(20);
}

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A folder last changed an hour ago: settled, as /dev is at any start.
bool settle(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - 3600;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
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
    void extraPathNoticedWithoutPolling_data();
    void extraPathNoticedWithoutPolling();
    void noListingWhileNothingChanges();
    void systemFolderChangeListsOnce();
    void prefetchedListingIsTaken_data();
    void prefetchedListingIsTaken();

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

void TestQextSerialEnumerator::extraPathNoticedWithoutPolling_data()
{
    // steps: "plug" and "unplug" the simulator at the path, "mkdir" its
    // folder, "link" the path to a terminal the test holds, "hangup" that
    // terminal, leaving the link behind.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("presentAtStart");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    const QString arrived = QStringLiteral("arrived");
    const QString removed = QStringLiteral("removed");
    const QString changed = QStringLiteral("changed");
    QTest::newRow("appears") << QString() << false << QStringList{QStringLiteral("plug")}
                             << QStringList{arrived, changed};
    QTest::newRow("disappears") << QString() << true << QStringList{QStringLiteral("unplug")}
                                << QStringList{removed, changed};
    QTest::newRow("reappears") << QString() << true << QStringList{QStringLiteral("unplug"), QStringLiteral("plug")}
                               << QStringList{removed, changed, arrived, changed};
    QTest::newRow("folder does not exist yet")
        << QStringLiteral("later/deeper") << false
        << QStringList{QStringLiteral("mkdir"), QStringLiteral("plug"), QStringLiteral("unplug")}
        << QStringList{arrived, changed, removed, changed};
    QTest::newRow("terminal goes, link stays") << QString() << false
                                               << QStringList{QStringLiteral("link"), QStringLiteral("hangup")}
                                               << QStringList{arrived, changed, removed, changed};
}

// The paths of ORVANE_EXTRA_PORTS are followed through their folders'
// changes: the system is listed once, at set-up, and no poll runs.
void TestQextSerialEnumerator::extraPathNoticedWithoutPolling()
{
    QFETCH(QString, folder);
    QFETCH(bool, presentAtStart);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    QTemporaryDir systemFolder;
    const QString portFolder = folder.isEmpty() ? dir.path() : dir.filePath(folder);
    const QString portPath = portFolder + QStringLiteral("/ttyORVwatch%1").arg(QCoreApplication::applicationPid());
    qputenv("ORVANE_EXTRA_PORTS", portPath.toLocal8Bit());

    DevSim sim;
    HeldTerminal terminal;
    if (presentAtStart)
        QVERIFY2(sim.plugIn(portPath), qPrintable(sim.errorString()));

    int listings = 0;
    QextSerialEnumerator enumerator(nullptr, [&listings] { ++listings; return QList<QextPortInfo>(); },
                                    {systemFolder.path()});
    NoticeLog log(&enumerator);
    QVERIFY(enumerator.setUpNotifications());
    QCOMPARE(listings, 1);
    // The poll's interval outlasts the test: a listing count alone would not
    // show it.
    QVERIFY(!enumerator.isPolling());

    int due = 0;
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("plug")) {
            QVERIFY2(sim.plugIn(portPath), qPrintable(sim.errorString()));
            due += 2;
        } else if (step == QLatin1String("unplug")) {
            sim.unplug();
            due += 2;
        } else if (step == QLatin1String("mkdir")) {
            QVERIFY(QDir().mkpath(portFolder));
        } else if (step == QLatin1String("link")) {
            QVERIFY(terminal.open());
            QVERIFY(QFile::link(terminal.name, portPath));
            due += 2;
        } else if (step == QLatin1String("hangup")) {
            terminal.close();
            due += 2;
        }
        QTRY_VERIFY_WITH_TIMEOUT(log.events.size() >= due, 5000);
        QVERIFY2(!enumerator.isPolling(), qPrintable(step));
    }

    QStringList kinds;
    for (const QString &event : qAsConst(log.events)) {
        kinds << event.section(QLatin1Char(' '), 0, 0);
        if (event != QLatin1String("changed"))
            QCOMPARE(event.section(QLatin1Char(' '), 1), QStringLiteral("%1 4d8:f88e").arg(portPath));
    }
    QCOMPARE(kinds, expected);
    // A listing more would be the fallback poll.
    QCOMPARE(listings, 1);
    QFile::remove(portPath);
}

// While nothing changes nothing is listed, and a change beside an extra path
// (another file in its folder) costs no listing of the system either.
void TestQextSerialEnumerator::noListingWhileNothingChanges()
{
    QTemporaryDir systemFolder;
    int listings = 0;
    QextSerialEnumerator enumerator(nullptr, [&listings] { ++listings; return QList<QextPortInfo>(); },
                                    {systemFolder.path()});
    NoticeLog log(&enumerator);
    QVERIFY(enumerator.setUpNotifications());
    QCOMPARE(listings, 1);

    QVERIFY(!enumerator.isPolling());
    letEventsRun(500);
    QVERIFY(touch(dir.filePath(QStringLiteral("unrelated"))));
    letEventsRun(500);
    QCOMPARE(listings, 1);
    QVERIFY(log.events.isEmpty());
    // No listing within the test's second, and none due either.
    QVERIFY(!enumerator.isPolling());
}

// A burst of changes in a system folder (node, permissions, links of one
// plug-in) gives one listing; a port whose IDs come later (udev fills them
// in after the node appears) is reported as the old one gone and a new one.
void TestQextSerialEnumerator::systemFolderChangeListsOnce()
{
    QTemporaryDir systemFolder;
    QList<QextPortInfo> system;
    int listings = 0;
    QextSerialEnumerator enumerator(nullptr, [&] { ++listings; return system; }, {systemFolder.path()});
    NoticeLog log(&enumerator);
    QVERIFY(enumerator.setUpNotifications());
    QCOMPARE(listings, 1);

    QextPortInfo port;
    port.portName = QStringLiteral("/dev/ttyACM7");
    system << port;
    QVERIFY(touch(systemFolder.filePath(QStringLiteral("ttyACM7"))));
    QVERIFY(QFile::setPermissions(systemFolder.filePath(QStringLiteral("ttyACM7")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QDir(systemFolder.path()).mkdir(QStringLiteral("serial")));
    QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 2, 5000);
    QCOMPARE(listings, 2);
    QCOMPARE(log.events, QStringList({QStringLiteral("arrived /dev/ttyACM7 0:0"), QStringLiteral("changed")}));
    QCOMPARE(enumerator.ports().size(), 1);

    system.first().vendorID = 0x04D8;
    system.first().productID = 0xF88E;
    QVERIFY(QFile::setPermissions(systemFolder.filePath(QStringLiteral("ttyACM7")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 6, 5000);
    QCOMPARE(log.events.mid(2), QStringList({QStringLiteral("removed /dev/ttyACM7 0:0"), QStringLiteral("changed"),
                                             QStringLiteral("arrived /dev/ttyACM7 4d8:f88e"),
                                             QStringLiteral("changed")}));
    QCOMPARE(enumerator.ports().first().vendorID, 0x04D8);
}

// A listing made on a worker thread before the enumerator set up its
// notifications stands for its first one, unless the folders changed since
// (or had only just changed): then the system is listed afresh.
void TestQextSerialEnumerator::prefetchedListingIsTaken_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("taken");

    QTest::newRow("nothing changed") << "" << true;
    QTest::newRow("a node came since") << "node" << false;
    QTest::newRow("the folder had just changed") << "unsettled" << false;
    QTest::newRow("a listing of other folders") << "other folders" << false;
}

void TestQextSerialEnumerator::prefetchedListingIsTaken()
{
    QFETCH(QString, change);
    QFETCH(bool, taken);

    QTemporaryDir systemFolder;
    QVERIFY(change == QLatin1String("unsettled") || settle(systemFolder.path()));
    QextPortInfo early;
    early.portName = QStringLiteral("/dev/ttyACM1");
    std::atomic<int> workerListings{0};
    const QStringList folders =
        change == QLatin1String("other folders") ? QStringList{dir.path()} : QStringList{systemFolder.path()};
    QextSerialEnumerator::prefetchSystemPorts(
        [&workerListings, early] {
            ++workerListings;
            return QList<QextPortInfo>{early};
        },
        folders);
    if (change == QLatin1String("node"))
        QVERIFY(touch(systemFolder.filePath(QStringLiteral("ttyACM2"))));

    QextPortInfo late;
    late.portName = QStringLiteral("/dev/ttyACM2");
    int listings = 0;
    QextSerialEnumerator enumerator(nullptr, [&listings, late] {
        ++listings;
        return QList<QextPortInfo>{late};
    }, {systemFolder.path()});
    QVERIFY(enumerator.setUpNotifications());
    QCOMPARE(listings, taken ? 0 : 1);
    const QList<QextPortInfo> ports = enumerator.ports();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports.first().portName, taken ? early.portName : late.portName);
    // Taken once only.
    QextSerialEnumerator second(nullptr, [&listings] { ++listings; return QList<QextPortInfo>(); },
                                {systemFolder.path()});
    QVERIFY(second.setUpNotifications());
    QCOMPARE(listings, taken ? 1 : 2);
    // A listing left for other folders goes when the next one starts.
    QextSerialEnumerator::prefetchSystemPorts([] { return QList<QextPortInfo>(); }, {});
    QCOMPARE(workerListings.load(), 1);
}

QTEST_GUILESS_MAIN(TestQextSerialEnumerator)
#include "tst_qextserialenumerator.moc"
