#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "devsim.h"
#include "iiodevice.h"
#include "ioorvanepcp.h"
#include "maintenancefixture.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "simulateddevice.h"
#include "wizinput.h"
#include "wizinputbutton.h"
#include "wizinputtriplereadonly.h"

namespace {

constexpr int WaitMs = MaintenanceFixture::WaitMs;
// A device of another firmware than the one the fixture connects first.
const QString OtherFirmware = QStringLiteral("1.00.001701");
constexpr int FirmwareHeader = 4608;

QString boxText(QWidget *box)
{
    for (const char *name : {"lblMbNotificationText", "lblDeviceRemovedText", "lblDeviceDiscoveredText"}) {
        if (auto *label = box->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
    }
    return QString();
}

QString showOf(QWidget *box)
{
    return QStringLiteral("show %1 ").arg(box->objectName());
}

} // namespace

// What is asked or told about a device goes with that device: a question
// about it, a notice that waited for it, a flow cut by its removal. And a
// notice that waits never takes the place of a flow's own box.
class TestOrvaneDeviceGone : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void questionGoesWithItsDevice_data();
    void questionGoesWithItsDevice();
    void searchEndsOnceTheDeviceSaysSo_data();
    void searchEndsOnceTheDeviceSaysSo();
    void searchCutByAPullIsNoSuccess_data();
    void searchCutByAPullIsNoSuccess();
    void wizardCutMidwayByAPull();
    void waitingNoticeGoesWithItsDevice_data();
    void waitingNoticeGoesWithItsDevice();
    void waitingNoticeLeavesAFlowItsBox_data();
    void waitingNoticeLeavesAFlowItsBox();
    void noticeBehindAForeignBox();
    void staleAnswerDoesNothing_data();
    void staleAnswerDoesNothing();

private:
    Orvane *orvane() const { return f->orvane; }
    CategoryView *view() const { return f->orvane->view; }
    IoOrvanePcp *pcpLink() const { return static_cast<IoOrvanePcp *>(f->link()); }
    QPushButton *button(const char *key) const
    {
        return view()->findInput(QLatin1String(key))->findChild<QPushButton *>();
    }
    // Opens one of the questions as the user does; 0 factory reset, 1 to 3
    // an inverter's removal, 4 the warning before an update.
    MbDeviceDiscovered *ask(int which);
    // The device pulled: the removed box comes.
    bool pull();
    // The device plugged in again, with another firmware; once it is
    // connected, nothing is up on the page.
    bool plugAgain(bool boxStays = false);
    // The simulator misbehaves on the requests of one command ("40:07:write").
    bool aimFault(const QString &target, DevSim::Fault fault, int count = DevSim::Always)
    {
        DevSim::FaultTarget aim;
        if (!DevSim::faultTargetFromText(target, &aim))
            return false;
        f->sim.setFaultTarget(aim);
        f->sim.setFault(fault, count);
        return true;
    }
    // A save of the Device page whose write the device leaves unanswered.
    void saveLeftUnanswered();
    // The request aimed at has ended under whatever box is up.
    bool flowEnded(int writes);
    // The wizard at its last step, the search start, which is pressed then.
    bool wizardAtTheSearch();
    bool pressSearch();
    bool searchStarted() { return wizardAtTheSearch() && pressSearch(); }
    QString firmwareImage(int blocks);

    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneDeviceGone::init()
{
    f = std::make_unique<MaintenanceFixture>();
}

void TestOrvaneDeviceGone::cleanup()
{
    f.reset();
}

MbDeviceDiscovered *TestOrvaneDeviceGone::ask(int which)
{
    view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
    view()->setInputValue(QStringLiteral("PowerControlLock1"), false);
    view()->setInputValue(QStringLiteral("ScanProgress"), 101);
    switch (which) {
    case 0:
        button("FactoryReset")->click();
        return orvane()->mbFactoryReset;
    case 4:
        button("Update")->click();
        return orvane()->mbPreUpdate;
    default:
        static_cast<WizInputTripleReadOnly *>(view()->findInput(QStringLiteral("InverterDelete")))
            ->button(quint8(which))
            ->click();
        return which == 1 ? orvane()->mbDeleteInverter1
                          : which == 2 ? orvane()->mbDeleteInverter2 : orvane()->mbDeleteInverter3;
    }
}

bool TestOrvaneDeviceGone::pull()
{
    f->sim.unplug();
    return SimulatedDevice::waitUntil([this] { return f->host.shownBox() == orvane()->mbDeviceRemoved; }, WaitMs);
}

bool TestOrvaneDeviceGone::plugAgain(bool boxStays)
{
    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    f->sim.device().state.version = OtherFirmware;
    f->sim.clearFrameLog();
    QSignalSpy announced(orvane()->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    if (!f->sim.plugIn(f->path))
        return false;
    // A box that names what the pull cut stays until it is read.
    if (boxStays) {
        if (!SimulatedDevice::waitUntil([&announced] { return !announced.isEmpty(); }, WaitMs)
            || f->host.shownBox() != orvane()->mbDeviceRemoved)
            return false;
        orvane()->mbDeviceRemoved->acceptButton()->click();
    }
    return SimulatedDevice::waitUntil([] { return deviceRevision != 0; }, WaitMs) && f->host.shownBox() == nullptr
           && view()->isActive() && f->drainLink();
}

void TestOrvaneDeviceGone::saveLeftUnanswered()
{
    view()->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    QVERIFY(aimFault(QStringLiteral("40:07:write"), DevSim::NoReply, 1));
    f->sim.clearFrameLog();
    orvane()->saveCategory(view()->findCategory(QStringLiteral("Device")));
    QCOMPARE(f->host.shownBox(), nullptr);
}

bool TestOrvaneDeviceGone::flowEnded(int writes)
{
    return SimulatedDevice::waitUntil(
        [&] { return f->writeCount() == writes && pcpLink()->isIdle() && !f->sim.hasPendingOutput(); }, WaitMs);
}

bool TestOrvaneDeviceGone::wizardAtTheSearch()
{
    if (!f->connect())
        return false;
    view()->onWizardShow();
    return f->drainLink();
}

bool TestOrvaneDeviceGone::pressSearch()
{
    WizInput *search = orvane()->startScanInput;
    if (!(search->state & WizInput::WizardEnabled))
        return false;
    f->sim.clearFrameLog();
    f->host.log.clear();
    emit search->saveValue(search, true);
    return !view()->isWizardActive();
}

QString TestOrvaneDeviceGone::firmwareImage(int blocks)
{
    const QString image = f->dir.filePath(QStringLiteral("image.fwi"));
    QFile out(image);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(QByteArray(FirmwareHeader, 'H') + QByteArray(blocks * 128, char(0x5C)));
    return image;
}

void TestOrvaneDeviceGone::questionGoesWithItsDevice_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("factory reset") << 0;
    QTest::newRow("inverter 1 removal") << 1;
    QTest::newRow("inverter 2 removal") << 2;
    QTest::newRow("inverter 3 removal") << 3;
    QTest::newRow("update warning") << 4;
}

// A question up when its device is pulled goes with it, and the removed box
// comes in its place. The next device is connected as usual, and the old
// question's OK, should it still come, reaches no device.
void TestOrvaneDeviceGone::questionGoesWithItsDevice()
{
    QFETCH(int, which);
    QVERIFY(f->connect());
    int filesAsked = 0;
    const QString image = firmwareImage(12);
    orvane()->chooseUpdateFile = [&](QWidget *, const QString &, const QString &) {
        ++filesAsked;
        return image;
    };
    MbDeviceDiscovered *question = ask(which);
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(question));

