#include <QDateTime>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "category.h"
#include "categoryview.h"
#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "fakeiodevice.h"
#include "icommand.h"
#include "kivdatatable.h"
#include "maintenancefixture.h"
#include "orvane.h"
#include "resultmap.h"
#include "wizinputbutton.h"
#include "wizinputtable.h"

namespace {

constexpr int WaitMs = MaintenanceFixture::WaitMs;

QTableWidget *rowsOf(WizInputtable *table)
{
    return table->table()->tableWidget();
}

QString timeText(quint32 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
}

// One fault-memory entry as its decoder hands it on, item 1 first.
QVariantMap faultEntry(const QString &group, quint32 time, bool read = false)
{
    QVariantMap result{{group, true}};
    ResultMap::insertList(result, QStringLiteral("Error"),
                          {time, read, QStringLiteral("Inverter"), QStringLiteral("Fault"), QStringLiteral("[1]")});
    return result;
}

// The log tables are read one entry at a time: answers every read of the
// device from call from on, also those that the answers bring, with reply.
void answerReads(FakeIoDevice &device, const std::function<QVariantMap(const QString &group)> &reply, int from = 0)
{
    for (int i = from; i < device.calls.size(); ++i) {
        const FakeIoDevice::Call call = device.calls.at(i);
        call.resultCommand->execute(reply(call.request.toMap().firstKey()));
    }
}

QVariantMap emptyEntry(const QString &group)
{
    return QVariantMap{{group, true}};
}

} // namespace

// The fault memory and the power-control log as tables: the reads the
// controller queues, the walk through the simulator's logs and the marking
// of all faults as read.
class TestOrvaneLogTables : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void queuedReads_data();
    void queuedReads();
    void tableStopsAtAThousandEntries();
    void reloadOnlyWhenReachedFromAnotherCategory();
    void newestThenPreviousWalkThroughTheDevice();
    void otherEntriesAfterAnInterruptedWalkLeaveNoGap_data();
    void otherEntriesAfterAnInterruptedWalkLeaveNoGap();
    void walkStartedAgainTakesNoReplyOfTheOldOne_data();
    void walkStartedAgainTakesNoReplyOfTheOldOne();
    void tableButtons_data();
    void tableButtons();
    void acceptErrorMarksReadAndReloadsLater();
    void onlyTheFaultTableGatesAcceptError();

private:
    void lastLoadWas(const QString &category);
    Category *category(const QString &name) const { return f->orvane->view->findCategory(name); }

    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneLogTables::init()
{
    f = std::make_unique<MaintenanceFixture>();
    deviceRevision = 1700;
}

void TestOrvaneLogTables::cleanup()
{
    f.reset();
}

// The controller remembers the last loaded category across views; tests
// start from a known one.
void TestOrvaneLogTables::lastLoadWas(const QString &name)
{
    FakeIoDevice elsewhere;
    f->orvane->loadCategoryCommon(&elsewhere, true, category(name));
}

void TestOrvaneLogTables::queuedReads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("cleared");

    auto reads = [](const char *newest, const char *prev, int prevCount) {
        QStringList groups;
        if (newest)
            groups << QLatin1String(newest);
        for (int i = 0; i < prevCount; ++i)
            groups << QLatin1String(prev);
        return groups;
    };
    QTest::newRow("fault memory, newest") << int(Orvane::ErrorTable) << int(Orvane::LoadNewest)
                                          << reads("ERROR_NEWEST", "ERROR_PREV", 99) << true;
    QTest::newRow("fault memory, more") << int(Orvane::ErrorTable) << int(Orvane::LoadMore)
                                        << reads(nullptr, "ERROR_PREV", 101) << false;
    QTest::newRow("fault memory, older") << int(Orvane::ErrorTable) << int(Orvane::LoadOlder)
                                         << reads(nullptr, "ERROR_PREV", 99) << false;
    QTest::newRow("power-control log, newest") << int(Orvane::PowercontrolTable) << int(Orvane::LoadNewest)
                                               << reads("PC_LOG_NEWEST", "PC_LOG_PREV", 99) << true;
    QTest::newRow("power-control log, more") << int(Orvane::PowercontrolTable) << int(Orvane::LoadMore)
                                             << reads(nullptr, "PC_LOG_PREV", 101) << false;
    // 3 is a value of the operation type (its enumerators span two bits) but
    // no operation. The table type and the buttons have no such value: any
    // other number cast to them would be undefined behaviour.
    QTest::newRow("unknown operation") << int(Orvane::ErrorTable) << 3 << QStringList() << false;
}

