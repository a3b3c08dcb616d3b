#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "devsim.h"
#include "devsimstate.h"
#include "icommand.h"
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
// A firmware older than some rows of the page need.
const QString OlderFirmware = QStringLiteral("2.10.000153");
const QString RemovedText = QStringLiteral("locOrvaneRemovedMsg");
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

// The program's own file dialog, while it is up.
QFileDialog *fileDialogUp()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Rows of the four flows that ask for a file, each with the bool column
// true and false; a row without a suffix is named by its flow alone.
void addFileFlowRows(const char *column, const char *whenTrue, const char *whenFalse)
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<bool>(column);
    for (const char *flow : {"export", "import", "firmware", "type table"}) {
        for (bool value : {false, true}) {
            const char *suffix = value ? whenTrue : whenFalse;
            const QString name = suffix ? QStringLiteral("%1, %2").arg(QLatin1String(flow), QLatin1String(suffix))
                                        : QString::fromLatin1(flow);
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(flow) << value;
        }
    }
}

// Acts on each file dialog of the program as it comes up, from within the
// dialog's own event loop, as the user does.
class DialogWatch
{
public:
    explicit DialogWatch(std::function<void(QFileDialog *)> act) : act(std::move(act))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QFileDialog *dialog = fileDialogUp();
            if (!dialog || dialog == last)
                return;
            last = dialog;
            ++seen;
            this->act(dialog);
        });
        timer.start(5);
    }

    int seen = 0;

private:
    std::function<void(QFileDialog *)> act;
    QPointer<QFileDialog> last;
    QTimer timer;
};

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
    void waitingNoticeIsToldInTheRemovedBox_data();
    void waitingNoticeIsToldInTheRemovedBox();
    void boxUpAtAPullGivesWay_data();
    void boxUpAtAPullGivesWay();
    void removedBoxKeepsWhatItMustTell_data();
    void removedBoxKeepsWhatItMustTell();
    void noticeOfAPullKeepsWhatItMustTell();
    void fileChosenAfterAPullReachesNoDevice_data();
    void fileChosenAfterAPullReachesNoDevice();
    void fileDialogUpAtAPullGivesWay_data();
    void fileDialogUpAtAPullGivesWay();
    void fileFlowGivesWayToABox_data();
    void fileFlowGivesWayToABox();
    void confirmedUpdateCutBeforeItsFile_data();
    void confirmedUpdateCutBeforeItsFile();
    void updateNotStartedIsTold_data();
    void updateNotStartedIsTold();
    void pollingPausesBehindABox();
    void pullBehindAForeignBoxIsToldOnceItGoes();
    void foundQuestionIsAskedAgainAfterAPull_data();
    void foundQuestionIsAskedAgainAfterAPull();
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
    bool plugAgain(bool boxStays = false, const QString &firmware = OtherFirmware);
    // The device plugged in, without faults, until the USB manager announces
    // it; pulled until the manager has told of its removal.
    bool plugInAnnounced();
    bool unplugNoticed();
    // Pulls the device as its nth frame of a command ("81:01:read") arrives;
    // answers how many such frames arrived, null for a target not understood.
    std::shared_ptr<int> pullOn(const QString &target, int nth = 1);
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
    QString typeTable();
    // A flow that asks for a file ("export", "import", "firmware", "type
    // table") started as the user starts it; the update's warning is
    // answered Yes. The file it is given: a new export, a backup, an image
    // or a type table; the program's own dialog asks for it unless set.
    void startFileFlow(const QString &flow);
    QString fileFor(const QString &flow);
    void answerDialogsWith(const QString &file, const std::function<void()> &meanwhile = {});
    void useRealDialogs();
    // Connected, on the Device page, read.
    bool connectOnDevicePage();
    QString exportFile() const;
    // What such a flow tells when it ends without its file used.
    static QString notDone(const QString &flow);
    // The device plugged in after a pull, with its beeper off, is read in
    // full once the page is back, and its older firmware is pointed out.
    void nextDeviceReadInFull();
    // The Device page's Transfer pressed: its settings are written.
    void transfer() const
    {
        view()->findInput(QStringLiteral("SaveDevice"))->findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    }
    int lockReads() const { return f->readsOf(QStringLiteral("POWERCONTROL_LOCK3")); }
    // Puts up one kind of box about the connected device, as the user gets
    // it; answers the box.
    QWidget *putUp(const QString &box);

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

