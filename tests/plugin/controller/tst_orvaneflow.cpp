#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSignalSpy>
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
#include "iiodevice.h"
#include "mainselector.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "resultmap.h"
#include "roweditor.h"
#include "simulateddevice.h"
#include "wizinputbutton.h"

namespace {

// A limit for conditions to come true, not a wait; generous for slow builds.
constexpr int WaitMs = 60000;

// The whole text a label-like row part shows, also when it is cut.
QString shown(QLabel *label)
{
    if (!label)
        return QString();
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

QPushButton *pushButton(CategoryView *view, const QString &key)
{
    WizInput *row = view->findInput(key);
    return row ? row->findChild<QPushButton *>() : nullptr;
}

bool hasFrame(const DevSim &sim, quint8 classByte, quint8 commandByte)
{
    const auto frames = sim.frameLog();
    for (const QByteArray &frame : frames) {
        if (frame.size() >= 2 && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte)
            return true;
    }
    return false;
}

bool hasWrite(const DevSim &sim, quint8 classByte, quint8 commandByte)
{
    const auto frames = sim.frameLog();
    for (const QByteArray &frame : frames) {
        if (frame.size() >= 4 && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte &&
            quint8(frame.at(3)) == 2)
            return true;
    }
    return false;
}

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

} // namespace

// The controller following the device: the simulator on a pseudo-terminal
// listed as the device's port, the host's page stack played by a fake.
class TestOrvaneFlow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void discoveryAsksWhileThePageIsHidden();
    void pluggedWhileThePageIsShownConnectsAtOnce();
    void revisionFromTheVersionText_data();
    void revisionFromTheVersionText();
    void otherResultsLeaveTheRevision_data();
    void otherResultsLeaveTheRevision();
    void valueRunsReachTheirRows();
    void removalDuringAnUpdateRestoresTheReplyTimeout();
    void deviceFoundWhileTheRemovedBoxIsUpGoesBackConnected();
    void replugOnAnotherPageAsksAgain();
    void savedSettingsSurviveTheirOwnBox();
    void buttonRowsWriteAtOnce_data();
    void buttonRowsWriteAtOnce();
    void startScanEndsTheWizard();
    void noUsbManagerLeavesTheLinkAlone();
    void noMessageServiceIsHarmless();
    void failedOpenTellsWhy_data();
    void failedOpenTellsWhy();

private:
    void start();
    void showConnectedPage();
    IIoDevice *link() const { return orvane->usbManager->device(); }
    QString status() const { return orvane->view->lblStatusText->text(); }

    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    std::unique_ptr<DevSim> sim;
    std::unique_ptr<FakeMessageService> host;
    Orvane *orvane = nullptr;
};

void TestOrvaneFlow::init()
{
    deviceRevision = 0;
    dir = std::make_unique<QTemporaryDir>();
    path = SimulatedDevice::uniquePortPath(*dir);
    qputenv("ORVANE_EXTRA_PORTS", path.toLocal8Bit());
    sim = std::make_unique<DevSim>();
    host = std::make_unique<FakeMessageService>();
    orvane = new Orvane();
    orvane->init();
    orvane->setMessageboxCommandReceiver(host.get());
    // No modal file dialog in a test: every backup dialog is cancelled.
    orvane->backupFileDialog = [](bool, QWidget *, const QString &, const QString &) { return QString(); };
}

void TestOrvaneFlow::cleanup()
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

void TestOrvaneFlow::start()
{
    orvane->initStep2();
    shortenOrvaneTimers(orvane);
}

void TestOrvaneFlow::showConnectedPage()
{
    QVERIFY(sim->plugIn(path));
    start();
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    host->navigateTo(orvane->view);
    QVERIFY(link()->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(deviceRevision, quint16(153), WaitMs);
    // Announced while the page is shown, not under the notice below.
    QTRY_VERIFY_WITH_TIMEOUT(!announced.isEmpty(), WaitMs);
    // Some Home rows need a newer firmware than the simulator's: the first
    // poll brings the notice, and OK brings the page back.
    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbInvalidRevision), WaitMs);
    orvane->mbInvalidRevision->acceptButton()->click();
    QVERIFY(link()->isOpen());
    host->log.clear();
}

