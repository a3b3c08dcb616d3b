#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "fakeiodevice.h"
#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "maintenancefixture.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "orvaneusbmanager.h"
#include "roweditor.h"
#include "simulateddevice.h"
#include "wizinput.h"
#include "wizinputbutton.h"
#include "wizinputbuttonbox.h"
#include "wizinputtriplereadonly.h"

namespace {

constexpr int WaitMs = MaintenanceFixture::WaitMs;
const QString OldFirmware = QStringLiteral("2.10.000153");

// What the device receives on the happy path: the wizard's reads, its saves,
// the search start and the reads of its progress, then the return to the
// page.
const QStringList HappyPathFrames = {
    // Home, read as the page comes back from the preparation
    "4012000100010155", "4012000100010256", "4012000100010458", "4012000100010559", "20010001000022",
    "10060001000017",
    // the wizard's reads: every group of every category, twice
    "4012000100010155", "4012000100010256", "4012000100010458", "4012000100010559", "20010001000022",
    "10060001000017", "4012000100010155", "4012000100010256", "4012000100010458", "4012000100010559",
    "20010001000022", "10060001000017", "40070001000048", "40080001000049", "40030001000044",
    "4019000100005a", "10030001000014", "401b000100005c", "40070001000048", "40080001000049",
    "40030001000044", "4019000100005a", "10030001000014", "401b000100005c", "81010001000083",
    "83020001000086", "40150001000056", "81010001000083", "83020001000086", "40150001000056",
    "10020001000013", "10070001000018", "10030001000014", "10020001000013", "10070001000018",
    "10030001000014", "20080001000029", "20060001000027", "2009000100002a", "20070001000028",
    "20010001000022", "10030001000014", "20050001000026", "20080001000029", "20060001000027",
    "2009000100002a", "20070001000028", "20010001000022", "10030001000014", "20050001000026",
    // the test's wait (an identity read), as after every step that sends
    "40080001000049",
    // SaveDevice: the beeper
    "40070002000200024d", "40080001000049",
    // SaveNetwork: portal and LAN
    "40150002000201005a", "81010002001600c0a80164ffffff00c0a80101c0a80101000000000139", "40080001000049",
    // SavePowerControl: power control and its counter
    "10020002001064643c641e64646400646464646400642e", "10070002000c00000000000000000000000025",
    "40080001000049",
    // the search start, which ends the wizard, and its progress until the
    // device reports it finished
    "20020002000024", "20050001000026", "20050001000026", "20050001000026", "20050001000026",
    "20050001000026", "20050001000026",
    // the identity, as the link opens again
    "40080001000049",
    // OK: the Inverter page read afresh; the test's wait
    "20080001000029", "20060001000027", "2009000100002a", "20070001000028", "20010001000022",
    "10030001000014", "20050001000026", "40080001000049"
};

QString labelText(QWidget *box, const char *name)
{
    auto *label = box->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

QString showOf(QWidget *box, bool silent)
{
    return QStringLiteral("show %1 %2").arg(box->objectName()).arg(silent);
}

} // namespace

// The controller around the installation wizard: its preparation, start and
// end, the notice about an older firmware, and the questions asked before a
// destructive command.
class TestOrvaneWizard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void preparationThenEveryGroupReadTwice();
    void aDisabledCategoryEndsTheWalk();
    void wizardEnds_data();
    void wizardEnds();
    void devicePulledDuringThePreparation();
    void endBoxSendsQueuedWrites_data();
    void endBoxSendsQueuedWrites();
    void revisionNoticeOncePerConnection();
    void questionsAskSilentlyAndDeclineSendsNothing_data();
    void questionsAskSilentlyAndDeclineSendsNothing();
    void endNoticeTellsWhatWasNotSet_data();
    void endNoticeTellsWhatWasNotSet();
    void stepSavedAgainCountsAsSet();
    void deviceGoneWhileTheEndWaits();
    void endOutlivesAnotherNotice_data();
    void endOutlivesAnotherNotice();
    void noticeComesOnceAnyBoxIsClosed_data();
    void noticeComesOnceAnyBoxIsClosed();
    void rowsRevealedDuringTheWizardAreRead();

private:
    // Starts the wizard as the host's button does, past its preparation.
    bool startWizard();
    QStringList walkWizard(const QString &saveAgain = QString());
    // Connected, the wizard shown, and the simulator's faults aimed at the
    // search start, its last step.
    bool wizardAtItsEnd();
    // The next request the simulator's faults aim at is answered lateMs
    // after it went, the link waiting for it, or, unanswered, not at all.
    void answerNextLate(bool answered, int lateMs)
    {
        if (answered) {
            f->link()->setReplyTimeout(600000);
            f->sim.setLateReplyMs(lateMs);
            f->sim.setFault(DevSim::LateReply, 1);
        } else {
            f->sim.setFault(DevSim::NoReply, 1);
        }
    }
    QTimer *queueEmptyNotice() const
    {
        return f->link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    }
    // The groups that a full read of each category in turn asks for, twice.
    QStringList allGroupsTwice(int categories) const;
    QTimer *prepareTimer() const
    {
        return f->orvane->findChild<QTimer *>(QStringLiteral("wizardPrepareTimer"));
    }

    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneWizard::init()
{
    f = std::make_unique<MaintenanceFixture>();
}

void TestOrvaneWizard::cleanup()
{
    f.reset();
}

QStringList TestOrvaneWizard::allGroupsTwice(int categories) const
{
    // Per category, in page order, the groups of its loadable rows shown
    // when the wizard starts, in ascending key order. The three lock images
    // share one read frame, which the frame log names POWERCONTROL_LOCK3.
    const QList<QStringList> pages = {
        // Home
        {"ERROR_CATGEGORY_1", "ERROR_CATGEGORY_2", "ERROR_CATGEGORY_4", "ERROR_CATGEGORY_5", "INV_VALUES",
         "POWERCONTROLLEVEL"},
        // Device
        {"BEEPER", "DEVICE", "FIRMWARE_VERSION", "INTERNAL_UPDATE_ABILITY", "POWERCONTROL_LOCK3"},
        // Network
        {"NETWORK_LAN", "NETWORK_STATES", "PORTAL_COM"},
        // PowerControl
        {"POWERCONTROL", "POWERCONTROLCOUNTERCONFIG", "POWERCONTROL_LOCK3"},
        // Inverter
        {"INV_ADDRESS", "INV_SERIAL", "INV_STATES", "INV_TYPE", "INV_VALUES", "POWERCONTROL_LOCK3", "SCANP"},
    };
    QStringList groups;
    for (const QStringList &category : pages.mid(0, categories))
        groups << category << category;
    return groups;
}

void TestOrvaneWizard::preparationThenEveryGroupReadTwice()
{
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    QSignalSpy changes(view, &IView::onWizardChange);
    f->host.log.clear();

    emit view->onWizardShowRaised();
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbProgress));
    QCOMPARE(f->host.log, QStringList{showOf(orvane->mbProgress, true)});
    QCOMPARE(labelText(orvane->mbProgress, "lblMbProgressText"), QStringLiteral("locPreWizardText"));
    QCOMPARE(orvane->mbProgress->findChild<QProgressBar *>()->maximum(), 0);
    QVERIFY(!orvane->mbProgress->ackButton()->isEnabled());
    // Silent: the page stays active and connected under the box.
    QVERIFY(view->isActive());
    QVERIFY(f->link()->isOpen());
    QVERIFY(prepareTimer() && prepareTimer()->isActive());
    QCOMPARE(prepareTimer()->interval(), 6000);

    // A second press while preparing is ignored.
    emit view->onWizardShowRaised();
    QCOMPARE(f->host.log.size(), 1);
    QVERIFY(changes.isEmpty());

    // Rows hidden when the wizard starts are not read.
    const QStringList wizardReads = allGroupsTwice(5);
    prepareTimer()->setInterval(10);
    QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, WaitMs);
    QCOMPARE(changes.first(), QVariantList({true, false}));
    QCOMPARE(f->host.log.last(), QStringLiteral("close 0 1"));
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(view->isWizardActive());
    QVERIFY(orvane->wizardActive);
    QVERIFY(!orvane->wizardPrepareShown);

    // The page's own load of its first category, then the wizard's reads.
    QVERIFY(f->drainLink());
    QVERIFY(wizardReads.count(QStringLiteral("NETWORK_LAN")) == 2 && wizardReads.count(QStringLiteral("BEEPER")) == 2);
    QStringList reads = f->readGroups();
    // The type table version, revealed by the wizard's read of the update
    // ability, is read behind everything queued then.
    QCOMPARE(reads.takeLast(), QStringLiteral("TTI_VERSION"));
    QCOMPARE(reads.takeLast(), QStringLiteral("DEVICE"));
    QVERIFY(reads.size() > wizardReads.size());
    QCOMPARE(reads.mid(reads.size() - wizardReads.size()), wizardReads);

    // No polling while the wizard runs.
    f->sim.clearFrameLog();
    orvane->requestListEmpty(QVariant());
    orvane->loadCategory(view->findCategory(QStringLiteral("Network")));
    QVERIFY(f->drainLink());
    QCOMPARE(f->readGroups(), QStringList{QStringLiteral("DEVICE")});
}