bool TestOrvaneDeviceGone::plugAgain(bool boxStays, const QString &firmware)
{
    f->sim.device().state.version = firmware;
    f->sim.clearFrameLog();
    if (!plugInAnnounced())
        return false;
    // A box that names what the pull cut stays until it is read.
    if (boxStays) {
        if (f->host.shownBox() != orvane()->mbDeviceRemoved)
            return false;
        orvane()->mbDeviceRemoved->acceptButton()->click();
    }
    return SimulatedDevice::waitUntil([] { return deviceRevision != 0; }, WaitMs) && f->host.shownBox() == nullptr
           && view()->isActive() && f->drainLink();
}

bool TestOrvaneDeviceGone::plugInAnnounced()
{
    f->sim.setFault(DevSim::NoFault);
    f->sim.setFaultTarget(DevSim::FaultTarget());
    QSignalSpy announced(orvane()->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    return f->sim.plugIn(f->path)
           && SimulatedDevice::waitUntil([&announced] { return !announced.isEmpty(); }, WaitMs);
}

bool TestOrvaneDeviceGone::unplugNoticed()
{
    QSignalSpy gone(orvane()->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved));
    f->sim.unplug();
    return SimulatedDevice::waitUntil([&gone] { return !gone.isEmpty(); }, WaitMs);
}

std::shared_ptr<int> TestOrvaneDeviceGone::pullOn(const QString &target, int nth)
{
    DevSim::FaultTarget aim;
    if (!DevSim::faultTargetFromText(target, &aim))
        return nullptr;
    auto seen = std::make_shared<int>(0);
    QObject::connect(&f->sim, &DevSim::frameReceived, &f->sim, [this, aim, nth, seen](const QByteArray &frame) {
        if (aim.matches(frame) && ++*seen == nth) {
            f->sim.setFaultTarget(aim);
            f->sim.setFault(DevSim::Unplug, 1);
        }
    });
    return seen;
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

QString TestOrvaneDeviceGone::typeTable()
{
    // 512 bytes whose length word at 32 says 0.
    const QString table = f->dir.filePath(QStringLiteral("types.tti"));
    QFile out(table);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(QByteArray(512, '\0'));
    return table;
}

bool TestOrvaneDeviceGone::connectOnDevicePage()
{
    if (!f->connect())
        return false;
    view()->doSelect(QStringLiteral("Device"));
    if (!f->drainLink())
        return false;
    // The lock over the page's maintenance buttons opened, as the user does first.
    view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
    return true;
}

QString TestOrvaneDeviceGone::exportFile() const
{
    return f->dir.filePath(QStringLiteral("export.bak"));
}

QString TestOrvaneDeviceGone::fileFor(const QString &flow)
{
    if (flow == QLatin1String("export"))
        return exportFile();
    if (flow == QLatin1String("import")) {
        // A backup of the device, as an export writes it.
        const QString backup = f->dir.filePath(QStringLiteral("restore.bak"));
        answerDialogsWith(backup);
        button("Export")->click();
        return f->drainLink() && QFile::exists(backup) ? backup : QString();
    }
    return flow == QLatin1String("firmware") ? firmwareImage(12) : typeTable();
}

void TestOrvaneDeviceGone::answerDialogsWith(const QString &file, const std::function<void()> &meanwhile)
{
    const auto answer = [file, meanwhile] {
        if (meanwhile)
            meanwhile();
        return file;
    };
    orvane()->backupFileDialog = [answer](bool, QWidget *, const QString &, const QString &) { return answer(); };
    orvane()->chooseUpdateFile = [answer](QWidget *, const QString &, const QString &) { return answer(); };
}

void TestOrvaneDeviceGone::useRealDialogs()
{
    orvane()->backupFileDialog = nullptr;
    orvane()->chooseUpdateFile = nullptr;
}

void TestOrvaneDeviceGone::startFileFlow(const QString &flow)
{
    if (flow == QLatin1String("firmware"))
        ask(4)->acceptButton()->click();
    else if (flow == QLatin1String("type table"))
        orvane()->doInternalUpdate(nullptr, QVariant());
    else
        button(flow == QLatin1String("export") ? "Export" : "Import")->click();
}

QString TestOrvaneDeviceGone::notDone(const QString &flow)
{
    if (flow == QLatin1String("export"))
        return QStringLiteral("locExportNotSaved");
    if (flow == QLatin1String("import"))
        return QStringLiteral("locImportNotLoaded");
    return QStringLiteral("locUpdateNotBegun");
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
    QVERIFY(wizardAtTheSearch());
    const std::shared_ptr<int> seen = this->pullOn(pullOn, nth);
    QVERIFY(seen);
    QVERIFY(pressSearch());

    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved), WaitMs);
    QCOMPARE(*seen, nth);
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