    QVERIFY(pull());
    QVERIFY(!question->parentWidget());
    QCOMPARE(boxText(orvane()->mbDeviceRemoved), QStringLiteral("locOrvaneRemovedMsg"));
    QVERIFY(plugAgain());

    question->acceptButton()->click();
    QCoreApplication::processEvents();
    QVERIFY(f->drainLink());
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(f->frames(0x40, 0x11).isEmpty());
    QCOMPARE(filesAsked, 0);
    QCOMPARE(f->host.shownBox(), nullptr);
    QCOMPARE(f->host.top(), static_cast<QWidget *>(view()));
    QVERIFY(f->link()->isOpen());
}

void TestOrvaneDeviceGone::searchEndsOnceTheDeviceSaysSo_data()
{
    QTest::addColumn<bool>("progressAnswered");
    QTest::addColumn<QString>("notice");
    QTest::newRow("search finished") << true << "locOrvaneWizardFinished";
    QTest::newRow("progress never answered") << false << "locWizardStepNotConfirmed ";
}

// The wizard's last step starts the inverter search: the wizard is told as
// set up once the device reports the search finished, not when it took the
// start; a device that stops answering leaves the step not confirmed.
void TestOrvaneDeviceGone::searchEndsOnceTheDeviceSaysSo()
{
    QFETCH(bool, progressAnswered);
    QFETCH(QString, notice);
    QVERIFY(wizardAtTheSearch());
    // Unanswered from the search start on, not during the wizard's reads.
    if (!progressAnswered)
        QVERIFY(aimFault(QStringLiteral("20:05:read"), DevSim::NoReply));
    QVERIFY(pressSearch());
    QVERIFY(SimulatedDevice::waitUntil([&] { return !f->frames(0x20, 0x05).isEmpty(); }, WaitMs));
    QCOMPARE(f->host.shownBox(), nullptr);

    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbWizardFinished), WaitMs);
    QVERIFY2(boxText(orvane()->mbWizardFinished).startsWith(notice), qPrintable(boxText(orvane()->mbWizardFinished)));
    const QList<QByteArray> reads = f->frames(0x20, 0x05);
    if (progressAnswered) {
        // The simulator's search takes five reads to reach 101.
        QCOMPARE(f->sim.device().inverters.searchProgress, 101);
        QVERIFY2(reads.size() >= 6, qPrintable(QString::number(reads.size())));
    } else {
        QCOMPARE(reads.size(), 3);
    }
    QCOMPARE(f->frames(0x20, 0x02).size(), 1);
}