void TestOrvaneWizard::aDisabledCategoryEndsTheWalk()
{
    QVERIFY(f->connect());
    CategoryView *view = f->orvane->view;
    Category *second = view->firstCategory->nextItem;
    second->state &= uchar(~Category::CategoryEnabled);
    second->refreshState();

    const QStringList homeTwice = allGroupsTwice(1);
    view->onWizardShow();
    QVERIFY(f->drainLink());
    QStringList reads = f->readGroups();
    QCOMPARE(reads.takeLast(), QStringLiteral("DEVICE"));
    QCOMPARE(reads, homeTwice);
}

void TestOrvaneWizard::wizardEnds_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("run to its end") << true;
    QTest::newRow("left early") << false;
}

void TestOrvaneWizard::wizardEnds()
{
    QFETCH(bool, finished);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    view->onWizardShow();
    QVERIFY(orvane->wizardActive);
    // The device has answered the wizard's reads: every step it would offer
    // is offered.
    QVERIFY(f->drainLink());
    Category *wizardCategory = view->currentCategory();
    QVERIFY(wizardCategory != view->firstCategory);
    orvane->removedShown = true;

    // Saves during the wizard tell nothing.
    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    QVERIFY(f->drainLink());
    QVERIFY(f->writeCount() > 0);
    QCOMPARE(f->host.shownBox(), nullptr);
    f->host.log.clear();

    if (finished)
        view->onWizardHideFinished();
    else
        view->onWizardHideExited();
    MbNotify *notice = finished ? orvane->mbWizardFinished : orvane->mbWizardExit;
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(notice));
    QCOMPARE(f->host.log, QStringList{showOf(notice, false)});
    QCOMPARE(labelText(notice, "lblMbNotificationText"),
             finished ? QStringLiteral("locOrvaneWizardFinished") : QStringLiteral("locOrvaneWizardExit"));
    QVERIFY(!orvane->wizardActive);
    QVERIFY(!view->isActive());
    QVERIFY(!f->link()->isOpen());

    notice->acceptButton()->click();
    QCOMPARE(f->host.log.last(), finished ? QStringLiteral("close 0 0") : QStringLiteral("close 0 1"));
    QVERIFY(view->isActive());
    QVERIFY(f->link()->isOpen());
    QCOMPARE(view->currentCategory(), finished ? wizardCategory : view->firstCategory);
    QCOMPARE(orvane->removedShown, !finished);
}

