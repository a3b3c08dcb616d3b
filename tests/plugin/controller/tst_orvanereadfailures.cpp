#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "category.h"
#include "categoryview.h"
#include "clickablelabel.h"
#include "fakeiodevice.h"
#include "iiodevice.h"
#include "kivdatatable.h"
#include "maintenancefixture.h"
#include "mbnotify.h"
#include "orvane.h"
#include "orvanetimers.h"
#include "orvaneusbmanager.h"
#include "roweditor.h"
#include "simulateddevice.h"
#include "wizinputtable.h"

namespace {

// Generous: a log walk is a hundred exchanges, and the machine may be busy.
constexpr int WaitMs = 60000;

QString orvaneText(const char *key)
{
    return QCoreApplication::translate("Orvane", key);
}

QPushButton *pushButton(CategoryView *view, const QString &key)
{
    WizInput *row = view->findInput(key);
    return row ? row->findChild<QPushButton *>() : nullptr;
}

// The whole text a read-only row shows, also when it is cut.
QString shownText(WizInput *row)
{
    auto *label = rowEditor<QLabel>(*row);
    if (!label)
        return QString();
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

QString labelOf(WizInput *row)
{
    return row->findChild<QLabel *>(QStringLiteral("lblInputLabel"))->text();
}

QString boxText(MbNotify *box)
{
    return box->findChild<QLabel *>(QStringLiteral("lblMbNotificationText"))->text();
}

DevSim::FaultTarget target(int classByte, int commandByte, int operation)
{
    DevSim::FaultTarget aim;
    aim.classByte = classByte;
    aim.commandByte = commandByte;
    aim.operation = operation;
    return aim;
}

// Index of the first frame of that command and operation at or after from;
// -1 when there is none.
int frameIndex(const QList<QByteArray> &log, quint8 classByte, quint8 commandByte, quint8 operation, int from = 0)
{
    for (int i = from; i < log.size(); ++i) {
        const QByteArray &frame = log.at(i);
        if (frame.size() >= 4 && quint8(frame.at(0)) == classByte && quint8(frame.at(1)) == commandByte &&
            quint8(frame.at(3)) == operation)
            return i;
    }
    return -1;
}

} // namespace

// A device that stops answering, refuses a request or answers garbage: what
// was not read is never written back, a failed write is not called applied,
// and every failure is named.
class TestOrvaneReadFailures : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void unreadSettingsAreNotSaved_data();
    void unreadSettingsAreNotSaved();
    void refusedWritesAreNamedAndReadAgain_data();
    void refusedWritesAreNamedAndReadAgain();
    void writesOfASaveOutliveLeavingItsCategory();
    void failedLockReadHoldsItsActions_data();
    void failedLockReadHoldsItsActions();
    void lostIdentityIsAskedAgain_data();
    void lostIdentityIsAskedAgain();
    void revealedRowIsReadAtOnce();
    void logWalkEndsAtItsFirstFailedRead_data();
    void logWalkEndsAtItsFirstFailedRead();

private:
    // Plugs the simulator in and shows the page, without waiting for the
    // device's identity.
    bool showPage();
    // Waits until everything queued so far has been answered.
    bool drainLink();
    QString status() const { return f->orvane->view->lblStatusText->text(); }
    QString connectedText() const
    {
        return orvaneText("locDeviceConnected %1").arg(f->orvane->usbManager->friendlyName());
    }
    void lastLoadWas(const QString &name);

    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneReadFailures::init()
{
    f = std::make_unique<MaintenanceFixture>();
    // Row labels name the settings in the notices.
    f->orvane->retranslateUi();
}

void TestOrvaneReadFailures::cleanup()
{
    f.reset();
}

bool TestOrvaneReadFailures::showPage()
{
    f->sim.device().state.version = QLatin1String(MaintenanceFixture::CurrentFirmware);
    if (!f->sim.plugIn(f->path))
        return false;
    f->orvane->initStep2();
    shortenOrvaneTimers(f->orvane);
    QSignalSpy announced(f->orvane->usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered));
    f->host.navigateTo(f->orvane->view);
    return SimulatedDevice::waitUntil([&announced] { return !announced.isEmpty(); }, WaitMs) && f->link()->isOpen();
}

bool TestOrvaneReadFailures::drainLink()
{
    auto *notice = f->link()->findChild<QTimer *>(QStringLiteral("emptyListTimer"));
    notice->stop();
    notice->setInterval(600000);
    // The identity read carries the queue-empty command: once it has been
    // answered with nothing behind it, the notice timer runs.
    f->orvane->loadRevision();
    return SimulatedDevice::waitUntil([notice] { return notice->isActive(); }, WaitMs);
}