void TestOrvaneFlow::discoveryAsksWhileThePageIsHidden()
{
    QVERIFY(sim->plugIn(path));
    start();
    QSignalSpy wizardButton(orvane, &IVarnoPlugin::enableWizardButton);

    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbDeviceDiscovered), WaitMs);
    const QString question = orvane->mbDeviceDiscovered->findChild<QLabel *>()->text();
    const QString friendly = orvane->usbManager->friendlyName();
    QVERIFY(!friendly.isEmpty());
    QCOMPARE(question, QStringLiteral("locOrvaneDiscoveredMsg") + friendly + path);
    QVERIFY(orvane->selector->isEnabled());
    QVERIFY2(!link()->isOpen(), "the probe closes the port again");

    orvane->mbDeviceDiscovered->acceptButton()->click();
    QCOMPARE(host->top(), static_cast<QWidget *>(orvane->view));
    QVERIFY(orvane->view->isActive());
    QVERIFY(link()->isOpen());
    QVERIFY(orvane->view->isEnabled());
    QCOMPARE(status(), QStringLiteral("locDeviceConnected ") + friendly);
    QVERIFY(!wizardButton.isEmpty());
    QCOMPARE(wizardButton.last().first().toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(deviceRevision, quint16(153), WaitMs);
}

void TestOrvaneFlow::pluggedWhileThePageIsShownConnectsAtOnce()
{
    start();
    host->navigateTo(orvane->view);
    QCOMPARE(status(), QStringLiteral("locDeviceDisconnected"));
    QVERIFY(!orvane->view->isEnabled());

    QVERIFY(sim->plugIn(path));
    QTRY_VERIFY_WITH_TIMEOUT(link()->isOpen(), WaitMs);
    QCOMPARE(status(), QStringLiteral("locDeviceConnected ") + orvane->usbManager->friendlyName());
    QVERIFY(host->log.filter(QStringLiteral("show")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(deviceRevision, quint16(153), WaitMs);
}

void TestOrvaneFlow::revisionFromTheVersionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("revision");
    QTest::newRow("firmware 1.00.001615") << "1.00.001615" << 1615;
    QTest::newRow("short part") << "2.10" << 10;
    QTest::newRow("six characters are read") << "V1.0.0016159" << 1615;
    QTest::newRow("no dot: the whole text") << "153" << 153;
    QTest::newRow("no digits after the dot") << "1.00.beta" << 0;
    QTest::newRow("digits then letters") << "1.12ab" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("kept modulo 65536") << "1.070000" << 70000 % 65536;
}

void TestOrvaneFlow::revisionFromTheVersionText()
{
    QFETCH(QString, version);
    QFETCH(int, revision);
    deviceRevision = 4711;
    QVariantMap reply;
    reply.insert(QStringLiteral("DEVICE"), true);
    reply.insert(QStringLiteral("Serial"), QStringLiteral("OR13"));
    reply.insert(QStringLiteral("Driver"), QStringLiteral("CDC"));
    reply.insert(QStringLiteral("Version"), version);
    orvane->inputDataReceived(reply);
    QCOMPARE(int(deviceRevision), revision);
}

void TestOrvaneFlow::otherResultsLeaveTheRevision_data()
{
    QTest::addColumn<QVariantMap>("result");
    QVariantMap failed;
    failed.insert(QStringLiteral("DEVICE"), false);
    QTest::newRow("failed DEVICE read") << failed;

    QVariantMap notLast;
    notLast.insert(QStringLiteral("Version"), QStringLiteral("1.00.001615"));
    notLast.insert(QStringLiteral("ZZZ_GROUP"), true);
    QTest::newRow("Version not the last key") << notLast;

    QVariantMap twice;
    ResultMap::insertList(twice, QStringLiteral("Version"), {QStringLiteral("1.1615"), QStringLiteral("1.1616")});
    QTest::newRow("two values under Version") << twice;

    QVariantMap otherCase;
    otherCase.insert(QStringLiteral("version"), QStringLiteral("1.1615"));
    QTest::newRow("key in other case") << otherCase;
}

void TestOrvaneFlow::otherResultsLeaveTheRevision()
{
    QFETCH(QVariantMap, result);
    deviceRevision = 4711;
    orvane->inputDataReceived(result);
    QCOMPARE(int(deviceRevision), 4711);
}

void TestOrvaneFlow::valueRunsReachTheirRows()
{
    QVariantMap result;
    result.insert(QStringLiteral("INV_SERIAL"), true);
    ResultMap::insertList(result, QStringLiteral("InverterSerial"),
                          {QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("S-3")});
    result.insert(QStringLiteral("TotalAc"), 1234);
    orvane->inputDataReceived(result);

    WizInput *triple = orvane->view->findInput(QStringLiteral("InverterSerial"));
    QCOMPARE(shown(triple->findChild<QLabel *>(QStringLiteral("lblFirstValue"))), QStringLiteral("S-1"));
    QCOMPARE(shown(triple->findChild<QLabel *>(QStringLiteral("lblSecondValue"))), QStringLiteral("S-2"));
    QCOMPARE(shown(triple->findChild<QLabel *>(QStringLiteral("lblThirdValue"))), QStringLiteral("S-3"));
    QCOMPARE(shown(rowEditor<QLabel>(*orvane->view->findInput(QStringLiteral("TotalAc")))), QStringLiteral("1234"));
}

void TestOrvaneFlow::removalDuringAnUpdateRestoresTheReplyTimeout()
{
    showConnectedPage();
    auto *replyTimer = link()->findChild<QTimer *>(QStringLiteral("replyTimer"));
    orvane->updateData.busy = true;
    link()->setReplyTimeout(30000);
    host->showMessagebox(orvane->mbProgress, true);
    host->log.clear();

    sim->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    QCOMPARE(host->log, QStringList({QStringLiteral("close 0 1"), QStringLiteral("show MbDeviceRemoved 0")}));
    QVERIFY(!orvane->updateData.busy);
    QVERIFY(orvane->removedShown);
    // Back to the link's default, which this fixture raised from the device's 50 ms.
    QCOMPARE(replyTimer->interval(), 1000);
    QCOMPARE(int(deviceRevision), 0);
    QVERIFY(!link()->isOpen());
    QVERIFY(!orvane->view->isEnabled());
    QCOMPARE(status(), QStringLiteral("locDeviceDisconnected"));
}

void TestOrvaneFlow::deviceFoundWhileTheRemovedBoxIsUpGoesBackConnected()
{
    showConnectedPage();
    QVERIFY(waitUntilLinkIdle(orvane));
    sim->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    host->log.clear();

    QVERIFY(sim->plugIn(path));
    QTRY_VERIFY_WITH_TIMEOUT(link()->isOpen(), WaitMs);
    QCOMPARE(host->shownBox(), nullptr);
    QCOMPARE(host->top(), static_cast<QWidget *>(orvane->view));
    QCOMPARE(host->log, QStringList({QStringLiteral("close 0 1")}));
    QTRY_COMPARE_WITH_TIMEOUT(deviceRevision, quint16(153), WaitMs);
}

void TestOrvaneFlow::replugOnAnotherPageAsksAgain()
{
    showConnectedPage();
    QVERIFY(waitUntilLinkIdle(orvane));
    sim->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    orvane->mbDeviceRemoved->acceptButton()->click();
    QCOMPARE(host->top(), static_cast<QWidget *>(orvane->view));

    QWidget about;
    about.setObjectName(QStringLiteral("about"));
    host->navigateTo(&about);
    QVERIFY(sim->plugIn(path));
    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbDeviceDiscovered), WaitMs);
    // The user's page stays under the question.
    QCOMPARE(host->pages.at(host->pages.size() - 2), &about);
    QVERIFY(host->log.filter(QStringLiteral("close")).size() == 1);
}