// A wizard on a page whose device went away would write nothing and still
// end with "successfully set up": the preparation ends with the device, and
// the removed box, not hidden behind the preparation's, says so.
void TestOrvaneWizard::devicePulledDuringThePreparation()
{
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    QSignalSpy changes(view, &IView::onWizardChange);
    emit view->onWizardShowRaised();
    QSignalSpy removed(orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved));
    f->sim.unplug();
    QVERIFY(removed.wait(WaitMs));
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved));
    QCOMPARE(labelText(orvane->mbDeviceRemoved, "lblDeviceRemovedText"),
             QStringLiteral("locOrvaneRemovedMsg\nlocOrvaneWizardExit"));
    QVERIFY(!orvane->wizardPrepareShown);
    QVERIFY(!prepareTimer()->isActive());

    // Read, the box goes; no wizard starts later.
    orvane->mbDeviceRemoved->acceptButton()->click();
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(view->isActive());
    orvane->doWizardShow();
    QCOMPARE(f->host.top(), static_cast<QWidget *>(view));
    QVERIFY(!view->isWizardActive());
    QVERIFY(changes.isEmpty());
    QVERIFY(!orvane->wizardActive);
}

// The last step's writes are still queued behind reads on their way when the
// wizard ends: they go out all the same, whether the box at its end takes the
// page away at once (left early) or waits for their answers (finished) while
// the user picks another category.
void TestOrvaneWizard::endBoxSendsQueuedWrites_data()
{
    QTest::addColumn<bool>("scan");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("command");
    QTest::newRow("inverter scan ends the wizard") << true << true << 0x2002;
    QTest::newRow("save, then finished") << false << true << 0x8101;
    QTest::newRow("save, then left early") << false << false << 0x8101;
}