// The controller remembers the last loaded category across views.
void TestOrvaneReadFailures::lastLoadWas(const QString &name)
{
    FakeIoDevice elsewhere;
    f->orvane->loadCategoryCommon(&elsewhere, true, f->orvane->view->findCategory(name));
}

void TestOrvaneReadFailures::unreadSettingsAreNotSaved_data()
{
    QTest::addColumn<int>("commandByte");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("portalWritten");
    // 81 01: NETWORK_LAN; 40 08: the identity
    QTest::newRow("LAN read lost") << 0x01 << int(DevSim::NoReply) << true;
    QTest::newRow("LAN read refused") << 0x01 << int(DevSim::ErrorAAA) << true;
    QTest::newRow("LAN read garbled") << 0x01 << int(DevSim::GarbledEcho) << true;
    QTest::newRow("identity lost") << 0x08 << int(DevSim::NoReply) << false;
}

void TestOrvaneReadFailures::unreadSettingsAreNotSaved()
{
    QFETCH(int, commandByte);
    QFETCH(int, fault);
    QFETCH(bool, portalWritten);
    const bool identityLost = commandByte == 0x08;
    f->sim.setFault(DevSim::Fault(fault));
    f->sim.setFaultTarget(target(identityLost ? 0x40 : 0x81, commandByte, 1));
    QVERIFY(showPage());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    if (identityLost)
        QTRY_VERIFY_WITH_TIMEOUT(!f->frames(0x40, 0x08).isEmpty(), WaitMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(deviceRevision != 0, WaitMs);
    QVERIFY(drainLink());

    view->doSelect(QStringLiteral("Network"));
    QVERIFY(drainLink());
    if (!identityLost)
        QCOMPARE(shownText(view->findInput(QStringLiteral("NetStateLink"))).isEmpty(), false);
    f->sim.clearFrameLog();

    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    const QString notice = boxText(orvane->mbDataSend);
    QVERIFY2(notice.startsWith(orvaneText("locSettingsNotRead %1").section(QLatin1Char('%'), 0, 0)),
             qPrintable(notice));
    QVERIFY2(notice.contains(labelOf(view->findInput(QStringLiteral("LanIPAddr")))), qPrintable(notice));
    QVERIFY(!notice.contains(orvaneText("locOrvaneDataSend")));

    // The notice came once every write sent had been answered.
    QCOMPARE(frameIndex(f->sim.frameLog(), 0x81, 0x01, 2), -1);
    QCOMPARE(f->writeCount(), portalWritten ? 1 : 0);
}

void TestOrvaneReadFailures::refusedWritesAreNamedAndReadAgain_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("notice");
    QTest::newRow("applied") << int(DevSim::NoFault) << QString();
    QTest::newRow("error word") << int(DevSim::ErrorAAA) << "locSettingsNotApplied %1";
    QTest::newRow("another error word") << int(DevSim::ErrorFFF) << "locSettingsNotApplied %1";
    // No answer is no refusal: the device may hold the settings.
    QTest::newRow("no acknowledgement") << int(DevSim::NoReply) << "locSettingsNotConfirmed %1";
}

void TestOrvaneReadFailures::refusedWritesAreNamedAndReadAgain()
{
    QFETCH(int, fault);
    QFETCH(QString, notice);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    view->doSelect(QStringLiteral("Network"));
    QVERIFY(drainLink());
    QCOMPARE(view->findInput(QStringLiteral("LanIPAddr"))->value().toString(), QStringLiteral("192.168.001.100"));
    f->sim.setFault(DevSim::Fault(fault));
    f->sim.setFaultTarget(target(0x81, 0x01, 2));
    f->sim.clearFrameLog();

    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    const QString shown = boxText(orvane->mbDataSend);
    const auto log = f->sim.frameLog();
    const int write = frameIndex(log, 0x81, 0x01, 2);
    QVERIFY(write >= 0);
    if (fault == DevSim::NoFault) {
        QCOMPARE(shown, orvaneText("locOrvaneDataSend"));
        return;
    }
    QVERIFY2(shown.startsWith(orvaneText(qPrintable(notice)).section(QLatin1Char('%'), 0, 0)), qPrintable(shown));
    QVERIFY2(shown.contains(labelOf(view->findInput(QStringLiteral("LanGateway")))), qPrintable(shown));
    // The portal setting went through and is not named.
    QVERIFY(!shown.contains(labelOf(view->findInput(QStringLiteral("PortalComDeactivation")))));
    // The refused group is read again from the device.
    QTRY_VERIFY_WITH_TIMEOUT(frameIndex(f->sim.frameLog(), 0x81, 0x01, 1, write) > write, WaitMs);
}