void TestOrvaneLogTables::queuedReads()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(QStringList, groups);
    QFETCH(bool, cleared);
    Orvane *orvane = f->orvane;
    for (WizInputtable *table : {orvane->errorTable, orvane->pcLogTable})
        table->setValues({FirstFaultTime, true, QStringLiteral("kept")});

    FakeIoDevice device;
    orvane->loadErrorTable(Orvane::LogTableType(type), Orvane::LogTableOperation(operation), &device);
    answerReads(device, emptyEntry);

    QStringList sent;
    for (const FakeIoDevice::Call &call : qAsConst(device.calls)) {
        const QVariantMap request = call.request.toMap();
        QCOMPARE(request.size(), 1);
        QCOMPARE(request.first(), QVariant(false));
        // One taker for all reads of the walk, which shows what they bring.
        QVERIFY(call.resultCommand);
        QCOMPARE(call.resultCommand, device.calls.constFirst().resultCommand);
        QCOMPARE(call.queueEmptyCommand, static_cast<ICommand *>(orvane->cmdListEmpty));
        sent << request.firstKey();
    }
    QCOMPARE(sent, groups);
    WizInputtable *table = type == Orvane::PowercontrolTable ? orvane->pcLogTable : orvane->errorTable;
    QCOMPARE(rowsOf(table)->rowCount(), cleared ? 0 : 1);
}

void TestOrvaneLogTables::tableStopsAtAThousandEntries()
{
    Orvane *orvane = f->orvane;
    FakeIoDevice device;
    orvane->loadErrorTable(Orvane::ErrorTable, Orvane::LoadNewest, &device);
    for (int page = 0; page < 9; ++page)
        orvane->loadErrorTable(Orvane::ErrorTable, Orvane::LoadMore, &device);

    // Every read brings an entry, each one minute older than the one before.
    quint32 time = FirstFaultTime + 2000 * 60;
    answerReads(device, [&time](const QString &group) {
        const QVariantMap entry = faultEntry(group, time);
        time -= 60;
        return entry;
    });
    QCOMPARE(device.calls.size(), 100 + 9 * 101);
    QTableWidget *rows = rowsOf(orvane->errorTable);
    QCOMPARE(rows->rowCount(), WizInputtable::maxEntries);
    QCOMPARE(rows->item(0, 2)->text(), timeText(FirstFaultTime + 2000 * 60));
    QCOMPARE(rows->item(999, 2)->text(), timeText(FirstFaultTime + 1001 * 60));

    // The latest entries start a fresh table.
    device.calls.clear();
    orvane->loadErrorTable(Orvane::ErrorTable, Orvane::LoadNewest, &device);
    QCOMPARE(rows->rowCount(), 0);
    device.calls.first().resultCommand->execute(faultEntry(QStringLiteral("ERROR_NEWEST"), time));
    QCOMPARE(rows->rowCount(), 1);
}

void TestOrvaneLogTables::reloadOnlyWhenReachedFromAnotherCategory()
{
    Orvane *orvane = f->orvane;
    lastLoadWas(QStringLiteral("Home"));
    const auto logReads = [](const FakeIoDevice &device, const QString &newest) {
        return device.requestedGroups().count(newest);
    };

    FakeIoDevice device;
    orvane->loadCategoryCommon(&device, false, category(QStringLiteral("Device")));
    answerReads(device, emptyEntry);
    QCOMPARE(logReads(device, QStringLiteral("ERROR_NEWEST")), 1);
    QCOMPARE(logReads(device, QStringLiteral("ERROR_PREV")), 99);

    // A poll, or the page shown again on the same category.
    int answered = device.calls.size();
    orvane->loadCategoryCommon(&device, true, category(QStringLiteral("Device")));
    orvane->loadCategoryCommon(&device, false, category(QStringLiteral("Device")));
    answerReads(device, emptyEntry, answered);
    QCOMPARE(logReads(device, QStringLiteral("ERROR_NEWEST")), 1);

    answered = device.calls.size();
    orvane->loadCategoryCommon(&device, false, category(QStringLiteral("Home")));
    orvane->loadCategoryCommon(&device, false, category(QStringLiteral("Device")));
    answerReads(device, emptyEntry, answered);
    QCOMPARE(logReads(device, QStringLiteral("ERROR_NEWEST")), 2);

    answered = device.calls.size();
    orvane->loadCategoryCommon(&device, false, category(QStringLiteral("PowerControl")));
    answerReads(device, emptyEntry, answered);
    QCOMPARE(logReads(device, QStringLiteral("PC_LOG_NEWEST")), 1);
    QCOMPARE(logReads(device, QStringLiteral("PC_LOG_PREV")), 99);
    QCOMPARE(logReads(device, QStringLiteral("ERROR_NEWEST")), 2);
}

