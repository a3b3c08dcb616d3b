#include <QCheckBox>
#include <QDateTime>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "category.h"
#include "categoryview.h"
#include "devsim.h"
#include "iiodevice.h"
#include "installedfont.h"
#include "ioorvanepcp.h"
#include "kivdatatable.h"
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
#include "textcontrast.h"
#include "wholetext.h"
#include "wizinputbutton.h"
#include "wizinputbuttonbox.h"
#include "wizinputtable.h"

namespace {

constexpr int WaitMs = SimulatedDevice::ResultTimeoutMs;
// A firmware that serves every row of the page.
const QString CurrentFirmware = QStringLiteral("1.00.001700");
// The LAN settings as the Network page labels them.
const QString LanSettings = QStringLiteral("Obtain network settings automatically (DHCP), IP address, Subnet mask, "
                                           "Gateway, Primary DNS server, Secondary DNS server");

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

QString noticeText(QWidget *box)
{
    auto *label = box->findChild<QLabel *>(QStringLiteral("lblMbNotificationText"));
    return label ? label->text() : QString();
}

// A log entry's time as the tables show it.
QString timeText(quint32 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
}

// A read the device fails from its given one on (1: the first).
struct FailingRead
{
    quint8 classByte;
    quint8 commandByte;
    int fromRead;
};

bool isRead(const QByteArray &frame, quint8 classByte, quint8 commandByte)
{
    return frame.size() > 3 && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte
           && frame.at(3) == 1;
}

// The texts of a row of three values.
QString tripleText(WizInput *row)
{
    QStringList texts;
    for (const char *name : {"lblFirstValue", "lblSecondValue", "lblThirdValue"})
        texts << row->findChild<QLabel *>(QLatin1String(name))->text();
    return texts.join(QLatin1Char('|'));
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
    void wizardEndTellsWhatWasNotSet_data();
    void wizardEndTellsWhatWasNotSet();
    void wizardReadsRowsItReveals();
    void otherEntriesAfterALateReplyLeaveNoGap();
    void importNamesRefusedGroupsInTheUsersWords();
    void liveValuesStandOut_data();
    void liveValuesStandOut();
    void liveValuesGoWhenTheDeviceStopsAnswering_data();
    void liveValuesGoWhenTheDeviceStopsAnswering();
    void wholeStatusReadable_data();
    void wholeStatusReadable();
    void unansweredSaveIsNoRefusal_data();
    void unansweredSaveIsNoRefusal();
    void stepSavedAgainBeforeItsRefusalCame();

private:
    void buildHost();
    void connectThroughQuestion(bool currentFirmware = false);
    void useEnglish();
    bool drainLink();
    QPushButton *buttonOf(const char *key) const;
    void startWizard();
    QStringList walkWizard();
    QStringList groupsSent(int from = 0) const;
    // Network read, DHCP off and the address 192.168.001.123 typed in place
    // of the device's.
    void typeNewLanAddress();
    void failReads(DevSim::Fault fault, const QList<FailingRead> &reads);
    int readsOf(quint8 classByte, quint8 commandByte) const;
    void chooseLanguage(const QString &key);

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

void TestOrvaneEndToEnd::connectThroughQuestion(bool currentFirmware)
{
    if (currentFirmware)
        sim->device().state.version = CurrentFirmware;
    QVERIFY(sim->plugIn(firstPort));
    buildHost();
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDeviceDiscovered), WaitMs);
    orvane->mbDeviceDiscovered->acceptButton()->click();
    QVERIFY(orvane->view->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
    if (currentFirmware)
        return;
    // The simulator's firmware is older than some Home rows need: the first
    // poll of Home brings the notice, and OK brings the page back.
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbInvalidRevision), WaitMs);
    orvane->mbInvalidRevision->acceptButton()->click();
    QVERIFY(orvane->view->isActive());
}