void TestOrvaneDeviceGone::waitingNoticeIsToldInTheRemovedBox_data()
{
    QTest::addColumn<QString>("flow");
    // How the notice begins.
    QTest::addColumn<QString>("told");
    QTest::newRow("save") << "save" << "locSettingsNotConfirmed ";
    QTest::newRow("wizard end") << "wizard" << "locOrvaneWizardFinished";
    QTest::newRow("export") << "export" << "locBackupReadFailed";
    QTest::newRow("import") << "import" << "locBackupRestoreNotConfirmed ";
}

// A flow's notice falls due while a question is up, and the device is
// pulled before the question is answered: the flow's outcome is told in the
// removed box, which stays until read. It never comes over the next
// device's page.
void TestOrvaneDeviceGone::waitingNoticeIsToldInTheRemovedBox()
{
    QFETCH(QString, flow);
    QFETCH(QString, told);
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
    const QString removed = boxText(orvane()->mbDeviceRemoved);
    QVERIFY2(removed.startsWith(RemovedText + QLatin1Char('\n') + told), qPrintable(removed));
    QVERIFY(plugAgain(true));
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

QWidget *TestOrvaneDeviceGone::putUp(const QString &box)
{
    const auto upWhen = [this](QWidget *shown) {
        return SimulatedDevice::waitUntil([this, shown] { return f->host.shownBox() == shown; }, WaitMs) ? shown
                                                                                                      : nullptr;
    };
    if (box == QLatin1String("wizard end notice")) {
        if (!searchStarted())
            return nullptr;
        return upWhen(orvane()->mbWizardFinished);
    }
    if (!f->connect())
        return nullptr;
    if (box == QLatin1String("settings notice")) {
        view()->doSelect(QStringLiteral("Device"));
        if (!f->drainLink())
            return nullptr;
        transfer();
        return upWhen(orvane()->mbDataSend);
    }
    if (box == QLatin1String("backup notice")) {
        view()->doSelect(QStringLiteral("Device"));
        if (!f->drainLink() || !aimFault(QStringLiteral("81:01:read"), DevSim::NoReply, 1))
            return nullptr;
        view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
        f->backupFile = f->dir.filePath(QStringLiteral("device.bak"));
        button("Export")->click();
        return upWhen(orvane()->mbDataSend);
    }
    if (box == QLatin1String("wizard exit notice")) {
        view()->onWizardShow();
        if (!f->drainLink())
            return nullptr;
        view()->onWizardHideExited();
        return upWhen(orvane()->mbWizardExit);
    }
    if (box == QLatin1String("failed update check")) {
        // The device never answers the check.
        orvane()->updateCheckTimeoutMs = 300;
        const QString image = firmwareImage(2);
        orvane()->chooseUpdateFile = [image](QWidget *, const QString &, const QString &) { return image; };
        ask(4)->acceptButton()->click();
        QPushButton *ack = orvane()->mbProgress->ackButton();
        if (!SimulatedDevice::waitUntil([this] { return orvane()->updateData.busy; }, WaitMs)
            || !SimulatedDevice::waitUntil([ack] { return ack->isEnabled(); }, WaitMs)
            || !aimFault(QStringLiteral("40:0D"), DevSim::NoReply))
            return nullptr;
        ack->click();
        MbProgress *progress = orvane()->mbProgress;
        return SimulatedDevice::waitUntil(
                   [progress, ack] {
                       return progress->text() == QLatin1String("locUpdateCheckTimeoutFailure") && ack->isEnabled();
                   },
                   WaitMs)
                   ? upWhen(progress)
                   : nullptr;
    }
    if (box == QLatin1String("port in use")) {
        // As when the link cannot open the port of the page shown.
        orvane()->orvaneFailed();
        return upWhen(orvane()->mbAlreadyConnected);
    }
    if (box == QLatin1String("older firmware")) {
        // As when a category holds rows that the firmware lacks.
        orvane()->slot_InvalidRevision();
        return upWhen(orvane()->mbInvalidRevision);
    }
    return nullptr;
}

void TestOrvaneDeviceGone::boxUpAtAPullGivesWay_data()
{
    QTest::addColumn<QString>("box");
    // What the removed box tells of it: what the box told of work done on
    // the device that went.
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("late");
    const QList<QPair<QString, QString>> boxes = {
        {"settings notice", "locOrvaneDataSend"},
        {"backup notice", "locBackupReadFailed"},
        {"wizard end notice", "locOrvaneWizardFinished"},
        {"wizard exit notice", "locOrvaneWizardExit"},
        {"failed update check", "locUpdateCheckTimeoutFailure"},
        {"port in use", ""},
        {"older firmware", ""},
    };
    for (const auto &box : boxes) {
        QTest::newRow(qPrintable(box.first + QLatin1String(", plugged in again at once"))) << box.first << box.second
                                                                                          << false;
        QTest::newRow(qPrintable(box.first + QLatin1String(", plugged in again later"))) << box.first << box.second
                                                                                        << true;
    }
}

// Whatever box of the plug-in is up about the device when it is pulled
// gives way to the removed box, which tells what that box told of work done
// on the device. The next device, whose beeper is off and whose firmware is
// older, is read in full: nothing of the pulled one stays on the page, its
// fault memory is read, and its older firmware is pointed out.
void TestOrvaneDeviceGone::boxUpAtAPullGivesWay()
{
    QFETCH(QString, box);
    QFETCH(QString, told);
    QFETCH(bool, late);
    QWidget *up = putUp(box);
    QVERIFY(up);
    QVERIFY(up != orvane()->mbDeviceRemoved);
    f->host.log.clear();

    QVERIFY(pull());
    QVERIFY(!up->parentWidget());
    QCOMPARE(boxText(orvane()->mbDeviceRemoved), told.isEmpty() ? RemovedText : RemovedText + QLatin1Char('\n') + told);
    if (late) {
        QVERIFY(SimulatedDevice::waitUntil([this] { return pcpLink()->isIdle(); }, WaitMs));
        QTest::qWait(200);
    }
    f->sim.device().state.settings.insert(DevSimState::key(0x40, 0x07), QByteArray::fromHex("0000"));
    QVERIFY(plugAgain(!told.isEmpty(), OlderFirmware));
    QVERIFY2(!f->host.log.join(QLatin1Char('\n')).contains(showOf(up)), qPrintable(f->host.log.join(' ')));
    nextDeviceReadInFull();
}

void TestOrvaneDeviceGone::nextDeviceReadInFull()
{
    QCOMPARE(int(deviceRevision), 153);
    view()->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    const QStringList reads = f->readGroups();
    QVERIFY2(reads.contains(QStringLiteral("BEEPER")) && reads.contains(QStringLiteral("ERROR_NEWEST")),
             qPrintable(reads.join(' ')));
    WizInput *beeper = view()->findInput(QStringLiteral("Beeper"));
    QVERIFY(!beeper->isValueUnknown());
    QCOMPARE(beeper->value().toBool(), false);
    QCOMPARE(f->writeCount(), 0);

    view()->doSelect(QStringLiteral("Home"));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbInvalidRevision), WaitMs);
}