void TestOrvaneWizard::endBoxSendsQueuedWrites()
{
    QFETCH(bool, scan);
    QFETCH(bool, finished);
    QFETCH(int, command);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    // The wizard's power-control reads come slowly; the network's are read
    // before them.
    DevSim::FaultTarget powerControl;
    powerControl.classByte = 0x10;
    powerControl.commandByte = 0x02;
    powerControl.operation = 1;
    f->sim.setFaultTarget(powerControl);
    f->sim.setLateReplyMs(400);
    f->sim.setFault(DevSim::LateReply, DevSim::Always);
    view->onWizardShow();
    QVERIFY(orvane->wizardActive);
    QVERIFY(SimulatedDevice::waitUntil([this] { return !f->frames(0x10, 0x02).isEmpty(); }, WaitMs));
    QVERIFY(!view->findInput(QStringLiteral("LanIPAddr"))->value().toString().isEmpty());

    if (scan) {
        WizInput *input = orvane->startScanInput;
        emit input->saveValue(input, true);
    } else {
        view->setInputValue(QStringLiteral("LanIPAddr"), QStringLiteral("192.168.001.123"));
        orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
        if (finished)
            view->onWizardHideFinished();
        else
            view->onWizardHideExited();
    }
    QVERIFY(!orvane->wizardActive);
    if (finished) {
        QCOMPARE(f->host.shownBox(), nullptr);
        view->doSelect(QStringLiteral("Home"));
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbWizardFinished), WaitMs);
    } else {
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbWizardExit));
    }

    const auto written = [this, command] {
        int count = 0;
        for (const QByteArray &frame : f->frames(quint8(command >> 8), quint8(command & 0xFF)))
            count += quint8(frame.at(3)) == 2 ? 1 : 0;
        return count;
    };
    QVERIFY(SimulatedDevice::waitUntil([&written] { return written() == 1; }, WaitMs));
    if (!scan)
        QCOMPARE(f->sim.device().state.settings.value(0x8101).mid(1, 4), QByteArray::fromHex("C0A8017B"));
}

void TestOrvaneWizard::revisionNoticeOncePerConnection()
{
    Orvane *orvane = f->orvane;
    QVERIFY(f->connect(OldFirmware));
    CategoryView *view = orvane->view;
    Category *home = view->firstCategory;
    const QString notice = showOf(orvane->mbInvalidRevision, false);

    // Not while the page is hidden; the flag stays clear for later.
    QWidget about;
    f->host.navigateTo(&about);
    orvane->slot_InvalidRevision();
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(!orvane->invalidRevisionShown);
    // Back on the page, Home is read: two of its rows need a newer firmware,
    // and one notice comes.
    f->host.closeMessagebox(false, true);
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbInvalidRevision));
    QCOMPARE(labelText(orvane->mbInvalidRevision, "lblMbNotificationText"), QStringLiteral("locInvalidRevision"));
    QVERIFY(orvane->invalidRevisionShown);
    orvane->mbInvalidRevision->acceptButton()->click();
    QCOMPARE(f->host.log.last(), QStringLiteral("close 0 1"));
    QVERIFY(view->isActive());
    QVERIFY(SimulatedDevice::waitUntil([this] { return f->link()->isOpen(); }, WaitMs));
    view->doSelect(QStringLiteral("PowerControl"));
    orvane->loadCategory(home);
    QCOMPARE(f->host.log.count(notice), 1);
    QCOMPARE(f->host.shownBox(), nullptr);

    // The device pulled and plugged in again: one more.
    QVERIFY(f->drainLink());
    f->sim.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    QVERIFY(!orvane->invalidRevisionShown);
    orvane->mbDeviceRemoved->acceptButton()->click();
    QVERIFY(f->sim.plugIn(f->path));
    QVERIFY(SimulatedDevice::waitUntil([] { return deviceRevision != 0; }, WaitMs));
    orvane->loadCategory(home);
    QCOMPARE(f->host.log.count(notice), 2);
}

void TestOrvaneWizard::questionsAskSilentlyAndDeclineSendsNothing_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("text");
    QTest::newRow("factory reset") << 0 << "locFactoryResetMsg";
    QTest::newRow("inverter 1") << 1 << "locInverter1DeleteMsg";
    QTest::newRow("inverter 2") << 2 << "locInverter2DeleteMsg";
    QTest::newRow("inverter 3") << 3 << "locInverter3DeleteMsg";
}

void TestOrvaneWizard::questionsAskSilentlyAndDeclineSendsNothing()
{
    QFETCH(int, which);
    QFETCH(QString, text);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    view->setInputValue(QStringLiteral("PowerControlLock3"), false);
    view->setInputValue(QStringLiteral("PowerControlLock1"), false);
    view->setInputValue(QStringLiteral("ScanProgress"), 101);
    MbDeviceDiscovered *boxes[] = {orvane->mbFactoryReset, orvane->mbDeleteInverter1, orvane->mbDeleteInverter2,
                                   orvane->mbDeleteInverter3};
    MbDeviceDiscovered *question = boxes[which];
    QPushButton *button = which == 0
        ? view->findInput(QStringLiteral("FactoryReset"))->findChild<QPushButton *>()
        : static_cast<WizInputTripleReadOnly *>(view->findInput(QStringLiteral("InverterDelete")))->button(quint8(which));
    QVERIFY(button && button->isEnabled());

    Category *shown = view->currentCategory();
    f->host.log.clear();

    button->click();
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(question));
    QCOMPARE(f->host.log, QStringList{showOf(question, true)});
    QCOMPARE(labelText(question, "lblDeviceDiscoveredText"), text);
    QVERIFY(view->isActive());

    question->declineButton()->click();
    QCOMPARE(f->host.log.last(), QStringLiteral("close 1 1"));
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(view->isActive());
    QCOMPARE(view->currentCategory(), shown);
    QVERIFY(f->drainLink());
    QCOMPARE(f->writeCount(), 0);

    // With the page hidden nothing is asked.
    QWidget about;
    f->host.navigateTo(&about);
    button->click();
    QCOMPARE(f->host.shownBox(), nullptr);

    // Cancel of the warning before an update closes silently, keeping the
    // page's category.
    f->host.log.clear();
    orvane->messageboxPreUpdateCancelClicked();
    QCOMPARE(f->host.log, QStringList{QStringLiteral("close 1 0")});
}

