#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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
#include "wizinputbutton.h"
#include "wizinputbuttonbox.h"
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


// What a row shows of a value, as a user reads it; empty when it shows none.
QString shownValue(WizInput *row)
{
    QStringList parts;
    if (auto *bar = rowEditor<QProgressBar>(*row)) {
        if (bar->minimum() == bar->maximum())
            parts << QStringLiteral("running");
        // Below the minimum a bar draws no chunk and no text.
        if (bar->value() >= bar->minimum())
            parts << bar->text();
    } else if (auto *box = rowEditor<QCheckBox>(*row)) {
        if (box->checkState() != Qt::PartiallyChecked)
            parts << (box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
    } else if (auto *label = rowEditor<QLabel>(*row)) {
        parts << label->text();
    } else {
        // The composite rows: a mode, switches, fields and levels.
        for (QRadioButton *mode : row->findChildren<QRadioButton *>()) {
            if (mode->isChecked())
                parts << mode->objectName();
        }
        for (QCheckBox *box : row->findChildren<QCheckBox *>()) {
            if (box->checkState() != Qt::PartiallyChecked)
                parts << (box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        }
        for (QLineEdit *field : row->findChildren<QLineEdit *>())
            parts << field->text();
        for (QComboBox *level : row->findChildren<QComboBox *>())
            parts << level->currentText();
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char('|'));
}

// The user's own typing into a field of a row.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// What the device holds of the settings the pages write.
struct HeldSettings
{
    QMap<quint16, QByteArray> blocks;
    QVariantList meter;

    explicit HeldSettings(DevSim &sim)
    {
        DevSimDevice &device = sim.device();
        blocks = device.state.settings;
        const DevSimPowerControl &pc = device.powerControl;
        meter = {pc.useConsumption, pc.systemPowerW, pc.pulsesPerKWh, pc.meterVariant};
    }
    bool operator==(const HeldSettings &other) const { return blocks == other.blocks && meter == other.meter; }
};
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
    void resetGoesBackToWhatWasRead_data();
    void resetGoesBackToWhatWasRead();
    void neverReadRowsShowNoValue_data();
    void neverReadRowsShowNoValue();
    void noiseAfterConnectingIsNamed_data();
    void noiseAfterConnectingIsNamed();
    void writeThatNeverLeftIsNamedSo_data();
    void writeThatNeverLeftIsNamedSo();
    void wizardSaveThatNeverLeftKeepsItsValues();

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
    QTest::addColumn<QString>("status");
    QTest::newRow("silent") << int(DevSim::NoReply) << "locDeviceNoAnswer %1";
    // An answer came, but it could not be used.
    QTest::newRow("error word") << int(DevSim::ErrorCCC) << "locDeviceAnswerUnusable %1";
    QTest::newRow("wrong echo") << int(DevSim::GarbledEcho) << "locDeviceAnswerUnusable %1";
    QTest::newRow("short") << int(DevSim::ShortReply) << "locDeviceAnswerUnusable %1";
}

void TestOrvaneReadFailures::lostIdentityIsAskedAgain()
{
    QFETCH(int, fault);
    QFETCH(QString, status);
    f->sim.setFault(DevSim::Fault(fault), 1);
    f->sim.setFaultTarget(target(0x40, 0x08, 1));
    QVERIFY(showPage());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;

    // A failed identity is not an old firmware.
    const QString failed = orvaneText(qPrintable(status)).arg(orvane->usbManager->friendlyName());
    QTRY_COMPARE_WITH_TIMEOUT(this->status(), failed, WaitMs);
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
    QCOMPARE(this->status(), connectedText());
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

void TestOrvaneReadFailures::resetGoesBackToWhatWasRead_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("answered");
    const struct
    {
        const char *kind, *page, *key, *buttons, *read;
    } rows[] = {
        {"text", "Network", "LanIPAddr", "SaveNetwork", "81:01:read"},
        {"check box", "Device", "Beeper", "SaveDevice", "40:07:read"},
        {"power-control selector", "PowerControl", "PcSelector", "SavePowerControl", "10:02:read"},
        {"own consumption", "PowerControl", "PcConsumption", "SavePowerControl", "10:07:read"},
    };
    for (const auto &row : rows) {
        for (bool answered : {true, false}) {
            QTest::addRow("%s, re-read %s", row.kind, answered ? "answered" : "failed")
                << row.page << row.key << row.buttons << row.read << answered;
        }
    }
}

// The user changes a setting, opens another page and comes back while the
// setting's group is read again, then resets the page and transfers it: the
// device is sent what it held, never the change that was reset.
void TestOrvaneReadFailures::resetGoesBackToWhatWasRead()
{
    QFETCH(QString, page);
    QFETCH(QString, key);
    QFETCH(QString, buttons);
    QFETCH(QString, read);
    QFETCH(bool, answered);
    DevSimPowerControl &meter = f->sim.device().powerControl;
    meter.useConsumption = true;
    meter.systemPowerW = 5000;
    meter.pulsesPerKWh = 1000;
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    view->doSelect(page);
    QVERIFY(drainLink());
    WizInput *row = view->findInput(key);
    QVERIFY(!shownValue(row).isEmpty());
    const QVariant loaded = row->value();
    const HeldSettings before(f->sim);

    if (key == QLatin1String("LanIPAddr")) {
        rowEditor<QCheckBox>(*view->findInput(QStringLiteral("LanDHCP")))->click();
        typeInto(rowEditor<QLineEdit>(*row), QStringLiteral("192.168.001.123"));
    } else if (key == QLatin1String("Beeper")) {
        rowEditor<QCheckBox>(*row)->click();
    } else if (key == QLatin1String("PcSelector")) {
        row->findChild<QRadioButton *>(QStringLiteral("rb3"))->click();
        row->findChild<QComboBox *>(QStringLiteral("cbMaxInjection"))->setCurrentIndex(5);
    } else {
        typeInto(row->findChild<QLineEdit *>(QStringLiteral("lineEdit")), QStringLiteral("7123"));
    }
    QVERIFY(row->value() != loaded);

    view->doSelect(QStringLiteral("Home"));
    QVERIFY(drainLink());
    DevSim::FaultTarget readAgain;
    QVERIFY(DevSim::faultTargetFromText(read, &readAgain));
    f->sim.setFaultTarget(readAgain);
    if (!answered)
        f->sim.setFault(DevSim::NoReply);
    view->doSelect(page);
    QVERIFY(drainLink());
    f->sim.setFault(DevSim::NoFault);
    QCOMPARE(row->isValueUnknown(), !answered);
    f->sim.clearFrameLog();

    auto *box = dynamic_cast<WizInputButtonbox *>(view->findInput(buttons));
    QVERIFY(box);
    box->cancelButton()->click();
    QVERIFY(box->saveButton()->isEnabled());
    box->saveButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(orvane->mbDataSend), WaitMs);
    QCOMPARE(boxText(orvane->mbDataSend), orvaneText("locOrvaneDataSend"));
    QVERIFY(f->writeCount() > 0);
    QVERIFY(HeldSettings(f->sim) == before);
}