// In English, as the user reads it, chosen in the window's language box.
void TestOrvaneEndToEnd::useEnglish()
{
    auto *languages = window->findChild<QComboBox *>(QStringLiteral("cbLanguage"));
    QVERIFY(languages);
    const int english = languages->findData(QStringLiteral("en_GB"), Qt::UserRole, Qt::MatchStartsWith);
    QVERIFY(english >= 0);
    languages->setCurrentIndex(english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Stops the polling, queues a read behind whatever is queued and waits until
// it has been answered.
bool TestOrvaneEndToEnd::drainLink()
{
    auto *notice = orvane->usbManager->device()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    notice->stop();
    notice->setInterval(600000);
    orvane->loadRevision();
    return QTest::qWaitFor([notice] { return notice->isActive(); }, WaitMs);
}

QPushButton *TestOrvaneEndToEnd::buttonOf(const char *key) const
{
    WizInput *row = orvane->view->findInput(QLatin1String(key));
    return row ? row->findChild<QPushButton *>() : nullptr;
}

// The window's wizard button, past the preparation and the wizard's reads.
void TestOrvaneEndToEnd::startWizard()
{
    auto *button = window->findChild<QPushButton *>(QStringLiteral("btnNavWizard"));
    QVERIFY(button);
    QTRY_VERIFY_WITH_TIMEOUT(button->isVisible() && button->isEnabled(), WaitMs);
    button->click();
    auto *prepare = orvane->findChild<QTimer *>(QStringLiteral("wizardPrepareTimer"));
    QVERIFY(prepare);
    prepare->setInterval(10);
    QTRY_VERIFY_WITH_TIMEOUT(orvane->view->isWizardActive() && orvane->wizardActive, WaitMs);
    QVERIFY(drainLink());
}

// Through the wizard with the page's own controls: the right arrow on a
// step, Save on a button box, the search step's button; what a step sends is
// answered before the next. Gives the keys of the steps met; a step that lets
// no one on ends the list with "stuck".
QStringList TestOrvaneEndToEnd::walkWizard()
{
    CategoryView *view = orvane->view;
    auto *right = view->findChild<QWidget *>(QStringLiteral("lblWizRight"));
    QStringList steps;
    while (right && view->isWizardActive()) {
        WizInput *step = view->currentWizardStep();
        steps << step->key();
        if (auto *box = dynamic_cast<WizInputButtonbox *>(step)) {
            box->saveButton()->click();
        } else if (step == orvane->startScanInput) {
            step->findChild<QPushButton *>()->click();
        } else {
            QTest::mouseClick(right, Qt::LeftButton);
            if (view->isWizardActive() && view->currentWizardStep() == step)
                return steps << QStringLiteral("stuck");
            continue;
        }
        if (view->isWizardActive() && !drainLink())
            return steps << QStringLiteral("no answer");
    }
    return steps;
}

void TestOrvaneEndToEnd::typeNewLanAddress()
{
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

    useEnglish();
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
    WizInput *ipRow = view->findInput(QStringLiteral("LanIPAddr"));
    typeNewLanAddress();
    if (QTest::currentTestFailed())
        return;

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

// The notice at the wizard's end tells the truth: success only when the
// device took every setting, else the settings it refused, by their labels.
void TestOrvaneEndToEnd::wizardEndTellsWhatWasNotSet_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("notice");
    QTest::newRow("LAN write refused")
        << int(DevSim::ErrorAAA) << "81:01:write"
        << QStringLiteral("The device did not accept these settings: %1. They are read again from the device.")
               .arg(LanSettings);
    // Only the answer to the search start was lost: the search may run.
    QTest::newRow("search start unanswered")
        << int(DevSim::NoReply) << "20:02:write"
        << QStringLiteral("The device did not confirm this step: Search inverter. It may have been carried out.");
    QTest::newRow("every setting taken")
        << int(DevSim::NoFault) << "any" << QStringLiteral("The installation wizard has been successfully set up.");
}

void TestOrvaneEndToEnd::wizardEndTellsWhatWasNotSet()
{
    QFETCH(int, fault);
    QFETCH(QString, target);
    QFETCH(QString, notice);
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    useEnglish();
    // The Device page seen first: its rows are all shown when the wizard starts.
    orvane->view->doSelect(QStringLiteral("Device"));
    QVERIFY(drainLink());
    DevSim::FaultTarget faultTarget;
    QVERIFY(DevSim::faultTargetFromText(target, &faultTarget));
    sim->setFaultTarget(faultTarget);
    sim->setFault(DevSim::Fault(fault), DevSim::Always);

    startWizard();
    if (QTest::currentTestFailed())
        return;
    const QStringList steps = walkWizard();
    QVERIFY2(!steps.contains(QStringLiteral("stuck")) && !steps.contains(QStringLiteral("no answer")),
             qPrintable(steps.join(QLatin1Char(' '))));
    QVERIFY(steps.contains(QStringLiteral("SaveNetwork")));
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbWizardFinished), WaitMs);
    QCOMPARE(noticeText(orvane->mbWizardFinished), notice);
    orvane->mbWizardFinished->acceptButton()->click();
    QVERIFY(orvane->view->isActive());
}