void TestOrvaneDeviceGone::removedBoxKeepsWhatItMustTell_data()
{
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("told");
    QTest::newRow("export cut short") << "export" << "locBackupReadFailed";
    QTest::newRow("settings notice up") << "settings" << "locOrvaneDataSend";
}

// A loose cable: the device comes back and goes again before the removed
// box is read. The box stays up and still tells what it had to tell.
void TestOrvaneDeviceGone::removedBoxKeepsWhatItMustTell()
{
    QFETCH(QString, cut);
    QFETCH(QString, told);
    const QString backup = f->dir.filePath(QStringLiteral("device.bak"));
    if (cut == QLatin1String("export")) {
        QVERIFY(f->connect());
        view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
        f->backupFile = backup;
        QVERIFY(pullOn(QStringLiteral("81:01:read")));
        button("Export")->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved), WaitMs);
        QObject::disconnect(&f->sim, &DevSim::frameReceived, &f->sim, nullptr);
    } else {
        QVERIFY(putUp(QStringLiteral("settings notice")));
        QVERIFY(pull());
    }
    const QString first = boxText(orvane()->mbDeviceRemoved);
    QCOMPARE(first, RemovedText + QLatin1Char('\n') + told);

    for (int replug = 0; replug < 2; ++replug) {
        QVERIFY(plugInAnnounced());
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved));
        QVERIFY(unplugNoticed());
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved));
        QCOMPARE(boxText(orvane()->mbDeviceRemoved), first);
    }
    QVERIFY(plugAgain(true));
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(!QFile::exists(backup));
}