void TestOrvaneReadFailures::writesOfASaveOutliveLeavingItsCategory()
{
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    view->doSelect(QStringLiteral("Network"));
    QVERIFY(drainLink());
    f->sim.clearFrameLog();

    // The notice waits for the acknowledgements; the user may go on meanwhile.
    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    view->doSelect(QStringLiteral("Home"));
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane->mbDataSend), orvaneText("locOrvaneDataSend"));
    QVERIFY(frameIndex(f->sim.frameLog(), 0x81, 0x01, 2) >= 0);
    QVERIFY(frameIndex(f->sim.frameLog(), 0x40, 0x15, 2) >= 0);
}

void TestOrvaneReadFailures::failedLockReadHoldsItsActions_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("silent") << int(DevSim::NoReply);
    QTest::newRow("error word") << int(DevSim::ErrorBBB);
    QTest::newRow("wrong echo") << int(DevSim::GarbledEcho);
    QTest::newRow("short reply") << int(DevSim::ShortReply);
}

void TestOrvaneReadFailures::failedLockReadHoldsItsActions()
{
    QFETCH(int, fault);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    // 10 03: the settings lock switch, read for all three lock rows.
    f->sim.setFault(DevSim::Fault(fault));
    f->sim.setFaultTarget(target(0x10, 0x03, 1));
    view->doSelect(QStringLiteral("Device"));
    QVERIFY(drainLink());
    QVERIFY(!f->frames(0x10, 0x03).isEmpty());

    const QString note = orvaneText("locReadFailedNote");
    QVERIFY2(status().startsWith(connectedText()) && status().contains(note), qPrintable(status()));
    // Nothing says "unlocked", and nothing acts as if it were.
    WizInput *lock = view->findInput(QStringLiteral("PowerControlLock3"));
    QCOMPARE(rowEditor<ClickableLabel>(*lock)->accessibleDescription(), QStringLiteral("imageUnknown"));
    for (const char *key : {"Update", "Import", "FactoryReset"})
        QVERIFY2(!pushButton(view, QLatin1String(key))->isEnabled(), key);
    QVERIFY(pushButton(view, QStringLiteral("Export"))->isEnabled());
    // A language change keeps the failure named.
    orvane->retranslateUi();
    QVERIFY2(status().contains(note), qPrintable(status()));
    QVERIFY(drainLink());

    // Once the lock answers again, the page is as the device says.
    f->sim.setFault(DevSim::NoFault);
    view->doSelect(QStringLiteral("Home"));
    view->doSelect(QStringLiteral("Device"));
    QVERIFY(drainLink());
    QCOMPARE(status(), connectedText());
    QCOMPARE(rowEditor<ClickableLabel>(*lock)->accessibleDescription(), QStringLiteral("imageOff"));
    for (const char *key : {"Update", "Import", "FactoryReset"})
        QVERIFY2(pushButton(view, QLatin1String(key))->isEnabled(), key);
}

void TestOrvaneReadFailures::lostIdentityIsAskedAgain_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("silent") << int(DevSim::NoReply);
    QTest::newRow("error word") << int(DevSim::ErrorCCC);
    QTest::newRow("wrong echo") << int(DevSim::GarbledEcho);
}

void TestOrvaneReadFailures::lostIdentityIsAskedAgain()
{
    QFETCH(int, fault);
    f->sim.setFault(DevSim::Fault(fault), 1);
    f->sim.setFaultTarget(target(0x40, 0x08, 1));
    QVERIFY(showPage());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;

    // No answer is not an old firmware.
    const QString noAnswer = orvaneText("locDeviceNoAnswer %1").arg(orvane->usbManager->friendlyName());
    QTRY_COMPARE_WITH_TIMEOUT(status(), noAnswer, WaitMs);
    QCOMPARE(int(deviceRevision), 0);
    // The lock was never read: it says nothing, and holds its actions.
    WizInput *lock = view->findInput(QStringLiteral("PowerControlLock3"));
    QCOMPARE(rowEditor<ClickableLabel>(*lock)->accessibleDescription(), QStringLiteral("imageUnknown"));
    for (const char *key : {"Update", "Import", "FactoryReset"})
        QVERIFY2(!pushButton(view, QLatin1String(key))->isEnabled(), key);

    // Selecting a category asks again, and reads the category then.
    view->doSelect(QStringLiteral("Network"));
    QTRY_COMPARE_WITH_TIMEOUT(view->findInput(QStringLiteral("LanIPAddr"))->value().toString(),
                              QStringLiteral("192.168.001.100"), WaitMs);
    QCOMPARE(int(deviceRevision), 1700);
    QCOMPARE(f->frames(0x40, 0x08).size(), 2);
    QCOMPARE(status(), connectedText());
    QVERIFY(!orvane->invalidRevisionShown);
    QVERIFY(f->host.shownBox() != static_cast<QWidget *>(orvane->mbInvalidRevision));
}