// A row that a reply reveals while the wizard runs is read: the type table
// version, with the wizard started before the Device page was ever opened.
void TestOrvaneEndToEnd::wizardReadsRowsItReveals()
{
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    WizInput *version = orvane->view->findInput(QStringLiteral("TTIVersion"));
    QVERIFY(!(version->state & WizInput::Shown));
    const QString expected = sim->device().update.typeTableVersion;
    QVERIFY(!expected.isEmpty());
    startWizard();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(version->state & WizInput::Shown);
    QTRY_COMPARE_WITH_TIMEOUT(shownText(version), expected, WaitMs);
}

// A late reply to a read of the fault memory ends the table's walk; Other
// entries then shows every entry, newest first, none missing.
void TestOrvaneEndToEnd::otherEntriesAfterALateReplyLeaveNoGap()
{
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    QStringList entries;
    for (const DevSimFaultLog::Fault &entry : qAsConst(sim->device().faultLog.faults))
        entries.prepend(timeText(entry.time));
    QVERIFY(entries.size() > 2);
    QTableWidget *rows = orvane->errorTable->table()->tableWidget();
    const auto shown = [rows] {
        QStringList times;
        for (int row = 0; row < rows->rowCount(); ++row)
            times << rows->item(row, 2)->text();
        return times;
    };

    QVERIFY(drainLink());

    // The first read of an older entry answered later than the link waits.
    DevSim::FaultTarget prevRead;
    QVERIFY(DevSim::faultTargetFromText(QStringLiteral("40:10:read"), &prevRead));
    sim->setFaultTarget(prevRead);
    sim->setLateReplyMs(1500);
    sim->setFault(DevSim::LateReply, 1);
    orvane->view->doSelect(QStringLiteral("Device"));
    QTRY_VERIFY_WITH_TIMEOUT(sim->fault() == DevSim::NoFault && !sim->hasPendingOutput(), WaitMs);
    QVERIFY(drainLink());
    QCOMPARE(shown(), entries.mid(0, 1));

    QPushButton *other = orvane->errorTable->table()->prevButton();
    QTRY_VERIFY_WITH_TIMEOUT(other->isEnabled(), WaitMs);
    other->click();
    QTRY_COMPARE_WITH_TIMEOUT(shown(), entries, WaitMs);
    for (int row = 0; row < rows->rowCount(); ++row)
        QCOMPARE(rows->item(row, 0)->text().toInt(), row + 1);
    // The button pressed, in the user's words; a new language reads the
    // table afresh, so it is asked only now.
    useEnglish();
    QCOMPARE(other->text(), QStringLiteral("Other entries"));
}

// An import names the settings the device refused as a save names them: by
// the page's labels, never by the file's group keys.
void TestOrvaneEndToEnd::importNamesRefusedGroupsInTheUsersWords()
{
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    useEnglish();
    CategoryView *view = orvane->view;
    view->doSelect(QStringLiteral("Device"));
    QVERIFY(drainLink());
    const QString backup = dir->filePath(QStringLiteral("settings.bak"));
    orvane->backupFileDialog = [&backup](bool, QWidget *, const QString &, const QString &) { return backup; };
    buttonOf("Export")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(backup), WaitMs);
    QVERIFY(drainLink());

    // The device refuses every write of the import.
    DevSim::FaultTarget anyWrite;
    anyWrite.operation = 2;
    sim->setFaultTarget(anyWrite);
    sim->setFault(DevSim::ErrorAAA, DevSim::Always);
    QPushButton *import = buttonOf("Import");
    QVERIFY(import && import->isEnabled());
    import->click();
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDataSend), WaitMs);
    const QString notice = noticeText(orvane->mbDataSend);
    for (const char *key : {"BEEPER", "NETWORK_LAN", "PORTAL_COM", "POWERCONTROLSOURCE", "POWERCONTROLCOUNTERCONFIG"})
        QVERIFY2(!notice.contains(QLatin1String(key)), qPrintable(notice));
    QCOMPARE(notice, QStringLiteral("These settings of the backup could not be written to the device: %1.")
                         .arg(QStringList({QStringLiteral("Sound signals"), LanSettings,
                                           QStringLiteral("Portal interface available, Deactivate portal communication"),
                                           QStringLiteral("Ripple control receiver settings"),
                                           QStringLiteral("Own consumption settings")})
                                  .join(QStringLiteral(", "))));
}