// The same with the page hidden, where what the pull cut comes as a notice:
// a second pull leaves it telling the same.
void TestOrvaneDeviceGone::noticeOfAPullKeepsWhatItMustTell()
{
    QVERIFY(f->connect());
    view()->setInputValue(QStringLiteral("PowerControlLock3"), false);
    f->backupFile = f->dir.filePath(QStringLiteral("device.bak"));
    QSignalSpy gone(orvane()->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved));
    QVERIFY(pullOn(QStringLiteral("81:01:read")));
    button("Export")->click();
    // The user goes on to another page while the export reads.
    QWidget about;
    f->host.navigateTo(&about);
    QVERIFY(SimulatedDevice::waitUntil([&gone] { return !gone.isEmpty(); }, WaitMs));
    QObject::disconnect(&f->sim, &DevSim::frameReceived, &f->sim, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane()->mbDataSend), QStringLiteral("locBackupReadFailed"));

    QVERIFY(plugInAnnounced());
    QVERIFY(unplugNoticed());
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane()->mbDataSend), QStringLiteral("locBackupReadFailed"));
    QVERIFY(!QFile::exists(f->backupFile));
}

void TestOrvaneDeviceGone::fileChosenAfterAPullReachesNoDevice_data()
{
    // Another device is connected before the file is chosen.
    addFileFlowRows("replugged", "another device plugged in", "no device");
}

// The device is pulled while the file dialog of a flow is up, and another
// may be connected before the user chooses the file: the flow was for the
// device that went. Nothing reaches the next device, no file is written of
// it, and the user learns that the file was not used.
void TestOrvaneDeviceGone::fileChosenAfterAPullReachesNoDevice()
{
    QFETCH(QString, flow);
    QFETCH(bool, replugged);
    QVERIFY(connectOnDevicePage());
    const QString chosen = fileFor(flow);
    QVERIFY(!chosen.isEmpty());
    int asked = 0;
    bool pulled = false;
    QString toldAtThePull;
    answerDialogsWith(chosen, [&] {
        ++asked;
        pulled = pull();
        toldAtThePull = boxText(orvane()->mbDeviceRemoved);
        pulled = pulled && (!replugged || plugAgain(true));
        f->sim.clearFrameLog();
    });

    startFileFlow(flow);
    QVERIFY(SimulatedDevice::waitUntil([&asked] { return asked == 1; }, WaitMs));
    QVERIFY(pulled);
    const QString told = RemovedText + QLatin1Char('\n') + notDone(flow);
    QCOMPARE(toldAtThePull, told);
    if (!replugged) {
        // What the pull cut was told; the file that came after it adds nothing.
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved));
        QCOMPARE(boxText(orvane()->mbDeviceRemoved), told);
        QVERIFY(plugAgain(true));
    }
    QVERIFY(f->drainLink());
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(!orvane()->updateData.busy && !orvane()->internalUpdateData.busy);
    QVERIFY(!QFile::exists(exportFile()));
    QCOMPARE(f->host.shownBox(), nullptr);
}

void TestOrvaneDeviceGone::fileDialogUpAtAPullGivesWay_data()
{
    // A loose cable: the device comes back and goes again before the removed
    // box is read.
    addFileFlowRows("loose", "loose cable", nullptr);
}