void TestOrvaneDeviceGone::searchCutByAPullIsNoSuccess_data()
{
    // The frame whose arrival pulls the device, and which of them.
    QTest::addColumn<QString>("pullOn");
    QTest::addColumn<int>("nth");
    QTest::newRow("instead of the start's answer") << "20:02:write" << 1;
    QTest::newRow("at the first progress read") << "20:05:read" << 1;
    QTest::newRow("mid-search") << "20:05:read" << 3;
}

// The device goes while the search that the wizard's last step started
// runs: the wizard ends as cut short, never as set up, and the removed box
// says that the search was not finished.
void TestOrvaneDeviceGone::searchCutByAPullIsNoSuccess()
{
    QFETCH(QString, pullOn);
    QFETCH(int, nth);
    DevSim::FaultTarget aim;
    QVERIFY(DevSim::faultTargetFromText(pullOn, &aim));
    QVERIFY(wizardAtTheSearch());
    int seen = 0;
    QObject::connect(&f->sim, &DevSim::frameReceived, &f->sim, [&](const QByteArray &frame) {
        if (aim.matches(frame) && ++seen == nth) {
            f->sim.setFaultTarget(aim);
            f->sim.setFault(DevSim::Unplug, 1);
        }
    });
    QVERIFY(pressSearch());

    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved), WaitMs);
    QCOMPARE(seen, nth);
    QCOMPARE(boxText(orvane()->mbDeviceRemoved), QStringLiteral("locOrvaneRemovedMsg\nlocRemovedSearchCut"));
    QVERIFY(plugAgain(true));
    QVERIFY(!f->host.log.join(QLatin1Char('\n')).contains(showOf(orvane()->mbWizardFinished)));
    QCOMPARE(f->writeCount(), 0);
    QCOMPARE(boxText(orvane()->mbWizardFinished), QString());
}

// The device goes halfway through the wizard: the wizard ends, cut short,
// and the removed box says so; no notice of its own follows, and the page
// comes back on the next device out of the wizard.
void TestOrvaneDeviceGone::wizardCutMidwayByAPull()
{
    QVERIFY(f->connect());
    view()->onWizardShow();
    QVERIFY(f->drainLink());
    QVERIFY(view()->isWizardActive());
    f->host.log.clear();

    QVERIFY(pull());
    QVERIFY(!view()->isWizardActive());
    QVERIFY(!orvane()->wizardActive);
    QCOMPARE(boxText(orvane()->mbDeviceRemoved), QStringLiteral("locOrvaneRemovedMsg\nlocOrvaneWizardExit"));
    QVERIFY(plugAgain(true));
    QVERIFY(!view()->isWizardActive());
    QVERIFY(!f->host.log.join(QLatin1Char('\n')).contains(showOf(orvane()->mbWizardExit)));
}

void TestOrvaneDeviceGone::waitingNoticeGoesWithItsDevice_data()
{
    QTest::addColumn<QString>("flow");
    QTest::newRow("save") << "save";
    QTest::newRow("wizard end") << "wizard";
    QTest::newRow("export") << "export";
    QTest::newRow("import") << "import";
}