// A value a user can only read, drawn by the real window once it arrived,
// stands out from what lies under it.
void TestOrvaneEndToEnd::liveValuesStandOut_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("key");
    QTest::newRow("Device, firmware version") << "Device" << "Version";
    QTest::newRow("Device, serial number") << "Device" << "Serial";
    QTest::newRow("Home, energy, polled") << "Home" << "TotalEnergy";
}

void TestOrvaneEndToEnd::liveValuesStandOut()
{
    QFETCH(QString, category);
    QFETCH(QString, key);
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    orvane->view->doSelect(category);
    WizInput *row = orvane->view->findInput(key);
    auto *label = rowEditor<QLabel>(*row);
    QVERIFY(label);
    QTRY_VERIFY_WITH_TIMEOUT(!shownText(row).isEmpty() && label->isVisible(), WaitMs);
    // No event runs between the pictures: the polling cannot change them.
    QFont font = label->font();
    font.setFamily(installedFontFamily());
    label->setFont(font);
    const QVariant value = row->value();
    int textPixels = 0;
    const double ratio = strongestTextContrast(
        window.get(), label, [row, &value](bool on) { row->setValue(on ? value : QVariant(QString())); },
        &textPixels);
    QVERIFY2(textPixels > 0, "the value draws nothing");
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
}

// The device fails each of the reads from its given one on; it answers all
// else. Decided as each request arrives, before the simulator answers it.
void TestOrvaneEndToEnd::failReads(DevSim::Fault fault, const QList<FailingRead> &reads)
{
    DevSim *device = sim.get();
    connect(device, &DevSim::frameReceived, this,
            [device, fault, reads, counts = QVector<int>(reads.size())](const QByteArray &frame) mutable {
        for (int i = 0; i < reads.size(); ++i) {
            const FailingRead &read = reads.at(i);
            if (isRead(frame, read.classByte, read.commandByte) && ++counts[i] >= read.fromRead) {
                DevSim::FaultTarget target;
                target.classByte = read.classByte;
                target.commandByte = read.commandByte;
                target.operation = 1;
                device->setFaultTarget(target);
                device->setFault(fault, 1);
                return;
            }
        }
        device->setFault(DevSim::NoFault);
    });
}

int TestOrvaneEndToEnd::readsOf(quint8 classByte, quint8 commandByte) const
{
    const auto frames = sim->frameLog();
    return int(std::count_if(frames.cbegin(), frames.cend(), [classByte, commandByte](const QByteArray &frame) {
        return isRead(frame, classByte, commandByte);
    }));
}

