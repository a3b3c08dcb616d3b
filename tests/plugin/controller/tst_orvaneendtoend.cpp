#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "devsim.h"
#include "iiodevice.h"
#include "languagemanager.h"
#include "mainselector.h"
#include "mainwindow.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "pcpmessage.h"
#include "pcpmessagetable.h"
#include "pluginmanager.h"
#include "roweditor.h"
#include "simulateddevice.h"

namespace {

constexpr int WaitMs = SimulatedDevice::ResultTimeoutMs;

QString orvaneText(const char *key)
{
    return QCoreApplication::translate("Orvane", key);
}

// The whole text a read-only row shows, also when it is cut.
QString shownText(WizInput *row)
{
    auto *label = rowEditor<QLabel>(*row);
    if (!label)
        return QString();
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

bool onMessagePage(QWidget *box)
{
    return box->parentWidget() != nullptr;
}

// The group key of every read frame the device link can send.
QHash<QByteArray, QString> readFrames()
{
    QHash<QByteArray, QString> frames;
    const auto table = PcpMessageTable::create(nullptr);
    for (const auto &entry : table) {
        const QByteArray frame = entry.second->buildReadFrame();
        if (!frames.contains(frame))
            frames.insert(frame, entry.first);
        delete entry.second;
    }
    return frames;
}

QByteArray addressBytes(const QString &text)
{
    QByteArray bytes;
    for (const QString &part : text.split(QLatin1Char('.')))
        bytes.append(char(part.toUInt()));
    return bytes;
}

} // namespace

// toolhost's main window with the real plug-in, the device simulator standing
// in for the device on a pseudo-terminal.
class TestOrvaneEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceFoundAskedAndConnected();
    void categoryReadInGroupOrderAndPolled();
    void lanSettingSavedAndScanStarted();
    void unplugAndReplugOnANewPort();

private:
    void buildHost();
    void connectThroughQuestion();
    QStringList groupsSent(int from = 0) const;

    std::unique_ptr<QTemporaryDir> dir;
    QString firstPort;
    QString secondPort;
    std::unique_ptr<DevSim> sim;
    std::unique_ptr<PluginManager> pluginManager;
    std::unique_ptr<LanguageManager> languageManager;
    std::unique_ptr<MainWindow> window;
    Orvane *orvane = nullptr;
    QHash<QByteArray, QString> groupOfReadFrame;
};

void TestOrvaneEndToEnd::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    groupOfReadFrame = readFrames();
}

void TestOrvaneEndToEnd::init()
{
    deviceRevision = 0;
    QSettings(QStringLiteral("TALVEN"), QStringLiteral("Kovas")).remove(QStringLiteral("global/language"));
    dir = std::make_unique<QTemporaryDir>();
    firstPort = SimulatedDevice::uniquePortPath(*dir);
    secondPort = SimulatedDevice::uniquePortPath(*dir);
    qputenv("ORVANE_EXTRA_PORTS", (firstPort + QLatin1Char(',') + secondPort).toLocal8Bit());
    sim = std::make_unique<DevSim>();
}

void TestOrvaneEndToEnd::cleanup()
{
    OrvaneUsbManager *manager = orvane ? orvane->usbManager : nullptr;
    window.reset();
    if (languageManager) {
        languageManager->setLanguage(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    languageManager.reset();
    // The host deletes its plug-ins; the plug-in leaves its USB manager.
    delete manager;
    pluginManager.reset();
    orvane = nullptr;
    sim.reset();
    qunsetenv("ORVANE_EXTRA_PORTS");
    deviceRevision = 0;
}

void TestOrvaneEndToEnd::buildHost()
{
    orvane = new Orvane();
    pluginManager = std::make_unique<PluginManager>(QList<IVarnoPlugin *>{orvane});
    languageManager = std::make_unique<LanguageManager>(qApp);
    languageManager->loadTranslations();
    window = std::make_unique<MainWindow>(languageManager.get(), pluginManager.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    window->show();
    // No package files beside the test: the host started device detection.
    QVERIFY(orvane->usbManager);
    shortenOrvaneTimers(orvane);
}

void TestOrvaneEndToEnd::connectThroughQuestion()
{
    QVERIFY(sim->plugIn(firstPort));
    buildHost();
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDeviceDiscovered), WaitMs);
    orvane->mbDeviceDiscovered->acceptButton()->click();
    QVERIFY(orvane->view->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
    // The simulator's firmware is older than some Home rows need: the first
    // poll of Home brings the notice, and OK brings the page back.
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbInvalidRevision), WaitMs);
    orvane->mbInvalidRevision->acceptButton()->click();
    QVERIFY(orvane->view->isActive());
}

QStringList TestOrvaneEndToEnd::groupsSent(int from) const
{
    QStringList groups;
    const auto frames = sim->frameLog();
    for (int i = from; i < frames.size(); ++i)
        groups << groupOfReadFrame.value(frames.at(i), QStringLiteral("?") + QString::fromLatin1(frames.at(i).toHex()));
    return groups;
}