bool TestOrvaneWizard::startWizard()
{
    emit f->orvane->view->onWizardShowRaised();
    if (!prepareTimer())
        return false;
    prepareTimer()->setInterval(10);
    // The page's own load of its first category, then the wizard's reads.
    return SimulatedDevice::waitUntil([this] { return f->orvane->wizardActive; }, WaitMs) && f->drainLink();
}

bool TestOrvaneWizard::wizardAtItsEnd()
{
    if (!f->connect())
        return false;
    f->orvane->view->onWizardShow();
    DevSim::FaultTarget startScan;
    if (!DevSim::faultTargetFromText(QStringLiteral("20:02:write"), &startScan))
        return false;
    f->sim.setFaultTarget(startScan);
    return f->drainLink();
}

// Goes through the wizard as the user does: the right arrow on a step, Save
// on a button box, the button of the search step; what a step sends is
// answered before the next one. The step that ends the wizard is not waited
// for. Gives the keys of the steps met; a step that lets no one on ends the
// list with "stuck".
QStringList TestOrvaneWizard::walkWizard(const QString &saveAgain)
{
    bool savedOnce = false;
    CategoryView *view = f->orvane->view;
    QStringList steps;
    while (view->isWizardActive()) {
        WizInput *step = view->currentWizardStep();
        steps << step->key();
        queueEmptyNotice()->stop();
        if (auto *box = dynamic_cast<WizInputButtonbox *>(step)) {
            box->saveButton()->click();
        } else if (step == f->orvane->startScanInput) {
            step->findChild<QPushButton *>()->click();
        } else {
            view->onlblWizRightclicked();
            if (view->isWizardActive() && view->currentWizardStep() == step)
                return steps << QStringLiteral("stuck");
            continue;
        }
        if (view->isWizardActive() && !f->drainLink())
            return steps << QStringLiteral("no answer");
        // Back to the step just saved, as a user who saves it once more.
        if (step->key() == saveAgain && !savedOnce) {
            savedOnce = true;
            view->onlblWizLeftclicked();
        }
    }
    return steps;
}

// The notice at the wizard's end: success only when every transfer of the
// wizard was acknowledged and every step it would offer was offered; else
// what was not set, which no later status text can overwrite.
void TestOrvaneWizard::endNoticeTellsWhatWasNotSet_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("notice");

    const QString lan = QStringLiteral("Obtain network settings automatically (DHCP), IP address, Subnet mask, "
                                       "Gateway, Primary DNS server, Secondary DNS server");
    QTest::newRow("LAN write refused")
        << int(DevSim::ErrorAAA) << "81:01:write" << 0 << 8
        << QStringLiteral("The device did not accept these settings: %1. They are read again from the device.").arg(lan);
    // Later than the link waits, earlier than it waits for the next reply,
    // which comes behind it: that one (NETWORK_STATES, shown only) fails too.
    QTest::newRow("LAN read late")
        << int(DevSim::LateReply) << "81:01:read" << 3000 << 8
        << QStringLiteral("These settings could not be read from the device and were therefore not transferred: %1.")
               .arg(lan);
    QTest::newRow("POWERCONTROL unanswered")
        << int(DevSim::NoReply) << "10:02:read" << 0 << 8
        << "These settings could not be read from the device and were therefore not transferred: Ripple control "
           "receiver settings.";
    // No search step: the wizard ends with the power-control save.
    QTest::newRow("SCANP unanswered")
        << int(DevSim::NoReply) << "20:05:read" << 0 << 7
        << "The wizard could not offer this step, as the device did not report all the values it depends on: "
           "Search inverter.";
    // The search start is the wizard's last transfer; the notice waits for its answer.
    QTest::newRow("search start refused")
        << int(DevSim::ErrorAAA) << "20:02:write" << 0 << 8
        << "The device did not carry out this step: Search inverter.";
    QTest::newRow("every transfer acknowledged")
        << int(DevSim::NoFault) << "any" << 0 << 8 << "The installation wizard has been successfully set up.";
}