// Chosen in the window's language box, as the user does.
void TestOrvaneEndToEnd::chooseLanguage(const QString &key)
{
    auto *languages = window->findChild<QComboBox *>(QStringLiteral("cbLanguage"));
    QVERIFY(languages);
    const int index = languages->findData(key, Qt::UserRole, Qt::MatchStartsWith);
    QVERIFY2(index >= 0, qPrintable(key));
    languages->setCurrentIndex(index);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The System page while the device stops sending its live values (INV_VALUES,
// 20 01, answered twice): the figures go, on every page, and come back with
// its next answer.
void TestOrvaneEndToEnd::liveValuesGoWhenTheDeviceStopsAnswering_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("no answer") << int(DevSim::NoReply);
    QTest::newRow("error word") << int(DevSim::ErrorAAA);
    QTest::newRow("garbled") << int(DevSim::GarbledPayload);
}

void TestOrvaneEndToEnd::liveValuesGoWhenTheDeviceStopsAnswering()
{
    QFETCH(int, fault);
    failReads(DevSim::Fault(fault), {{0x20, 0x01, 3}});
    // What the page showed when the third read went out.
    auto before = std::make_shared<QStringList>();
    connect(sim.get(), &DevSim::frameReceived, this, [this, before](const QByteArray &frame) {
        if (isRead(frame, 0x20, 0x01) && readsOf(0x20, 0x01) == 3) {
            for (const char *key : {"TotalAc", "TotalEnergy"})
                *before << shownText(orvane->view->findInput(QLatin1String(key)));
            for (const char *key : {"InverterAc", "InverterEnergy"})
                *before << tripleText(orvane->view->findInput(QLatin1String(key)));
        }
    });
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    useEnglish();
    CategoryView *view = orvane->view;
    QCOMPARE(view->currentCategory()->name, QStringLiteral("Home"));
    const auto shown = [view] {
        QStringList texts;
        for (const char *key : {"TotalAc", "TotalEnergy"})
            texts << shownText(view->findInput(QLatin1String(key)));
        for (const char *key : {"InverterAc", "InverterEnergy"})
            texts << tripleText(view->findInput(QLatin1String(key)));
        return texts;
    };

    // Three failed polls: the sixth read goes out once the fifth has failed.
    QTRY_VERIFY_WITH_TIMEOUT(readsOf(0x20, 0x01) >= 6, WaitMs);
    QCOMPARE(before->size(), 4);
    QVERIFY2(!before->at(0).isEmpty() && !before->at(1).isEmpty(), qPrintable(before->join(QLatin1Char(' '))));
    const QString note = QStringLiteral("Some values could not be read from the device and are not shown.");
    QVERIFY2(view->lblStatusText->text().contains(note), qPrintable(view->lblStatusText->text()));
    QCOMPARE(shown(), QStringList({QString(), QString(), QStringLiteral("||"), QStringLiteral("||")}));

    // The device answers again.
    disconnect(sim.get(), &DevSim::frameReceived, this, nullptr);
    sim->setFault(DevSim::NoFault);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), *before, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!view->lblStatusText->text().contains(note), WaitMs);
}

// The Device page's status with a group that never answers (the beeper,
// 40 07) and a fault-memory walk cut after its first entry (40 10): read
// whole, from its start, at the window's size.
void TestOrvaneEndToEnd::wholeStatusReadable_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_GB";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
    QTest::newRow("Spanish") << "es_ES";
    QTest::newRow("Italian") << "it_IT";
}

void TestOrvaneEndToEnd::wholeStatusReadable()
{
    QFETCH(QString, language);
    failReads(DevSim::NoReply, {{0x40, 0x07, 1}, {0x40, 0x10, 1}});
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    chooseLanguage(language);
    useInstalledFamily(window.get());
    CategoryView *view = orvane->view;
    view->doSelect(QStringLiteral("Device"));

    QLabel *status = view->lblStatusText;
    const QString expected = orvaneText("locDeviceConnected %1").arg(orvane->usbManager->friendlyName())
                             + QLatin1Char(' ') + orvaneText("locReadFailedNote") + QLatin1Char(' ')
                             + orvaneText("locLogStoppedNote %1").arg(1);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), expected, WaitMs);
    QTRY_VERIFY2(showsWholeText(status), qPrintable(status->text()));
    QVERIFY(status->isVisible());
    const QRect inWindow(status->mapTo(window.get(), QPoint()), status->size());
    QVERIFY(window->rect().contains(inWindow));
    // Below the pages, not over them, and within the page.
    QVERIFY(view->widget_2->geometry().bottom() < view->wStatusBar->geometry().top());
    QVERIFY(view->wStatusBar->geometry().bottom() < view->height());
}

// A save's write that the device leaves unanswered, or answers later than
// the link waits, is no refusal: the notice says that the device did not
// confirm the settings, which are read again; a refusal keeps its words.
void TestOrvaneEndToEnd::unansweredSaveIsNoRefusal_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("notice");
    const QString notConfirmed = QStringLiteral("The device did not confirm these settings: %1. They may have been "
                                                "applied; they are read again from the device.")
                                     .arg(LanSettings);
    QTest::newRow("refused")
        << int(DevSim::ErrorAAA)
        << QStringLiteral("The device did not accept these settings: %1. They are read again from the device.")
               .arg(LanSettings);
    QTest::newRow("acknowledged late") << int(DevSim::LateReply) << notConfirmed;
    QTest::newRow("unanswered") << int(DevSim::NoReply) << notConfirmed;
}

