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
#include "maintenancefixture.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"
#include "wizinput.h"
#include "wizinputbutton.h"
#include "wizinputtriplereadonly.h"

namespace {

constexpr int WaitMs = MaintenanceFixture::WaitMs;
const QString OldFirmware = QStringLiteral("2.10.000153");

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

private:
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
    Category *wizardCategory = view->currentCategory();
    QVERIFY(wizardCategory != view->firstCategory);
    orvane->removedShown = true;

    // Saves during the wizard tell nothing.
    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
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
// end with "successfully set up": the page comes back without it.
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
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane->mbProgress));

    prepareTimer()->setInterval(10);
    QTRY_VERIFY_WITH_TIMEOUT(!orvane->wizardPrepareShown, WaitMs);
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY(view->isActive());
    QVERIFY(!view->isWizardActive());
    QVERIFY(changes.isEmpty());
    QVERIFY(!orvane->wizardActive);
}

// The box at the wizard's end takes the page away while the last step's
// writes are still queued behind reads on their way: they go out all the same.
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
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(finished ? orvane->mbWizardFinished : orvane->mbWizardExit));
    QVERIFY(!orvane->wizardActive);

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

QTEST_MAIN(TestOrvaneWizard)
#include "tst_orvanewizard.moc"