void TestOrvaneWizard::endNoticeTellsWhatWasNotSet()
{
    QFETCH(int, fault);
    QFETCH(QString, target);
    QFETCH(int, lateMs);
    QFETCH(int, steps);
    QFETCH(QString, notice);
    QVERIFY(f->connect());
    // In English, as the user reads it.
    QVERIFY(f->useLanguage(QStringLiteral("en_GB")));
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    // The Device page seen first: its rows are all shown when the wizard starts.
    view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());

    DevSim::FaultTarget faultTarget;
    QVERIFY(DevSim::faultTargetFromText(target, &faultTarget));
    f->sim.setFaultTarget(faultTarget);
    if (lateMs > 0) {
        f->sim.setLateReplyMs(lateMs);
        static_cast<IoOrvanePcp *>(f->link())->setDefaultReplyTimeout(lateMs * 2 / 3);
    }
    f->sim.setFault(DevSim::Fault(fault), DevSim::Always);
    f->sim.clearFrameLog();

    QVERIFY(startWizard());
    f->host.log.clear();
    const QStringList walked = walkWizard();
    QCOMPARE(walked.size(), steps);
    QVERIFY(!view->isWizardActive());
    Category *ended = view->currentCategory();
    QTRY_VERIFY_WITH_TIMEOUT(f->host.shownBox() == orvane->mbWizardFinished && queueEmptyNotice()->isActive(),
                             WaitMs);
    QCOMPARE(labelText(orvane->mbWizardFinished, "lblMbNotificationText"), notice);
    // No other box, not even a settings-sent one tried while it is up.
    QCOMPARE(f->host.log, QStringList{showOf(orvane->mbWizardFinished, false)});

    // OK brings the page back on the category the wizard ended in.
    orvane->mbWizardFinished->acceptButton()->click();
    QVERIFY(view->isActive());
    QCOMPARE(view->currentCategory(), ended);
    QVERIFY(f->drainLink());
    if (fault != DevSim::NoFault)
        return;
    QStringList frames;
    for (const QByteArray &frame : f->sim.frameLog())
        frames << QString::fromLatin1(frame.toHex());
    QCOMPARE(frames, HappyPathFrames);
}

// A step the device refused and the user then saved again with success is
// set: the end does not name it.
void TestOrvaneWizard::stepSavedAgainCountsAsSet()
{
    QVERIFY(f->connect());
    QVERIFY(f->useLanguage(QStringLiteral("en_GB")));
    Orvane *orvane = f->orvane;
    orvane->view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    DevSim::FaultTarget lanWrite;
    QVERIFY(DevSim::faultTargetFromText(QStringLiteral("81:01:write"), &lanWrite));
    f->sim.setFaultTarget(lanWrite);
    f->sim.setFault(DevSim::ErrorAAA, 1);

    QVERIFY(startWizard());
    const QStringList walked = walkWizard(QStringLiteral("SaveNetwork"));
    QCOMPARE(walked.count(QStringLiteral("SaveNetwork")), 2);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbWizardFinished), WaitMs);
    QCOMPARE(labelText(orvane->mbWizardFinished, "lblMbNotificationText"),
             QStringLiteral("The installation wizard has been successfully set up."));
}