// A flow's notice falls due while a question is up, and the device is
// pulled before the question is answered: the notice goes with the device.
// The next device's page is not taken away by it.
void TestOrvaneDeviceGone::waitingNoticeGoesWithItsDevice()
{
    QFETCH(QString, flow);
    MbNotify *notice = orvane()->mbDataSend;
    if (flow == QLatin1String("wizard")) {
        QVERIFY(searchStarted());
        notice = orvane()->mbWizardFinished;
        // The search runs under the question; its progress is read there.
        ask(0);
        QVERIFY(SimulatedDevice::waitUntil(
            [this] { return f->frames(0x20, 0x05).size() >= 6 && pcpLink()->isIdle(); }, WaitMs));
    } else {
        QVERIFY(f->connect());
        if (flow == QLatin1String("save")) {
            saveLeftUnanswered();
            ask(0);
            QVERIFY(flowEnded(1));
        } else {
            view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
            f->backupFile = f->dir.filePath(QStringLiteral("device.bak"));
            if (flow == QLatin1String("import")) {
                button("Export")->click();
                QVERIFY(f->drainLink());
            }
            f->sim.clearFrameLog();
            QVERIFY(aimFault(flow == QLatin1String("import") ? QStringLiteral("40:07:write")
                                                             : QStringLiteral("81:01:read"),
                             DevSim::NoReply, 1));
            button(flow == QLatin1String("import") ? "Import" : "Export")->click();
            ask(0);
            QVERIFY(SimulatedDevice::waitUntil(
                [this] { return pcpLink()->isIdle() && !f->sim.hasPendingOutput() && !f->sim.frameLog().isEmpty(); },
                WaitMs));
        }
    }
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbFactoryReset));
    f->host.log.clear();

    QVERIFY(pull());
    QVERIFY(plugAgain());
    QCoreApplication::processEvents();
    QCOMPARE(f->host.shownBox(), nullptr);
    QVERIFY2(!f->host.log.join(QLatin1Char('\n')).contains(showOf(notice)), qPrintable(f->host.log.join(' ')));
    QVERIFY(view()->isActive());
    QVERIFY(f->link()->isOpen());
    QCOMPARE(view()->lblStatusText->text(),
             QStringLiteral("locDeviceConnected %1").arg(orvane()->usbManager->friendlyName()));
}

void TestOrvaneDeviceGone::waitingNoticeLeavesAFlowItsBox_data()
{
    QTest::addColumn<QString>("flow");
    QTest::newRow("update confirmed") << "update";
    // The update ends before it has a box: the notice comes then.
    QTest::newRow("update confirmed, device not ready") << "not ready";
    QTest::newRow("update confirmed, no file chosen") << "no file";
    QTest::newRow("wizard prepared") << "wizard";
    // The notice falls due while the file dialog of an export is up.
    QTest::newRow("export's file dialog") << "export";
}