// The device is pulled while the program's own file dialog of a flow is up.
// The dialog gives way at once, as cancelled; the removed box, within the
// user's reach, names what the pull cut. Nothing is written, and the next
// device, whose older firmware brings a box of its own, is read in full.
void TestOrvaneDeviceGone::fileDialogUpAtAPullGivesWay()
{
    QFETCH(QString, flow);
    QFETCH(bool, loose);
    QVERIFY(connectOnDevicePage());
    useRealDialogs();
    // Looked at once the pull has been handled. A dialog still up then would
    // hold the window for good; it is closed here so that the test goes on.
    int leftUp = -1;
    const QMetaObject::Connection handled =
        QObject::connect(orvane()->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved), [&leftUp] {
            QFileDialog *dialog = fileDialogUp();
            leftUp = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
    DialogWatch watch([this](QFileDialog *) { f->sim.unplug(); });

    startFileFlow(flow);
    QVERIFY(SimulatedDevice::waitUntil([&leftUp] { return leftUp >= 0 && !fileDialogUp(); }, WaitMs));
    QObject::disconnect(handled);
    QCOMPARE(watch.seen, 1);
    QVERIFY2(leftUp == 0, "the file dialog stayed up over the page that lost its device");
    QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved));
    const QString told = RemovedText + QLatin1Char('\n') + notDone(flow);
    QCOMPARE(boxText(orvane()->mbDeviceRemoved), told);
    QCOMPARE(f->writeCount(), 0);
    if (loose) {
        QVERIFY(plugInAnnounced());
        QVERIFY(unplugNoticed());
        QCOMPARE(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved));
        QCOMPARE(boxText(orvane()->mbDeviceRemoved), told);
    }

    f->sim.device().state.settings.insert(DevSimState::key(0x40, 0x07), QByteArray::fromHex("0000"));
    QVERIFY(plugAgain(true, OlderFirmware));
    nextDeviceReadInFull();
    QCOMPARE(watch.seen, 1);
    QVERIFY(!QFile::exists(exportFile()));
    QVERIFY(!orvane()->updateData.busy && !orvane()->internalUpdateData.busy);
}

void TestOrvaneDeviceGone::fileFlowGivesWayToABox_data()
{
    // The user chose the file as the box came; otherwise the program's own
    // dialog is still up then.
    addFileFlowRows("chosen", "file chosen", "dialog up");
}

// A box of someone else's takes the page while a flow asks for its file,
// and the link is closed with the page. The dialog gives way, a file chosen
// all the same is not used, and once that box is gone the user learns that
// the flow did not run.
void TestOrvaneDeviceGone::fileFlowGivesWayToABox()
{
    QFETCH(QString, flow);
    QFETCH(bool, chosen);
    QVERIFY(connectOnDevicePage());
    const QString file = fileFor(flow);
    QVERIFY(!file.isEmpty());
    QWidget foreign;
    foreign.setObjectName(QStringLiteral("foreign"));
    const auto takePage = [&] { f->host.showMessagebox(&foreign, false); };
    int leftUp = -1;
    std::unique_ptr<DialogWatch> watch;
    if (chosen) {
        answerDialogsWith(file, takePage);
    } else {
        useRealDialogs();
        watch = std::make_unique<DialogWatch>([&](QFileDialog *dialog) {
            takePage();
            leftUp = dialog->isVisible();
            if (leftUp)
                dialog->reject();
        });
    }
    f->sim.clearFrameLog();

    startFileFlow(flow);
    QVERIFY(SimulatedDevice::waitUntil([&] { return f->host.shownBox() == &foreign && !fileDialogUp(); }, WaitMs));
    if (watch) {
        QCOMPARE(watch->seen, 1);
        QVERIFY2(leftUp == 0, "the file dialog stayed up over the page that a box took");
    }
    QVERIFY(flowEnded(0));

    f->host.closeMessagebox(false, false);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane()->mbDataSend), notDone(flow));
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(!QFile::exists(exportFile()));
    QVERIFY(!orvane()->updateData.busy && !orvane()->internalUpdateData.busy);
}

void TestOrvaneDeviceGone::confirmedUpdateCutBeforeItsFile_data()
{
    QTest::addColumn<QString>("cut");
    QTest::newRow("pull during the readiness read") << "pull";
    QTest::newRow("box during the readiness read") << "box";
    QTest::newRow("box as the readiness is answered") << "box on answer";
}