void TestOrvaneLogTables::newestThenPreviousWalkThroughTheDevice()
{
    fillFaultMemory(f->sim, 150);
    QVERIFY(f->connect());
    lastLoadWas(QStringLiteral("Home"));
    CategoryView *view = f->orvane->view;
    QTableWidget *rows = rowsOf(f->orvane->errorTable);

    view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    QCOMPARE(f->frames(0x40, 0x09).size(), 1);
    QCOMPARE(f->frames(0x40, 0x10).size(), 99);
    const QStringList groups = f->readGroups();
    QVERIFY(groups.indexOf(QStringLiteral("ERROR_NEWEST")) < groups.indexOf(QStringLiteral("ERROR_PREV")));
    QCOMPARE(rows->rowCount(), 100);
    QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("001"));
    QCOMPARE(rows->item(0, 2)->text(), timeText(FirstFaultTime + 149 * 60));
    QCOMPARE(rows->item(99, 2)->text(), timeText(FirstFaultTime + 50 * 60));

    // Other entries: the device goes on from the oldest entry read so far;
    // past its oldest it answers empty entries, which add no rows.
    f->sim.clearFrameLog();
    f->orvane->errorTable->table()->prevButton()->click();
    QVERIFY(f->drainLink());
    QCOMPARE(f->frames(0x40, 0x10).size(), 101);
    QCOMPARE(f->frames(0x40, 0x09).size(), 0);
    QCOMPARE(rows->rowCount(), 150);
    QCOMPARE(rows->item(0, 2)->text(), timeText(FirstFaultTime + 149 * 60));
    QCOMPARE(rows->item(100, 2)->text(), timeText(FirstFaultTime + 49 * 60));
    QCOMPARE(rows->item(149, 0)->text(), QStringLiteral("150"));
    QCOMPARE(rows->item(149, 2)->text(), timeText(FirstFaultTime));
}

// A read of the walk that brought no entry may still have moved the
// device's cursor: other entries must not go on from there as if nothing
// had been missed.
void TestOrvaneLogTables::otherEntriesAfterAnInterruptedWalkLeaveNoGap_data()
{
    QTest::addColumn<bool>("pcLog");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("interruptedRead");
    // NoFault: the user leaves the category while that read is on its way.
    QTest::newRow("fault memory, reply late") << false << int(DevSim::LateReply) << 2;
    QTest::newRow("fault memory, reply lost") << false << int(DevSim::NoReply) << 2;
    QTest::newRow("fault memory, refused at the first") << false << int(DevSim::ErrorDDD) << 1;
    QTest::newRow("fault memory, category left") << false << int(DevSim::NoFault) << 3;
    QTest::newRow("power-control log, reply late") << true << int(DevSim::LateReply) << 2;
    QTest::newRow("power-control log, reply refused") << true << int(DevSim::ErrorBBB) << 3;
    QTest::newRow("power-control log, category left") << true << int(DevSim::NoFault) << 1;
}