void TestOrvaneReadFailures::neverReadRowsShowNoValue_data()
{
    QTest::addColumn<bool>("noisy");
    QTest::addColumn<QString>("status");
    QTest::newRow("line noisy from the start") << true << "locDeviceLineNotQuiet %1";
    // Later than the link waits.
    QTest::newRow("every reply late") << false << "locDeviceNoAnswer %1";
}

// The device's identity never comes: no row shows a value the device did
// not send, on any page.
void TestOrvaneReadFailures::neverReadRowsShowNoValue()
{
    QFETCH(bool, noisy);
    QFETCH(QString, status);
    if (noisy) {
        f->sim.setNoise(100);
    } else {
        f->sim.setLateReplyMs(1500);
        f->sim.setFault(DevSim::LateReply);
    }
    QVERIFY(showPage());
    CategoryView *view = f->orvane->view;
    const QString failed = orvaneText(qPrintable(status)).arg(f->orvane->usbManager->friendlyName());
    QTRY_COMPARE_WITH_TIMEOUT(this->status(), failed, WaitMs);
    QCOMPARE(int(deviceRevision), 0);

    const char *const rows[][2] = {{"Home", "PowerControlLevel"}, {"Network", "NetTestProgress"},
                                   {"Network", "LanDHCP"},        {"Device", "Beeper"},
                                   {"PowerControl", "PcSelector"}, {"PowerControl", "PcConsumption"}};
    for (const auto &row : rows) {
        view->doSelect(QLatin1String(row[0]));
        WizInput *input = view->findInput(QLatin1String(row[1]));
        QVERIFY2(shownValue(input).isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(row[1], shownValue(input))));
    }
}

void TestOrvaneReadFailures::noiseAfterConnectingIsNamed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("log");
    QTest::newRow("Network") << "Network" << false;
    QTest::newRow("Device, fault memory") << "Device" << true;
    QTest::newRow("PowerControl, its log") << "PowerControl" << true;
}