// The user confirmed the update, and it is cut before its file is asked
// for: by a pull, or by a box of someone else's that takes the page. No
// dialog comes over a page without its device, and the user learns that
// the update was not started.
void TestOrvaneDeviceGone::confirmedUpdateCutBeforeItsFile()
{
    QFETCH(QString, cut);
    QVERIFY(connectOnDevicePage());
    useRealDialogs();
    // A dialog that comes all the same is closed, so that the test goes on.
    DialogWatch watch([](QFileDialog *dialog) { dialog->reject(); });
    QWidget foreign;
    foreign.setObjectName(QStringLiteral("foreign"));
    // The readiness answer handed on, and the box up before the flow's next step.
    struct AnswerThenBox : ICommand
    {
        std::function<void(QVariant)> run;
        void execute(QVariant result) override { run(result); }
    } answerThenBox;
    ICommand *const readiness = orvane()->updateData.preCheckCommand;
    const auto restore = qScopeGuard([this, readiness] { orvane()->updateData.preCheckCommand = readiness; });
    if (cut == QLatin1String("pull")) {
        QVERIFY(pullOn(QStringLiteral("40:11:read")));
    } else if (cut == QLatin1String("box")) {
        // The read stays unanswered until the box has come.
        f->link()->setReplyTimeout(WaitMs);
        QVERIFY(aimFault(QStringLiteral("40:11:read"), DevSim::NoReply, 1));
    } else {
        answerThenBox.run = [&](QVariant result) {
            readiness->execute(result);
            f->host.showMessagebox(&foreign, false);
        };
        orvane()->updateData.preCheckCommand = &answerThenBox;
    }

    f->host.log.clear();
    ask(4)->acceptButton()->click();
    if (cut == QLatin1String("pull")) {
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceRemoved), WaitMs);
        QCOMPARE(boxText(orvane()->mbDeviceRemoved), RemovedText + QLatin1Char('\n') + notDone(QStringLiteral("firmware")));
        QVERIFY(plugAgain(true));
    } else {
        if (cut == QLatin1String("box")) {
            QVERIFY(SimulatedDevice::waitUntil([this] { return !f->frames(0x40, 0x11).isEmpty(); }, WaitMs));
            f->host.showMessagebox(&foreign, false);
            f->link()->setReplyTimeout(-1);
        }
        // The flow has ended behind the box: its notice asked for the page.
        QVERIFY(SimulatedDevice::waitUntil(
            [&] {
                return f->host.shownBox() == &foreign
                       && f->host.log.join(QLatin1Char('\n')).contains(showOf(orvane()->mbDataSend));
            },
            WaitMs));
        QVERIFY(flowEnded(0));
        f->host.closeMessagebox(false, false);
        QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
        QCOMPARE(boxText(orvane()->mbDataSend), notDone(QStringLiteral("firmware")));
    }
    QCOMPARE(watch.seen, 0);
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(!orvane()->updateData.busy);
}

void TestOrvaneDeviceGone::updateNotStartedIsTold_data()
{
    QTest::addColumn<bool>("typeTable");
    QTest::newRow("firmware") << false;
    QTest::newRow("type table") << true;
}

// The user confirmed an update, but as the file dialog closes a box of
// someone else's holds the message page: the update, which could neither be
// followed nor ended, is not started, and the user is told so once that box
// is gone.
void TestOrvaneDeviceGone::updateNotStartedIsTold()
{
    QFETCH(bool, typeTable);
    QVERIFY(f->connect());
    const QString file = typeTable ? this->typeTable() : firmwareImage(12);
    QWidget foreign;
    foreign.setObjectName(QStringLiteral("foreign"));
    int asked = 0;
    orvane()->chooseUpdateFile = [&](QWidget *, const QString &, const QString &) {
        ++asked;
        f->host.showMessagebox(&foreign, true);
        return file;
    };
    if (typeTable)
        orvane()->doInternalUpdate(nullptr, QVariant());
    else
        ask(4)->acceptButton()->click();
    QVERIFY(SimulatedDevice::waitUntil([&asked] { return asked == 1; }, WaitMs));
    QVERIFY(f->drainLink());
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(!orvane()->updateData.busy && !orvane()->internalUpdateData.busy);
    QCOMPARE(f->host.shownBox(), &foreign);

    f->host.closeMessagebox(true, false);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane()->mbDataSend), QStringLiteral("locUpdateNotStarted"));
}