void TestOrvaneLogTables::otherEntriesAfterAnInterruptedWalkLeaveNoGap()
{
    QFETCH(bool, pcLog);
    QFETCH(int, fault);
    QFETCH(int, interruptedRead);
    QVERIFY(f->connect());
    lastLoadWas(QStringLiteral("Home"));
    Orvane *orvane = f->orvane;
    WizInputtable *table = pcLog ? orvane->pcLogTable : orvane->errorTable;
    QTableWidget *rows = rowsOf(table);
    const int timeColumn = pcLog ? 1 : 2;
    // Every entry of the log, newest first.
    QStringList entries;
    const DevSimFaultLog &log = f->sim.device().faultLog;
    if (pcLog) {
        for (const DevSimFaultLog::PcLogEntry &entry : log.pcLog)
            entries.prepend(timeText(entry.time));
    } else {
        for (const DevSimFaultLog::Fault &entry : log.faults)
            entries.prepend(timeText(entry.time));
    }
    QVERIFY(entries.size() > interruptedRead);
    const auto shown = [&] {
        QStringList times;
        for (int row = 0; row < rows->rowCount(); ++row)
            times << rows->item(row, timeColumn)->text();
        return times;
    };

    const quint8 prev = pcLog ? 0x14 : 0x10;
    int prevReads = 0;
    bool interrupted = false;
    auto interrupt = connect(&f->sim, &DevSim::frameReceived, this, [&](const QByteArray &frame) {
        if (quint8(frame.at(0)) != 0x40 || quint8(frame.at(1)) != prev || ++prevReads != interruptedRead)
            return;
        interrupted = true;
        if (fault == DevSim::NoFault) {
            orvane->leaveCategory(orvane->view->currentCategory());
            return;
        }
        DevSim::FaultTarget target;
        target.classByte = 0x40;
        target.commandByte = prev;
        target.operation = 1;
        f->sim.setFaultTarget(target);
        // Later than the link waits.
        f->sim.setLateReplyMs(1500);
        f->sim.setFault(DevSim::Fault(fault), 1);
    });
    orvane->view->doSelect(pcLog ? QStringLiteral("PowerControl") : QStringLiteral("Device"));
    QTRY_VERIFY_WITH_TIMEOUT(interrupted, WaitMs);
    disconnect(interrupt);
    // A late reply has come and gone before anything else is asked.
    QTRY_VERIFY_WITH_TIMEOUT(!f->sim.hasPendingOutput(), WaitMs);
    QVERIFY(f->drainLink());
    // The walk kept what came before the interrupted read.
    QCOMPARE(shown(), entries.mid(0, interruptedRead));

    // Other entries: whatever the table shows then has no entry missing.
    f->sim.clearFrameLog();
    table->click(WizInputtable::Prev);
    QVERIFY(f->drainLink());
    QCOMPARE(shown(), entries);
    for (int row = 0; row < rows->rowCount(); ++row)
        QCOMPARE(rows->item(row, 0)->text().toInt(), row + 1);
}

// A walk started afresh while a read of the one before is still queued: the
// old read's entry is no entry of the new walk, which would show it twice.
void TestOrvaneLogTables::walkStartedAgainTakesNoReplyOfTheOldOne_data()
{
    QTest::addColumn<bool>("viaOtherCategory");
    // The texts set anew (a language change) reload the table, and the
    // Device page is opened before that read went out.
    QTest::newRow("category opened at once") << true;
    QTest::newRow("latest entries pressed again") << false;
}

void TestOrvaneLogTables::walkStartedAgainTakesNoReplyOfTheOldOne()
{
    QFETCH(bool, viaOtherCategory);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    QTableWidget *rows = rowsOf(orvane->errorTable);
    QStringList entries;
    for (const DevSimFaultLog::Fault &entry : f->sim.device().faultLog.faults)
        entries.prepend(timeText(entry.time));
    if (!viaOtherCategory) {
        orvane->view->doSelect(QStringLiteral("Device"));
        QVERIFY(f->drainLink());
    }

    orvane->errorTableButtonClicked(WizInputtable::Newest);
    if (viaOtherCategory)
        orvane->view->doSelect(QStringLiteral("Device"));
    else
        orvane->errorTableButtonClicked(WizInputtable::Newest);
    QVERIFY(f->drainLink());
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->item(row, 2)->text();
    QCOMPARE(shown, entries);
}

void TestOrvaneLogTables::tableButtons_data()
{
    QTest::addColumn<bool>("pcLog");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("newestReads");
    QTest::addColumn<int>("prevReads");
    QTest::addColumn<bool>("cleared");
    // fault memory: 40 09 newest, 40 10 previous; power-control log: 40 13, 40 14
    QTest::newRow("fault memory, btnFirst") << false << int(WizInputtable::Newest) << 1 << 99 << true;
    QTest::newRow("fault memory, btnPrev") << false << int(WizInputtable::Prev) << 0 << 101 << false;
    QTest::newRow("power-control log, btnFirst") << true << int(WizInputtable::Newest) << 1 << 99 << true;
    QTest::newRow("power-control log, btnPrev") << true << int(WizInputtable::Prev) << 0 << 101 << false;
}