void TestOrvaneEndToEnd::unansweredSaveIsNoRefusal()
{
    QFETCH(int, fault);
    QFETCH(QString, notice);
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    useEnglish();
    CategoryView *view = orvane->view;
    WizInput *ipRow = view->findInput(QStringLiteral("LanIPAddr"));
    typeNewLanAddress();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(waitUntilLinkIdle(orvane));

    DevSim::FaultTarget lanWrite;
    QVERIFY(DevSim::faultTargetFromText(QStringLiteral("81:01:write"), &lanWrite));
    sim->setFaultTarget(lanWrite);
    // Later than the link waits for an answer.
    sim->setLateReplyMs(3000);
    sim->setFault(DevSim::Fault(fault), 1);
    view->findInput(QStringLiteral("SaveNetwork"))->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbDataSend), WaitMs);
    QCOMPARE(noticeText(orvane->mbDataSend), notice);

    // The page then shows what the device holds.
    QTRY_VERIFY_WITH_TIMEOUT(sim->fault() == DevSim::NoFault && !sim->hasPendingOutput(), WaitMs);
    orvane->mbDataSend->acceptButton()->click();
    const QString held = fault == DevSim::LateReply ? QStringLiteral("192.168.001.123")
                                                    : QStringLiteral("192.168.001.100");
    QTRY_COMPARE_WITH_TIMEOUT(ipRow->value().toString(), held, WaitMs);
}

// A wizard step saved once more while the device's refusal of its first save
// is still on its way is set by the second save: the end notice says so.
void TestOrvaneEndToEnd::stepSavedAgainBeforeItsRefusalCame()
{
    connectThroughQuestion(true);
    if (QTest::currentTestFailed())
        return;
    useEnglish();
    orvane->view->doSelect(QStringLiteral("Device"));
    QVERIFY(drainLink());
    startWizard();
    if (QTest::currentTestFailed())
        return;
    CategoryView *view = orvane->view;
    auto *right = view->findChild<QWidget *>(QStringLiteral("lblWizRight"));
    auto *left = view->findChild<QWidget *>(QStringLiteral("lblWizLeft"));
    QStringList passed;
    while (view->isWizardActive() && view->currentWizardStep()->key() != QLatin1String("SaveNetwork")) {
        WizInput *step = view->currentWizardStep();
        passed << step->key();
        if (auto *box = dynamic_cast<WizInputButtonbox *>(step)) {
            box->saveButton()->click();
            QVERIFY(drainLink());
        } else {
            QTest::mouseClick(right, Qt::LeftButton);
            QVERIFY2(view->currentWizardStep() != step, qPrintable(passed.join(QLatin1Char(' '))));
        }
    }
    QVERIFY(view->isWizardActive());

    // The first LAN write is refused, after the second save was made.
    DevSim::FaultTarget lanWrite;
    QVERIFY(DevSim::faultTargetFromText(QStringLiteral("81:01:write"), &lanWrite));
    sim->setFaultTarget(lanWrite);
    sim->setFault(DevSim::ErrorAAA, 1);
    auto *save = dynamic_cast<WizInputButtonbox *>(view->currentWizardStep());
    QVERIFY(save);
    save->saveButton()->click();
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(view->currentWizardStep(), static_cast<WizInput *>(save));
    save->saveButton()->click();
    QVERIFY(drainLink());
    QCOMPARE(sim->fault(), DevSim::NoFault);

    const QStringList steps = walkWizard();
    QVERIFY2(!steps.contains(QStringLiteral("stuck")) && !steps.contains(QStringLiteral("no answer")),
             qPrintable(steps.join(QLatin1Char(' '))));
    QTRY_VERIFY_WITH_TIMEOUT(onMessagePage(orvane->mbWizardFinished), WaitMs);
    QCOMPARE(noticeText(orvane->mbWizardFinished), QStringLiteral("The installation wizard has been successfully set up."));
}

QTEST_MAIN(TestOrvaneEndToEnd)
#include "tst_orvaneendtoend.moc"