// A box takes the page away while a save's writes are still on their way:
// they go out, but the page is not read on behind the box. Once the page
// is back, its live rows are read again.
void TestOrvaneDeviceGone::pollingPausesBehindABox()
{
    QVERIFY(f->connect());
    view()->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    QVERIFY(f->pollAgain());
    QVERIFY(lockReads() >= 1);

    QWidget foreign;
    foreign.setObjectName(QStringLiteral("foreign"));
    transfer();
    f->host.showMessagebox(&foreign, false);
    QVERIFY(!view()->isActive());
    QVERIFY(flowEnded(1));
    f->sim.clearFrameLog();
    // Polling on, the link would never rest.
    QTimer *notice = f->link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    QVERIFY(SimulatedDevice::waitUntil(
        [this, notice] { return !notice->isActive() && pcpLink()->isIdle() && !f->sim.hasPendingOutput(); }, WaitMs));
    QCOMPARE(lockReads(), 0);

    f->host.closeMessagebox(false, false);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    orvane()->mbDataSend->acceptButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(lockReads() >= 2, WaitMs);
}

// The device goes, cutting a save short, while a box of someone else's is
// up over the page: the host takes no removed box then, and what the pull
// cut is told once that box is gone.
void TestOrvaneDeviceGone::pullBehindAForeignBoxIsToldOnceItGoes()
{
    QVERIFY(f->connect());
    view()->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    QVERIFY(aimFault(QStringLiteral("40:07:write"), DevSim::Unplug, 1));
    QWidget foreign;
    foreign.setObjectName(QStringLiteral("foreign"));
    f->host.showMessagebox(&foreign, true);
    QSignalSpy gone(orvane()->usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved));
    transfer();
    QVERIFY(SimulatedDevice::waitUntil([&gone] { return !gone.isEmpty(); }, WaitMs));
    QCOMPARE(f->host.shownBox(), &foreign);

    f->host.closeMessagebox(true, false);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDataSend), WaitMs);
    QVERIFY2(boxText(orvane()->mbDataSend).startsWith(QLatin1String("locRemovedSettingsCut ")),
             qPrintable(boxText(orvane()->mbDataSend)));
}

void TestOrvaneDeviceGone::foundQuestionIsAskedAgainAfterAPull_data()
{
    QTest::addColumn<bool>("late");
    QTest::newRow("plugged in again at once") << false;
    QTest::newRow("plugged in again later") << true;
}

// The page is hidden and the question whether to switch to a device found
// is up when that device is pulled: the question goes, and nothing is told
// of a device the page never had. The next device is asked about, and OK
// reads it.
void TestOrvaneDeviceGone::foundQuestionIsAskedAgainAfterAPull()
{
    QFETCH(bool, late);
    QWidget about;
    QVERIFY(f->sim.plugIn(f->path));
    orvane()->initStep2();
    shortenOrvaneTimers(orvane());
    f->host.navigateTo(&about);
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceDiscovered), WaitMs);
    f->host.log.clear();

    QVERIFY(unplugNoticed());
    QCOMPARE(f->host.shownBox(), nullptr);
    QCOMPARE(f->host.top(), &about);
    if (late)
        QTest::qWait(200);
    f->sim.device().state.version = OtherFirmware;
    f->sim.device().state.settings.insert(DevSimState::key(0x40, 0x07), QByteArray::fromHex("0000"));
    QVERIFY(f->sim.plugIn(f->path));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane()->mbDeviceDiscovered), WaitMs);
    QVERIFY(!f->host.log.join(QLatin1Char('\n')).contains(showOf(orvane()->mbDeviceRemoved)));

    orvane()->mbDeviceDiscovered->acceptButton()->click();
    QCOMPARE(f->host.top(), static_cast<QWidget *>(view()));
    QTRY_COMPARE_WITH_TIMEOUT(int(deviceRevision), 1701, WaitMs);
    QVERIFY(waitUntilLinkIdle(orvane()));
    f->sim.clearFrameLog();
    view()->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    QVERIFY(f->readGroups().contains(QStringLiteral("BEEPER")));
    QCOMPARE(view()->findInput(QStringLiteral("Beeper"))->value().toBool(), false);
}

QTEST_MAIN(TestOrvaneDeviceGone)
#include "tst_orvanedevicegone.moc"