void TestOrvaneFlow::savedSettingsSurviveTheirOwnBox()
{
    showConnectedPage();
    CategoryView *view = orvane->view;
    view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(view->findInput(QStringLiteral("LanIPAddr"))->value().toString(),
                              QStringLiteral("192.168.001.100"), WaitMs);

    // A read is on its way when Save is pressed. The settings-sent box takes
    // the page away, which leaves the category; the writes must survive that.
    sim->setFault(DevSim::LateReply, 1);
    QSignalSpy received(sim.get(), &DevSim::frameReceived);
    orvane->loadRevision();
    QVERIFY(received.wait(WaitMs));
    sim->clearFrameLog();
    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    // The box tells the outcome, so it comes once the writes are answered.
    QTRY_COMPARE_WITH_TIMEOUT(host->shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QVERIFY(!view->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(hasWrite(*sim, 0x81, 0x01), WaitMs);
}

void TestOrvaneFlow::buttonRowsWriteAtOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("classByte");
    QTest::addColumn<int>("commandByte");
    QTest::newRow("StartScan") << "StartScan" << 0x20 << 0x02;
    QTest::newRow("AcceptError") << "AcceptError" << 0x40 << 0x0A;
    QTest::newRow("StartNetTest") << "StartNetTest" << 0x83 << 0x01;
    QTest::newRow("FactoryReset sends no reset") << "FactoryReset" << 0x40 << 0x01;
    QTest::newRow("Export sends nothing") << "Export" << -1 << -1;
}

void TestOrvaneFlow::buttonRowsWriteAtOnce()
{
    QFETCH(QString, key);
    QFETCH(int, classByte);
    QFETCH(int, commandByte);
    showConnectedPage();
    CategoryView *view = orvane->view;
    view->setInputValue(QStringLiteral("PowerControlLock1"), false);
    view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    view->setInputValue(QStringLiteral("ScanProgress"), 101);
    sim->clearFrameLog();

    auto *button = pushButton(view, key);
    QVERIFY(button && button->isEnabled());
    button->click();
    // A write queued after the press marks the point where the press's own
    // frame, if any, has been sent.
    pushButton(view, QStringLiteral("StartNetTest"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(hasFrame(*sim, 0x83, 0x01), WaitMs);

    const bool sends = key == QLatin1String("StartScan") || key == QLatin1String("AcceptError") ||
                       key == QLatin1String("StartNetTest");
    if (classByte >= 0)
        QCOMPARE(hasFrame(*sim, quint8(classByte), quint8(commandByte)), sends);
    for (const QByteArray &frame : sim->frameLog()) {
        if (sends && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte) {
            QCOMPARE(quint8(frame.at(3)), quint8(2)); // a write
            QCOMPARE(frame.mid(4, 2), QByteArray(2, '\0'));
        }
    }
    // The reset only asks; its question stays up over the page.
    QWidget *question = key == QLatin1String("FactoryReset") ? orvane->mbFactoryReset : nullptr;
    QCOMPARE(host->shownBox(), question);
}

void TestOrvaneFlow::startScanEndsTheWizard()
{
    showConnectedPage();
    CategoryView *view = orvane->view;
    view->setInputValue(QStringLiteral("PowerControlLock1"), false);
    view->setInputValue(QStringLiteral("ScanProgress"), 101);
    QSignalSpy wizardChanges(view, &IView::onWizardChange);

    orvane->wizardActive = true;
    pushButton(view, QStringLiteral("StartNetTest"))->click();
    QCOMPARE(wizardChanges.count(), 0);

    pushButton(view, QStringLiteral("StartScan"))->click();
    QCOMPARE(wizardChanges.count(), 1);
    QCOMPARE(wizardChanges.first(), QVariantList({false, true}));
    QTRY_VERIFY_WITH_TIMEOUT(hasFrame(*sim, 0x20, 0x02), WaitMs);
}

void TestOrvaneFlow::noUsbManagerLeavesTheLinkAlone()
{
    // Before initStep2 the page can be reached only by a faulty host; nothing
    // may touch a device link then.
    CategoryView *view = orvane->view;
    deviceRevision = 1615;
    host->navigateTo(view);
    QCOMPARE(status(), QStringLiteral("locDeviceDisconnected"));
    Category *home = view->firstCategory;
    orvane->loadCategory(home);
    orvane->reloadCategory(home);
    orvane->saveCategory(home);
    orvane->leaveCategory(home);
    orvane->requestListEmpty(QVariant());
    orvane->saveInputValue(orvane->startScanInput, true);
    orvane->loadRevision();
    orvane->deviceDiscovered();
    orvane->orvaneConnected();
    orvane->deviceRemoved();
    orvane->leaveCategoryView();
    orvane->errorTableButtonClicked(WizInputtable::Newest);
    orvane->powercontrolTableButtonClicked(WizInputtable::Newest);
    QCOMPARE(orvane->usbManager, nullptr);
    QVERIFY(!orvane->view->isEnabled());
    QCOMPARE(int(deviceRevision), 0);

    Orvane bare;
    bare.setStateDisconnected();
    bare.deviceRemoved();
    bare.inputDataReceived(QVariantMap());
    bare.retranslateUi();
    QCOMPARE(bare.getView(), nullptr);
}

void TestOrvaneFlow::noMessageServiceIsHarmless()
{
    // A fifth plug-in gets no message service and no place on the host's page.
    orvane->setMessageboxCommandReceiver(nullptr);
    QVERIFY(sim->plugIn(path));
    start();
    QSignalSpy announced(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    QVERIFY(announced.wait(WaitMs));
    QVERIFY(!link()->isOpen());

    orvane->orvaneFailed();
    QVERIFY(!orvane->selector->isEnabled());
    for (QPushButton *button : {orvane->mbDeviceDiscovered->acceptButton(), orvane->mbDeviceDiscovered->declineButton(),
                                orvane->mbDeviceRemoved->acceptButton()})
        button->click();
    orvane->orvaneAlreadyConnectedClicked();
    orvane->_messageboxDeviceResetMbNoCatReset();
    orvane->saveCategory(orvane->view->firstCategory);

    QSignalSpy removed(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved));
    sim->unplug();
    QVERIFY(removed.wait(WaitMs));
    QVERIFY(!orvane->removedShown);
    QCOMPARE(host->log, QStringList());
}

void TestOrvaneFlow::failedOpenTellsWhy_data()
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

void TestOrvaneFlow::failedOpenTellsWhy()
{
    QFETCH(bool, pageShown);
    QFETCH(bool, denied);
    QFETCH(int, mode);
    // The texts as the user reads them.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/orvane/en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The unprivileged user must reach the link in it, as anyone reaches /dev.
    QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY2(sim->plugIn(path), qPrintable(sim->errorString()));
    orvane->initStep2();
    // The port is announced when the test says so.
    shortenOrvaneTimers(orvane, NeverMs);
    QTRY_COMPARE_WITH_TIMEOUT(orvane->usbManager->portName(), path, WaitMs);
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
    const QString text = shown(orvane->mbAlreadyConnected->findChild<QLabel *>(QStringLiteral("lblMbNotificationText")));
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

QTEST_MAIN(TestOrvaneFlow)
#include "tst_orvaneflow.moc"