void TestOrvaneEndToEnd::deviceFoundAskedAndConnected()
{
    sim->device().state.version = QStringLiteral("1.00.001615");
    QVERIFY(sim->plugIn(firstPort));
    buildHost();

    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDeviceDiscovered), WaitMs);
    const QString friendly = orvane->usbManager->friendlyName();
    const QString question = orvane->mbDeviceDiscovered->findChild<QLabel *>()->text();
    QCOMPARE(question, orvaneText("locOrvaneDiscoveredMsg%1%2").arg(friendly, firstPort));
    QVERIFY(orvane->selector->isEnabled());

    orvane->mbDeviceDiscovered->acceptButton()->click();
    QVERIFY(!onMessagePage(orvane->mbDeviceDiscovered));
    QVERIFY(orvane->view->isActive());
    QVERIFY(orvane->view->isEnabled());
    QCOMPARE(orvane->view->lblStatusText->text(), orvaneText("locDeviceConnected %1").arg(friendly));
    QTRY_COMPARE_WITH_TIMEOUT(int(deviceRevision), 1615, WaitMs);

    // In English, as the user reads it.
    auto *languages = window->findChild<QComboBox *>(QStringLiteral("cbLanguage"));
    QVERIFY(languages);
    const int english = languages->findData(QStringLiteral("en_GB"), Qt::UserRole, Qt::MatchStartsWith);
    QVERIFY(english >= 0);
    languages->setCurrentIndex(english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(orvane->view->lblStatusText->text(), QStringLiteral("Connected with %1.").arg(friendly));
    QCOMPARE(shownText(orvane->view->findInput(QStringLiteral("Version"))), QStringLiteral("1.00.001615"));
}

void TestOrvaneEndToEnd::categoryReadInGroupOrderAndPolled()
{
    connectThroughQuestion();
    QCOMPARE(int(deviceRevision), 153);
    CategoryView *view = orvane->view;
    IIoDevice *link = orvane->usbManager->device();

    // Home is shown and polled: the rows that need a newer device are marked
    // and never asked for.
    QStringList homeCyclicGroups;
    for (const char *key : {"TotalAc", "TotalEnergy", "ErrorCategory1", "ErrorCategory2", "ErrorCategory4",
                            "ErrorCategory5"})
        homeCyclicGroups << link->groupForKey(QLatin1String(key));
    QTRY_VERIFY_WITH_TIMEOUT(groupsSent().contains(homeCyclicGroups.constFirst()), WaitMs);
    for (const char *key : {"PowerControlFix", "PowerControlLevel"}) {
        WizInput *row = view->findInput(QLatin1String(key));
        auto *label = row->findChild<QLabel *>(QStringLiteral("lblInputLabel"));
        QVERIFY2(label->styleSheet().contains(QLatin1String("#ff0000")), key);
        const QString group = link->groupForKey(QLatin1String(key));
        if (!homeCyclicGroups.contains(group))
            QVERIFY2(!groupsSent().contains(group), qPrintable(group));
    }

    // Network read in full, in group-key order, then only its polled groups.
    view->doSelect(QStringLiteral("Network"));
    const int start = sim->frameLog().size();
    QStringList polled;
    for (const char *key : {"NetStateLink", "NetStateTcp", "NetStateInet", "NetStateKiv", "NetTestProgress"}) {
        const QString group = link->groupForKey(QLatin1String(key));
        if (!group.isEmpty() && !polled.contains(group))
            polled << group;
    }
    QVERIFY(!polled.isEmpty());
    // Three polling rounds after the full read.
    QTRY_VERIFY_WITH_TIMEOUT(groupsSent(start).count(polled.constFirst()) >= 4, WaitMs);

    const QStringList sent = groupsSent(start);
    QStringList firstRound;
    for (const QString &group : sent) {
        if (firstRound.contains(group))
            break;
        firstRound << group;
    }
    QStringList sorted = firstRound;
    sorted.sort();
    QCOMPARE(firstRound, sorted);
    QVERIFY(firstRound.contains(QStringLiteral("NETWORK_LAN")));
    for (const QString &group : polled)
        QVERIFY(firstRound.contains(group));
    for (const QString &group : sent.mid(firstRound.size()))
        QVERIFY2(polled.contains(group), qPrintable(group + QStringLiteral(" repeated")));
    QCOMPARE(sent.count(QStringLiteral("NETWORK_LAN")), 1);
}

