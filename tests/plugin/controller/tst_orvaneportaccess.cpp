#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "category.h"
#include "categoryview.h"
#include "devsim.h"
#include "fakemessageservice.h"
#include "mainselector.h"
#include "mbnotify.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"

namespace {

// A limit for conditions to come true, not a wait; generous for slow builds.
constexpr int WaitMs = 60000;

// An announcement that never comes by itself: the test fires it.
constexpr int NeverMs = 600000;

// The group of terminals on Debian, which the unprivileged user is not in.
constexpr gid_t TtyGid = 5;

// Takes this process's access to a port away while it lives: as root, which
// file modes do not stop, by acting as an unprivileged user (one that neither
// owns the node nor is in its group); as anyone else by taking every
// permission off the node.
class NoAccess
{
public:
    NoAccess(const QString &port, const QString &node) : m_node(QFile::encodeName(node))
    {
        struct stat st;
        if (::stat(m_node.constData(), &st) != 0)
            return;
        if (::geteuid() == 0) {
            if (st.st_uid == Nobody || st.st_gid == Nobody || ::seteuid(Nobody) != 0)
                return;
            m_asNobody = true;
        } else {
            m_mode = st.st_mode & 07777;
            if (::chmod(m_node.constData(), 0) != 0)
                return;
            m_chmodded = true;
        }
        // The node refuses, not a folder on the way to it.
        const QByteArray portPath = QFile::encodeName(port);
        const int fd = ::open(portPath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        m_holds = fd < 0 && errno == EACCES && ::stat(portPath.constData(), &st) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    ~NoAccess()
    {
        if (m_asNobody && ::seteuid(0) != 0)
            qFatal("cannot become root again");
        if (m_chmodded)
            ::chmod(m_node.constData(), m_mode);
    }
    // Whether the port cannot be opened for lack of permission now.
    bool holds() const { return m_holds; }

private:
    static constexpr uid_t Nobody = 65534;
    QByteArray m_node;
    mode_t m_mode = 0;
    bool m_asNobody = false;
    bool m_chmodded = false;
    bool m_holds = false;
};

QString shownText(QWidget *box)
{
    auto *label = box ? box->findChild<QLabel *>(QStringLiteral("lblMbNotificationText")) : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

} // namespace

// Why the port did not open, told with the real plug-in against the
// simulator on a pseudo-terminal: a port this user may not open names the
// group that may, one that another program holds is said to be in use.
class TestOrvanePortAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void failedOpenTellsWhy_data();
    void failedOpenTellsWhy();

private:
    void start();

    QTranslator translator;
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    std::unique_ptr<DevSim> sim;
    std::unique_ptr<FakeMessageService> host;
    Orvane *orvane = nullptr;
};

void TestOrvanePortAccess::initTestCase()
{
    QVERIFY(translator.load(QStringLiteral(":/translations/orvane/en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
}

void TestOrvanePortAccess::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&translator);
}

void TestOrvanePortAccess::init()
{
    deviceRevision = 0;
    dir = std::make_unique<QTemporaryDir>();
    // The unprivileged user must reach the link in it, as anyone reaches /dev.
    QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
    path = SimulatedDevice::uniquePortPath(*dir);
    qputenv("ORVANE_EXTRA_PORTS", path.toLocal8Bit());
    sim = std::make_unique<DevSim>();
    host = std::make_unique<FakeMessageService>();
    orvane = new Orvane();
    orvane->init();
    orvane->setMessageboxCommandReceiver(host.get());
}

void TestOrvanePortAccess::cleanup()
{
    host.reset();
    delete orvane->usbManager;
    delete orvane->view;
    delete orvane;
    orvane = nullptr;
    sim.reset();
    qunsetenv("ORVANE_EXTRA_PORTS");
    deviceRevision = 0;
}

void TestOrvanePortAccess::start()
{
    QVERIFY2(sim->plugIn(path), qPrintable(sim->errorString()));
    orvane->initStep2();
    shortenOrvaneTimers(orvane, NeverMs);
    QTRY_COMPARE_WITH_TIMEOUT(orvane->usbManager->portName(), path, WaitMs);
}

void TestOrvanePortAccess::failedOpenTellsWhy_data()
{
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("denied");
    // The node's mode: whether its group may read and write it decides
    // whether joining that group is the advice.
    QTest::addColumn<int>("mode");
    // Page shown: the link's open fails; page hidden: the probe of the
    // found port fails.
    QTest::newRow("open, no permission, group may use it") << true << true << 0660;
    QTest::newRow("probe, no permission, group may use it") << false << true << 0660;
    QTest::newRow("open, no permission, group may only write") << true << true << 0620;
    QTest::newRow("probe, no permission, owner only") << false << true << 0600;
    QTest::newRow("open, held by another program") << true << false << 0660;
    QTest::newRow("probe, held by another program") << false << false << 0660;
}

void TestOrvanePortAccess::failedOpenTellsWhy()
{
    QFETCH(bool, pageShown);
    QFETCH(bool, denied);
    QFETCH(int, mode);
    start();
    const QByteArray node = QFile::encodeName(sim->terminalPath());
    QCOMPARE(::chmod(node.constData(), mode_t(mode)), 0);
    // A group of its own, as a serial port has ("dialout"): root's group
    // is never the advice.
    if (::geteuid() == 0)
        QCOMPARE(::chown(node.constData(), uid_t(-1), TtyGid), 0);
    const QString group = QFileInfo(sim->terminalPath()).group();
    QVERIFY(!group.isEmpty());

    QSerialPort otherProgram(path);
    std::unique_ptr<NoAccess> noAccess;
    bool groupMayUse = false;
    if (denied) {
        noAccess = std::make_unique<NoAccess>(path, sim->terminalPath());
        if (!noAccess->holds())
            QSKIP("the port cannot be made unopenable here (root without an unprivileged user to act as)");
        // As the failure is told: without root, access is taken by the mode.
        struct stat st;
        QCOMPARE(::stat(node.constData(), &st), 0);
        groupMayUse = (st.st_mode & 060) == 060 && st.st_gid != 0;
    } else {
        QVERIFY2(otherProgram.open(QIODevice::ReadWrite), qPrintable(otherProgram.errorString()));
    }

    if (pageShown) {
        host->navigateTo(orvane->view);
    } else {
        // The announcement, as the USB manager makes it once the port has
        // settled; the page is hidden, so the port is probed.
        orvane->usbManager->findChild<QTimer *>(QStringLiteral("discoverTimer"))->setInterval(0);
        QTRY_VERIFY_WITH_TIMEOUT(host->shownBox(), WaitMs);
    }
    noAccess.reset();
    otherProgram.close();

    QCOMPARE(host->shownBox(), static_cast<QWidget *>(orvane->mbAlreadyConnected));
    QVERIFY(!orvane->usbManager->device()->isOpen());
    QVERIFY(!orvane->selector->isEnabled());
    const QString text = shownText(orvane->mbAlreadyConnected);
    const QString inUse = translator.translate("Orvane", "locOrvaneAlreadyConnected");
    QVERIFY(!inUse.isEmpty());
    if (denied) {
        QVERIFY2(text != inUse, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("permission"), Qt::CaseInsensitive), qPrintable(text));
        // Joining a group is the advice only where that gives access.
        QCOMPARE(text.contains(QLatin1Char('"') + group + QLatin1Char('"')), groupMayUse);
        QVERIFY2(text.contains(path), qPrintable(text));
    } else {
        QCOMPARE(text, inUse);
    }

    // With access back and the port free, the next try connects.
    orvane->mbAlreadyConnected->acceptButton()->click();
    host->navigateTo(orvane->view);
    QVERIFY(orvane->usbManager->device()->isOpen());
    QVERIFY(orvane->selector->isEnabled());
}

QTEST_MAIN(TestOrvanePortAccess)
#include "tst_orvaneportaccess.moc"