void TestOrvaneLogTables::tableButtons()
{
    QFETCH(bool, pcLog);
    QFETCH(int, button);
    QFETCH(int, newestReads);
    QFETCH(int, prevReads);
    QFETCH(bool, cleared);
    QVERIFY(f->connect());
    Orvane *orvane = f->orvane;
    WizInputtable *table = pcLog ? orvane->pcLogTable : orvane->errorTable;
    table->setValues({FirstFaultTime, true, QStringLiteral("kept")});

    const auto type = WizInputtable::ButtonType(button);
    if (pcLog)
        orvane->powercontrolTableButtonClicked(type);
    else
        orvane->errorTableButtonClicked(type);
    QVERIFY(f->drainLink());

    const quint8 newest = pcLog ? 0x13 : 0x09;
    const quint8 prev = pcLog ? 0x14 : 0x10;
    QCOMPARE(f->frames(0x40, newest).size(), newestReads);
    QCOMPARE(f->frames(0x40, prev).size(), prevReads);
    // The simulator's sample logs are short: any page of reads brings them
    // all, the device's cursor being at rest on its newest entry.
    const int sampleEntries = pcLog ? f->sim.device().faultLog.pcLog.size() : f->sim.device().faultLog.faults.size();
    const int kept = cleared ? 0 : 1;
    QCOMPARE(rowsOf(table)->rowCount(), kept + (newestReads + prevReads > 0 ? sampleEntries : 0));
}

void TestOrvaneLogTables::acceptErrorMarksReadAndReloadsLater()
{
    QVERIFY(f->connect());
    lastLoadWas(QStringLiteral("Home"));
    f->shortenTableActivation(100);
    Orvane *orvane = f->orvane;
    orvane->view->doSelect(QStringLiteral("Device"));
    QVERIFY(f->drainLink());
    QTableWidget *rows = rowsOf(orvane->errorTable);
    QCOMPARE(rows->rowCount(), f->sim.device().faultLog.faults.size());
    QCOMPARE(rows->item(0, 1)->checkState(), Qt::Unchecked);
    QTRY_VERIFY_WITH_TIMEOUT(orvane->acceptErrorInput->isEnabled(), WaitMs);
    f->sim.clearFrameLog();

    orvane->acceptErrorInput->findChild<QPushButton *>()->click();
    QVERIFY(!orvane->acceptErrorInput->isEnabled());
    QVERIFY(!orvane->errorTable->table()->firstButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(f->frames(0x40, 0x0A).size(), 1, WaitMs);
    // The reload waits a second, not the link.
    auto *delay = orvane->findChild<QTimer *>(QStringLiteral("acceptTimer"));
    QVERIFY(delay && delay->isActive());
    QCOMPARE(delay->interval(), 1000);
    QVERIFY(f->drainLink());
    QCOMPARE(f->frames(0x40, 0x09).size(), 0);

    delay->setInterval(10);
    QTRY_COMPARE_WITH_TIMEOUT(f->frames(0x40, 0x09).size(), 1, WaitMs);
    QVERIFY(f->drainLink());
    const auto log = f->sim.frameLog();
    int acknowledged = -1;
    int reloaded = -1;
    for (int i = 0; i < log.size(); ++i) {
        if (quint8(log.at(i).at(1)) == 0x0A)
            acknowledged = i;
        if (quint8(log.at(i).at(1)) == 0x09 && reloaded < 0)
            reloaded = i;
    }
    QVERIFY(acknowledged >= 0 && acknowledged < reloaded);
    QCOMPARE(f->frames(0x40, 0x10).size(), 99);
    for (int row = 0; row < rows->rowCount(); ++row)
        QCOMPARE(rows->item(row, 1)->checkState(), Qt::Checked);
    // "All read" comes back with the table's buttons.
    QTRY_VERIFY_WITH_TIMEOUT(orvane->acceptErrorInput->isEnabled(), WaitMs);
}

void TestOrvaneLogTables::onlyTheFaultTableGatesAcceptError()
{
    Orvane *orvane = f->orvane;
    orvane->pcLogTable->setButtonsEnabled(false);
    QVERIFY(orvane->acceptErrorInput->isEnabled());
    orvane->errorTable->setButtonsEnabled(false);
    QVERIFY(!orvane->acceptErrorInput->isEnabled());
    orvane->pcLogTable->setButtonsEnabled(true);
    QVERIFY(!orvane->acceptErrorInput->isEnabled());
    orvane->errorTable->setButtonsEnabled(true);
    QVERIFY(orvane->acceptErrorInput->isEnabled());

    // Without a USB manager the buttons and the delay queue nothing and
    // touch no table.
    orvane->errorTable->setValues({FirstFaultTime, true, QStringLiteral("kept")});
    orvane->errorTableButtonClicked(WizInputtable::Newest);
    orvane->powercontrolTableButtonClicked(WizInputtable::Prev);
    orvane->acceptErrors(orvane->acceptErrorInput, true);
    orvane->acceptTimeout();
    QCOMPARE(rowsOf(orvane->errorTable)->rowCount(), 1);
}

QTEST_MAIN(TestOrvaneLogTables)
#include "tst_orvanelogtables.moc"