void TestOrvaneEndToEnd::lanSettingSavedAndScanStarted()
{
    connectThroughQuestion();
    CategoryView *view = orvane->view;
    view->doSelect(QStringLiteral("Network"));
    WizInput *ipRow = view->findInput(QStringLiteral("LanIPAddr"));
    auto *ipEdit = rowEditor<QLineEdit>(*ipRow);
    QTRY_COMPARE_WITH_TIMEOUT(ipRow->value().toString(), QStringLiteral("192.168.001.100"), WaitMs);
    // The portal settings come last; only what was read is written back.
    QTRY_VERIFY_WITH_TIMEOUT(view->findInput(QStringLiteral("PortalComDeactivation"))->state & WizInput::Shown,
                             WaitMs);

    // DHCP off frees the address rows; then a new address.
    auto *dhcp = rowEditor<QCheckBox>(*view->findInput(QStringLiteral("LanDHCP")));
    QVERIFY(dhcp && dhcp->isChecked());
    dhcp->click();
    QVERIFY(ipEdit->isEnabled());
    ipEdit->setFocus();
    ipEdit->selectAll();
    QTest::keyClicks(ipEdit, QStringLiteral("192.168.001.123"));
    QCOMPARE(ipRow->value().toString(), QStringLiteral("192.168.001.123"));

    // The box comes with the last acknowledgement: a poll queued behind the
    // writes could still be on its way when OK brings the page back, and the
    // link would take its late answer for the first read of the page.
    QVERIFY(waitUntilLinkIdle(orvane));
    sim->clearFrameLog();
    view->findInput(QStringLiteral("SaveNetwork"))->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDataSend), WaitMs);
    QCOMPARE(orvane->mbDataSend->findChild<QLabel *>()->text(), orvaneText("locOrvaneDataSend"));

    QByteArray payload(1, '\0');
    payload += addressBytes(QStringLiteral("192.168.1.123"));
    payload += addressBytes(QStringLiteral("255.255.255.0"));
    payload += addressBytes(QStringLiteral("192.168.1.1"));
    payload += addressBytes(QStringLiteral("192.168.1.1"));
    payload += addressBytes(QStringLiteral("0.0.0.0"));
    payload += char(0x00); // DHCP off
    QByteArray expected = QByteArray::fromHex("810100020016") + payload;
    quint8 sum = 0;
    for (char byte : qAsConst(expected))
        sum = quint8(sum + quint8(byte));
    expected += char(sum);
    QTRY_VERIFY_WITH_TIMEOUT(sim->frameLog().contains(expected), WaitMs);

    // OK brings the page back on Network, read afresh from the device.
    orvane->mbDataSend->acceptButton()->click();
    QVERIFY(view->isActive());
    QCOMPARE(view->currentCategory()->name, QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(ipRow->value().toString(), QStringLiteral("192.168.001.123"), WaitMs);
    QVERIFY(!rowEditor<QCheckBox>(*view->findInput(QStringLiteral("LanDHCP")))->isChecked());

    // The inverter search starts with its button, without a save.
    view->setInputValue(QStringLiteral("PowerControlLock1"), false);
    view->setInputValue(QStringLiteral("ScanProgress"), 101);
    sim->clearFrameLog();
    auto *scan = view->findInput(QStringLiteral("StartScan"))->findChild<QPushButton *>();
    QVERIFY(scan->isEnabled());
    scan->click();
    QTRY_VERIFY_WITH_TIMEOUT(sim->frameLog().contains(QByteArray::fromHex("20020002000024")), WaitMs);
    QVERIFY(!onMessagePage(orvane->mbDataSend));
}

void TestOrvaneEndToEnd::unplugAndReplugOnANewPort()
{
    connectThroughQuestion();
    IIoDevice *link = orvane->usbManager->device();
    QVERIFY(waitUntilLinkIdle(orvane));
    sim->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDeviceRemoved), WaitMs);
    QCOMPARE(orvane->mbDeviceRemoved->findChild<QLabel *>()->text(), orvaneText("locOrvaneRemovedMsg"));
    QVERIFY(!orvane->view->isEnabled());
    QCOMPARE(int(deviceRevision), 0);
    QVERIFY(!link->isOpen());
    QCOMPARE(orvane->view->lblStatusText->text(), orvaneText("locDeviceDisconnected"));

    DevSim second;
    QVERIFY(second.plugIn(secondPort));
    QTRY_VERIFY_WITH_TIMEOUT(link->isOpen(), WaitMs);
    QCOMPARE(orvane->usbManager->portName(), secondPort);
    QVERIFY(!onMessagePage(orvane->mbDeviceRemoved));
    QVERIFY(!onMessagePage(orvane->mbDeviceDiscovered));
    QVERIFY(orvane->view->isActive());
    QVERIFY(orvane->view->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(int(deviceRevision), 153, WaitMs);
    QCOMPARE(orvane->view->lblStatusText->text(),
             orvaneText("locDeviceConnected %1").arg(orvane->usbManager->friendlyName()));
    second.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!link->isOpen(), WaitMs);
}

QTEST_MAIN(TestOrvaneEndToEnd)
#include "tst_orvaneendtoend.moc"