// The device pulled while the wizard's end waits for the answer to its search
// start: the removed box tells it, and nothing of that wizard is left waiting
// to take the place of a later save's notice.
void TestOrvaneWizard::deviceGoneWhileTheEndWaits()
{
    QVERIFY(wizardAtItsEnd());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    f->sim.setFault(DevSim::NoReply, DevSim::Always);
    WizInput *search = orvane->startScanInput;
    QVERIFY(search->state & WizInput::WizardEnabled);
    emit search->saveValue(search, true);
    QVERIFY(!view->isWizardActive());
    QCOMPARE(f->host.shownBox(), nullptr);

    f->sim.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDeviceRemoved), WaitMs);
    orvane->mbDeviceRemoved->acceptButton()->click();
    QVERIFY(f->sim.plugIn(f->path));
    QVERIFY(SimulatedDevice::waitUntil([] { return deviceRevision != 0; }, WaitMs));

    view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    orvane->saveCategory(view->findCategory(QStringLiteral("Device")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QCOMPARE(labelText(orvane->mbDataSend, "lblMbNotificationText"), QStringLiteral("locOrvaneDataSend"));
    QCOMPARE(labelText(orvane->mbWizardFinished, "lblMbNotificationText"), QString());
}

void TestOrvaneWizard::endOutlivesAnotherNotice_data()
{
    // Whether the search start is answered, late, after the other notice
    // was closed, or left unanswered while it is up.
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("endNotice");
    QTest::newRow("answered after the notice") << true << "locOrvaneWizardFinished";
    QTest::newRow("unanswered while the notice is up") << false << "locWizardStepNotConfirmed ";
}

// While the wizard's end waits for the search start's answer, another notice
// (an import's) comes and goes: the search start is not dropped with the
// page's queue, the end notice comes once the search start has ended, and
// a later save is told as a save again.
void TestOrvaneWizard::endOutlivesAnotherNotice()
{
    QFETCH(bool, answered);
    QFETCH(QString, endNotice);
    QVERIFY(wizardAtItsEnd());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    // Answered long after it was sent, or not at all.
    answerNextLate(answered, 2000);
    f->backupFile = f->dir.filePath(QStringLiteral("unusable.bak"));
    QFile unusable(f->backupFile);
    QVERIFY(unusable.open(QIODevice::WriteOnly));
    unusable.write("<root>\n    <NETWORK_LAN>\n        <LanDHCP value=\"maybe\"/>\n    </NETWORK_LAN>\n</root>\n");
    unusable.close();

    WizInput *search = orvane->startScanInput;
    QVERIFY(search->state & WizInput::WizardEnabled);
    emit search->saveValue(search, true);
    QVERIFY(!view->isWizardActive());
    QVERIFY(SimulatedDevice::waitUntil([&] { return !f->frames(0x20, 0x02).isEmpty(); }, WaitMs));
    orvane->loadBackup(nullptr, QVariant());
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend));
    QCOMPARE(labelText(orvane->mbDataSend, "lblMbNotificationText"), QStringLiteral("locBackupImportInvalid"));
    if (!answered) {
        auto *link = static_cast<IoOrvanePcp *>(f->link());
        QVERIFY(SimulatedDevice::waitUntil([&] { return link->isIdle(); }, WaitMs));
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend));
    }
    orvane->mbDataSend->acceptButton()->click();

    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbWizardFinished), WaitMs);
    QVERIFY2(labelText(orvane->mbWizardFinished, "lblMbNotificationText").startsWith(endNotice),
             qPrintable(labelText(orvane->mbWizardFinished, "lblMbNotificationText")));
    QCOMPARE(f->frames(0x20, 0x02).size(), 1);
    orvane->mbWizardFinished->acceptButton()->click();
    QVERIFY(view->isActive());
    f->sim.setFault(DevSim::NoFault);
    f->link()->setReplyTimeout(-1);

    view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    orvane->saveCategory(view->findCategory(QStringLiteral("Device")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QCOMPARE(labelText(orvane->mbDataSend, "lblMbNotificationText"), QStringLiteral("locOrvaneDataSend"));
}

// The boxes a user may have up when a flow's outcome falls due.
enum class OtherBox { DeleteInverter, FactoryReset, PreUpdate, InvalidRevision, AlreadyConnected };

void TestOrvaneWizard::noticeComesOnceAnyBoxIsClosed_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("notice");

    const QString finished = QStringLiteral("locOrvaneWizardFinished");
    const QString notConfirmed = QStringLiteral("locWizardStepNotConfirmed ");
    // The questions leave the page connected: the write is answered, or
    // times out, under them. The notices take the page and its link away:
    // the write times out.
    QTest::newRow("wizard, delete question, answered") << true << int(OtherBox::DeleteInverter) << true << finished;
    QTest::newRow("wizard, delete question, unanswered")
        << true << int(OtherBox::DeleteInverter) << false << notConfirmed;
    QTest::newRow("wizard, factory reset, answered") << true << int(OtherBox::FactoryReset) << true << finished;
    QTest::newRow("wizard, factory reset, unanswered")
        << true << int(OtherBox::FactoryReset) << false << notConfirmed;
    QTest::newRow("wizard, pre-update, answered") << true << int(OtherBox::PreUpdate) << true << finished;
    QTest::newRow("wizard, pre-update, unanswered") << true << int(OtherBox::PreUpdate) << false << notConfirmed;
    QTest::newRow("wizard, invalid revision") << true << int(OtherBox::InvalidRevision) << false << notConfirmed;
    QTest::newRow("wizard, already connected") << true << int(OtherBox::AlreadyConnected) << false << notConfirmed;
    // A save's notice shares the way.
    QTest::newRow("save, factory reset, answered")
        << false << int(OtherBox::FactoryReset) << true << QStringLiteral("locOrvaneDataSend");
    QTest::newRow("save, delete question, unanswered")
        << false << int(OtherBox::DeleteInverter) << false << QStringLiteral("locSettingsNotConfirmed ");
}