// The line turns noisy once the device was read: a page opened then is not
// read, and the status says that nothing could be sent, not that some
// values failed or that the device stopped answering; once the line is quiet
// again, a log that could not be asked for is named so.
void TestOrvaneReadFailures::noiseAfterConnectingIsNamed()
{
    QFETCH(QString, page);
    QFETCH(bool, log);
    QVERIFY(f->connect());
    lastLoadWas(QStringLiteral("Home"));
    f->sim.setNoise(100);
    f->orvane->view->doSelect(page);
    const QString noisy = orvaneText("locDeviceLineNotQuiet %1").arg(f->orvane->usbManager->friendlyName());
    QTRY_COMPARE_WITH_TIMEOUT(status(), noisy, WaitMs);
    QCOMPARE(f->sim.frameLog(), QList<QByteArray>());

    f->sim.setNoise(0);
    QVERIFY(drainLink());
    QVERIFY2(status().startsWith(connectedText()), qPrintable(status()));
    const QString notSent = orvaneText("locLogNotSentNote %1").arg(0);
    QCOMPARE(status().contains(notSent), log);
    QVERIFY2(!status().contains(orvaneText("locLogStoppedNote %1").section(QLatin1Char('%'), 0, 0)),
             qPrintable(status()));
}

void TestOrvaneReadFailures::writeThatNeverLeftIsNamedSo_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("notice");
    QTest::newRow("save on Network") << "Network" << "locSettingsNotSent %1";
    QTest::newRow("save on Device") << "Device" << "locSettingsNotSent %1";
    QTest::newRow("wizard's search start") << "wizard" << "locWizardStepNotSent %1";
    QTest::newRow("import") << "import" << "locBackupRestoreNotSent %1";
}

// On a line that never goes quiet no write leaves: the notice says the
// settings were not sent, never that they may have been applied.
void TestOrvaneReadFailures::writeThatNeverLeftIsNamedSo()
{
    QFETCH(QString, flow);
    QFETCH(QString, notice);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    MbNotify *box = orvane->mbDataSend;
    if (flow == QLatin1String("wizard")) {
        view->onWizardShow();
        box = orvane->mbWizardFinished;
    } else if (flow == QLatin1String("import")) {
        f->backupFile = f->dir.filePath(QStringLiteral("settings.bak"));
        orvane->saveBackup(nullptr, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f->backupFile), WaitMs);
    } else {
        view->doSelect(flow);
    }
    QVERIFY(drainLink());
    f->sim.clearFrameLog();
    f->sim.setNoise(100);

    if (flow == QLatin1String("wizard")) {
        WizInput *search = orvane->startScanInput;
        emit search->saveValue(search, true);
    } else if (flow == QLatin1String("import")) {
        orvane->loadBackup(nullptr, QVariant());
    } else {
        orvane->saveCategory(view->currentCategory());
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->host.shownBox(), static_cast<QWidget *>(box), WaitMs);
    const QString shown = boxText(box);
    QVERIFY2(shown.startsWith(orvaneText(qPrintable(notice)).section(QLatin1Char('%'), 0, 0)), qPrintable(shown));
    QVERIFY2(!shown.contains(orvaneText("locSettingsNotConfirmed %1").section(QLatin1Char('%'), 0, 0)),
             qPrintable(shown));
    QCOMPARE(f->writeCount(), 0);
}

// During the wizard a save whose write never left changed nothing on the
// device: its rows keep what the user set, to be sent again, and once the
// line is quiet the status says nothing of values that could not be read.
void TestOrvaneReadFailures::wizardSaveThatNeverLeftKeepsItsValues()
{
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    CategoryView *view = orvane->view;
    view->onWizardShow();
    QVERIFY(drainLink());
    WizInput *address = view->findInput(QStringLiteral("LanIPAddr"));
    const QString typed = QStringLiteral("192.168.001.123");
    view->setInputValue(QStringLiteral("LanDHCP"), false);
    view->setInputValue(address->key(), typed);
    f->sim.clearFrameLog();
    f->sim.setNoise(100);

    orvane->saveCategory(view->findCategory(QStringLiteral("Network")));
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(orvaneText("locDeviceLineNotQuiet %1").section(QLatin1Char('%'), 0, 0)),
                             WaitMs);
    f->sim.setNoise(0);
    QVERIFY(drainLink());
    QCOMPARE(f->writeCount(), 0);
    QVERIFY(!address->isValueUnknown());
    QCOMPARE(address->value().toString(), typed);
    QVERIFY2(!status().contains(orvaneText("locReadFailedNote")), qPrintable(status()));
    QVERIFY(view->isWizardActive());
}

QTEST_MAIN(TestOrvaneReadFailures)
#include "tst_orvanereadfailures.moc"