void TestOrvaneReadFailures::revealedRowIsReadAtOnce()
{
    f->sim.device().update.canTakeTypeTable = true;
    f->sim.device().update.typeTableVersion = QStringLiteral("TT 2026.07");
    QVERIFY(f->connect());
    lastLoadWas(QStringLiteral("Home"));
    CategoryView *view = f->orvane->view;
    WizInput *tti = view->findInput(QStringLiteral("TTIVersion"));
    QVERIFY(!(tti->state & WizInput::Shown));

    view->doSelect(QStringLiteral("Device"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(tti), QStringLiteral("TT 2026.07"), WaitMs);
    QVERIFY(tti->state & WizInput::Shown);
    QVERIFY(drainLink());
    // Asked for once, after the row that reveals it.
    const auto log = f->sim.frameLog();
    const int ability = frameIndex(log, 0x40, 0x19, 1);
    const int version = frameIndex(log, 0x40, 0x1B, 1);
    QVERIFY(ability >= 0 && version > ability);
    QCOMPARE(f->frames(0x40, 0x1B).size(), 1);
}

void TestOrvaneReadFailures::logWalkEndsAtItsFirstFailedRead_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("failingRead");
    QTest::newRow("silent from the first older entry") << int(DevSim::NoReply) << 1;
    QTest::newRow("refused from the first older entry") << int(DevSim::ErrorDDD) << 1;
    QTest::newRow("silent midway") << int(DevSim::NoReply) << 5;
    QTest::newRow("garbled midway") << int(DevSim::GarbledEcho) << 20;
    QTest::newRow("short reply at the last") << int(DevSim::ShortReply) << 99;
}

void TestOrvaneReadFailures::logWalkEndsAtItsFirstFailedRead()
{
    QFETCH(int, fault);
    QFETCH(int, failingRead);
    fillFaultMemory(f->sim, 150);
    QVERIFY(f->connect());
    lastLoadWas(QStringLiteral("Home"));
    Orvane *orvane = f->orvane;
    QTableWidget *rows = orvane->errorTable->table()->tableWidget();
    // 40 10: the fault memory's previous entry. The device fails from the
    // given one of these reads on.
    int prevReads = 0;
    auto failing = connect(&f->sim, &DevSim::frameReceived, this, [&](const QByteArray &frame) {
        if (quint8(frame.at(0)) == 0x40 && quint8(frame.at(1)) == 0x10 && ++prevReads == failingRead) {
            f->sim.setFault(DevSim::Fault(fault));
            f->sim.setFaultTarget(target(0x40, 0x10, 1));
        }
    });
    orvane->view->doSelect(QStringLiteral("Device"));
    const QString stopped = orvaneText("locLogStoppedNote %1").section(QLatin1Char('%'), 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(status().contains(stopped), WaitMs);
    QVERIFY(drainLink());
    disconnect(failing);

    // The walk ended at its failed read and kept every entry before it, each
    // in its place.
    QCOMPARE(rows->rowCount(), failingRead);
    QCOMPARE(f->frames(0x40, 0x09).size(), 1);
    QCOMPARE(f->frames(0x40, 0x10).size(), failingRead);
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString time = QDateTime::fromSecsSinceEpoch(FirstFaultTime + quint32(149 - row) * 60, Qt::LocalTime)
                                 .toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
        QCOMPARE(rows->item(row, 2)->text(), time);
    }
    QVERIFY2(status().contains(orvaneText("locLogStoppedNote %1").arg(failingRead)), qPrintable(status()));

    // The latest entries are read afresh once the device answers again.
    f->sim.setFault(DevSim::NoFault);
    orvane->errorTable->click(WizInputtable::Newest);
    QVERIFY(drainLink());
    QCOMPARE(rows->rowCount(), 100);
    QCOMPARE(status(), connectedText());
}

QTEST_MAIN(TestOrvaneReadFailures)
#include "tst_orvanereadfailures.moc"