// A flow's outcome that falls due while another box is up comes once that
// box is closed, whichever box it is; nothing of the flow is left waiting to
// take the place of a later save's notice.
void TestOrvaneWizard::noticeComesOnceAnyBoxIsClosed()
{
    QFETCH(bool, wizard);
    QFETCH(int, box);
    QFETCH(bool, answered);
    QFETCH(QString, notice);
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    if (wizard) {
        QVERIFY(wizardAtItsEnd());
    } else {
        QVERIFY(f->connect());
        view->doSelect(QStringLiteral("Device"));
        QVERIFY(f->drainLink());
        DevSim::FaultTarget beeperWrite;
        QVERIFY(DevSim::faultTargetFromText(QStringLiteral("40:07:write"), &beeperWrite));
        f->sim.setFaultTarget(beeperWrite);
    }
    // The delete question needs the search's progress; the others ask at once.
    view->setInputValue(QStringLiteral("PowerControlLock1"), false);
    view->setInputValue(QStringLiteral("ScanProgress"), 101);
    // Answered while the box is up, or not at all.
    answerNextLate(answered, 500);

    if (wizard) {
        WizInput *search = orvane->startScanInput;
        QVERIFY(search->state & WizInput::WizardEnabled);
        emit search->saveValue(search, true);
        QVERIFY(!view->isWizardActive());
    } else {
        orvane->saveCategory(view->findCategory(QStringLiteral("Device")));
    }
    QCOMPARE(f->host.shownBox(), nullptr);

    QPushButton *close = nullptr;
    QWidget *shown = nullptr;
    switch (OtherBox(box)) {
    case OtherBox::DeleteInverter:
        orvane->deleteInverter1ClickedStep1();
        shown = orvane->mbDeleteInverter1;
        close = orvane->mbDeleteInverter1->declineButton();
        break;
    case OtherBox::FactoryReset:
        orvane->factoryResetStep1(nullptr, QVariant());
        shown = orvane->mbFactoryReset;
        close = orvane->mbFactoryReset->declineButton();
        break;
    case OtherBox::PreUpdate:
        orvane->doUpdate(nullptr, QVariant());
        shown = orvane->mbPreUpdate;
        close = orvane->mbPreUpdate->declineButton();
        break;
    case OtherBox::InvalidRevision:
        orvane->slot_InvalidRevision();
        shown = orvane->mbInvalidRevision;
        close = orvane->mbInvalidRevision->acceptButton();
        break;
    case OtherBox::AlreadyConnected:
        orvane->orvaneFailed();
        shown = orvane->mbAlreadyConnected;
        close = orvane->mbAlreadyConnected->acceptButton();
        break;
    }
    QCOMPARE(f->host.shownBox(), shown);

    // The write has ended under the box, which stays.
    auto *link = static_cast<IoOrvanePcp *>(f->link());
    QVERIFY(SimulatedDevice::waitUntil(
        [&] { return f->writeCount() == 1 && link->isIdle() && !f->sim.hasPendingOutput(); }, WaitMs));
    QCOMPARE(f->host.shownBox(), shown);

    close->click();
    MbNotify *end = wizard ? orvane->mbWizardFinished : orvane->mbDataSend;
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(end), WaitMs);
    QVERIFY2(labelText(end, "lblMbNotificationText").startsWith(notice),
             qPrintable(labelText(end, "lblMbNotificationText")));
    end->acceptButton()->click();
    f->sim.setFault(DevSim::NoFault);
    f->link()->setReplyTimeout(-1);

    // A later save is told as a save.
    if (!view->isActive())
        f->host.navigateTo(view);
    QVERIFY(SimulatedDevice::waitUntil([&] { return link->isOpen() && deviceRevision != 0; }, WaitMs));
    view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    orvane->saveCategory(view->findCategory(QStringLiteral("Device")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QCOMPARE(labelText(orvane->mbDataSend, "lblMbNotificationText"), QStringLiteral("locOrvaneDataSend"));
}

// A row that a reply reveals while the wizard runs is read: the type table
// version of a device that can update it, when the wizard starts before the
// Device page was ever opened.
void TestOrvaneWizard::rowsRevealedDuringTheWizardAreRead()
{
    QVERIFY(f->connect());
    CategoryView *view = f->orvane->view;
    WizInput *version = view->findInput(QStringLiteral("TTIVersion"));
    QVERIFY(!(version->state & WizInput::Shown));
    QVERIFY(startWizard());
    QVERIFY(version->state & WizInput::Shown);
    QVERIFY(!f->frames(0x40, 0x1B).isEmpty());
    auto *shown = rowEditor<QLabel>(*version);
    QVERIFY(shown);
    QCOMPARE(shown->toolTip().isEmpty() ? shown->text() : shown->toolTip(), f->sim.device().update.typeTableVersion);
}

QTEST_MAIN(TestOrvaneWizard)
#include "tst_orvanewizard.moc"