// A save's notice waits behind a box, and the answer to that box starts a
// flow with a box of its own: the flow gets its box, and the notice comes
// once the flow has ended. A file dialog holds the notice too: the page,
// and the link with it, stays with the flow that asked.
void TestOrvaneDeviceGone::waitingNoticeLeavesAFlowItsBox()
{
    QFETCH(QString, flow);
    QVERIFY(f->connect());
    saveLeftUnanswered();
    const QString image = flow == QLatin1String("no file") ? QString() : firmwareImage(12);
    orvane()->chooseUpdateFile = [&](QWidget *, const QString &, const QString &) { return image; };
    if (flow == QLatin1String("export")) {
        // The dialog runs the event loop while the user picks a file.
        f->backupFile = f->dir.filePath(QStringLiteral("device.bak"));
        f->orvane->backupFileDialog = [this](bool, QWidget *, const QString &, const QString &) {
            return flowEnded(1) && f->host.shownBox() == nullptr ? f->backupFile : QString();
        };
        view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
        f->host.log.clear();
        button("Export")->click();
        QVERIFY(f->drainLink());
        QVERIFY(QFile::exists(f->backupFile));
    } else if (flow == QLatin1String("wizard")) {
        emit view()->onWizardShowRaised();
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbProgress));
    } else {
        ask(4);
    }
    if (flow != QLatin1String("export")) {
        QVERIFY(flowEnded(1));
        f->host.log.clear();
    }
    if (flow == QLatin1String("not ready"))
        QVERIFY(aimFault(QStringLiteral("40:11:read"), DevSim::ErrorAAA, 1));

    if (flow == QLatin1String("not ready") || flow == QLatin1String("no file")) {
        orvane()->mbPreUpdate->acceptButton()->click();
        QVERIFY(f->drainLink());
        QVERIFY(!orvane()->updateData.busy);
    } else if (flow == QLatin1String("update")) {
        orvane()->mbPreUpdate->acceptButton()->click();
        QVERIFY(SimulatedDevice::waitUntil([this] { return orvane()->updateData.busy; }, WaitMs));
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbProgress));
        QPushButton *done = orvane()->mbProgress->ackButton();
        QVERIFY(SimulatedDevice::waitUntil([done] { return done->isEnabled(); }, WaitMs));
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbProgress));
        done->click();
        QVERIFY(SimulatedDevice::waitUntil([this] { return !orvane()->updateData.busy; }, WaitMs));
    } else if (flow == QLatin1String("wizard")) {
        orvane()->findChild<QTimer *>(QStringLiteral("wizardPrepareTimer"))->setInterval(10);
        QVERIFY(SimulatedDevice::waitUntil([this] { return orvane()->wizardActive; }, WaitMs));
        QVERIFY(f->drainLink());
        QCOMPARE(f->host.shownBox(), nullptr);
        QVERIFY(view()->isActive());
        QVERIFY(view()->isWizardActive());
        view()->onWizardHideExited();
    }
    QCOMPARE(f->frames(0x40, 0x0E).isEmpty(), flow != QLatin1String("update"));
    QVERIFY2(!f->host.log.mid(0, f->host.log.size() - 1).join(QLatin1Char('\n')).contains(showOf(orvane()->mbDataSend)),
             qPrintable(f->host.log.join(' ')));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QVERIFY2(boxText(orvane()->mbDataSend).startsWith(QLatin1String("locSettingsNotConfirmed ")),
             qPrintable(boxText(orvane()->mbDataSend)));
    orvane()->mbDataSend->acceptButton()->click();
    if (flow == QLatin1String("wizard")) {
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbWizardExit), WaitMs);
        orvane()->mbWizardExit->acceptButton()->click();
    }
    QCOMPARE(f->host.shownBox(), nullptr);
}

// A notice that falls due while a box that is not the plug-in's is up comes
// once that box is closed; the next save then tells its own outcome.
void TestOrvaneDeviceGone::noticeBehindAForeignBox()
{
    QVERIFY(f->connect());
    saveLeftUnanswered();
    QWidget foreign;
    foreign.setObjectName(QStringLiteral("foreign"));
    f->host.showMessagebox(&foreign, false);
    QVERIFY(flowEnded(1));
    QCOMPARE(f->host.shownBox(), &foreign);

    f->host.closeMessagebox(false, false);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QVERIFY(boxText(orvane()->mbDataSend).startsWith(QLatin1String("locSettingsNotConfirmed ")));
    orvane()->mbDataSend->acceptButton()->click();
    QVERIFY(SimulatedDevice::waitUntil([this] { return f->link()->isOpen() && deviceRevision != 0; }, WaitMs));

    view()->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    orvane()->saveCategory(view()->findCategory(QStringLiteral("Device")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane()->mbDataSend), QStringLiteral("locOrvaneDataSend"));
}

void TestOrvaneDeviceGone::staleAnswerDoesNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("removed box, after the reconnection") << "removed";
    QTest::newRow("device found, after its device went") << "found";
}

// A box's button pressed as the program takes the box away on its own
// answers nothing: the page under it stays.
void TestOrvaneDeviceGone::staleAnswerDoesNothing()
{
    QFETCH(QString, box);
    QPushButton *stale = nullptr;
    QWidget *page = nullptr;
    QWidget about;
    if (box == QLatin1String("removed")) {
        QVERIFY(f->connect());
        QVERIFY(pull());
        QVERIFY(plugAgain());
        stale = orvane()->mbDeviceRemoved->acceptButton();
        page = view();
    } else {
        // The page hidden: a device that comes is asked about.
        QVERIFY(f->sim.plugIn(f->path));
        orvane()->initStep2();
        shortenOrvaneTimers(orvane());
        f->host.navigateTo(&about);
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceDiscovered), WaitMs);
        f->sim.unplug();
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), nullptr, WaitMs);
        stale = orvane()->mbDeviceDiscovered->acceptButton();
        page = &about;
    }
    QCOMPARE(f->host.top(), page);
    const int pages = f->host.pages.size();
    stale->click();
    QCOMPARE(f->host.top(), page);
    QCOMPARE(f->host.pages.size(), pages);
    QCOMPARE(f->host.shownBox(), nullptr);
}

QTEST_MAIN(TestOrvaneDeviceGone)
#include "tst_orvanedevicegone.moc"
