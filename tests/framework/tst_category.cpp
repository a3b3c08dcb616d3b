/*
 * Tests Category against a FakeIoDevice: which load and save requests it queues, how the revision
 * gate marks rows, and how it owns its rows, tile and page. build turns compact "key:group:flags"
 * layouts into TestRows valued "<key>-value" and fills the fake's key-to-group table. init and
 * cleanup reset the recorded calls, that table and the global deviceRevision around each test.
 * Each test then checks device.calls or requestedGroups and the rows' label colours.
 */
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include "category.h"
#include "categoryselector.h"
#include "fakeiodevice.h"
#include "recordingcommand.h"
#include "testrow.h"
#include "wizinputbuttonbox.h"

// A row of a table-driven category: "key:group:flags" where group may be
// empty (no group carries the key) and flags hold any of
//   c cyclic, r read-only, n not loadable, h not shown, x too new.
struct RowLayout
{
    QString key;
    QString group;
    QString flags;
};

class tst_Category : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestLoadSendsOneReadPerGroupInKeyOrder();
    void requestLoadFlagFollowsFirstConsideredRow_data();
    void requestLoadFlagFollowsFirstConsideredRow();
    void requestLoadOnlyCyclicStillRelabels();
    void requestLoadRevisionGate();
    void requestLoadSkipsUnloadableAndHiddenRows();
    void requestLoadAllIgnoresRevisionAndCyclic();
    void requestSaveRuns_data();
    void requestSaveRuns();
    void requestSaveLeavesOutRefusedGroups_data();
    void requestSaveLeavesOutRefusedGroups();
    void nullDeviceBuildsNothing();

    void buttonBoxIsTakenByKey();
    void hasCyclicInputs();
    void clearInputsClearsEveryRow();
    void rowsStackBeforeTheSpacer();
    void tileIsDeletedExactlyOnce_data();
    void tileIsDeletedExactlyOnce();

private:
    Category *build(const QList<RowLayout> &rows);
    static bool labelIsRed(WizInput *row);

    // Shared by every test: init clears calls and groupOfKey only, so the fake's counters carry
    // over from test to test.
    FakeIoDevice device;
    RecordingCommand resultCommand;
    RecordingCommand emptyCommand;
    // Set by build or directly by a test. cleanup deletes it, and with it its rows.
    Category *category = nullptr;
};

Q_DECLARE_METATYPE(QList<RowLayout>)

static QList<RowLayout> rows(const QStringList &layouts)
{
    QList<RowLayout> out;
    for (const QString &layout : layouts) {
        // Missing parts become empty strings through value(), so "Y:" and "Y" both give a row with
        // no group and no flags.
        const QStringList parts = layout.split(QLatin1Char(':'));
        out.append({parts.value(0), parts.value(1), parts.value(2)});
    }
    return out;
}

void tst_Category::init()
{
    device.calls.clear();
    device.groupOfKey.clear();
    // Rows without the x flag ask for exactly this revision, so they pass the gate at the start of
    // every test.
    deviceRevision = 5;
}

void tst_Category::cleanup()
{
    delete category;
    category = nullptr;
    // Reset so that no later test sees this test's revision.
    deviceRevision = 0;
}

Category *tst_Category::build(const QList<RowLayout> &layouts)
{
    category = new Category(nullptr, QStringLiteral("Network"));
    for (const RowLayout &layout : layouts) {
        const int isStatic = layout.flags.contains(QLatin1Char('c')) ? 0 : 1;
        const int writable = layout.flags.contains(QLatin1Char('r')) ? 0 : 1;
        const int loadable = layout.flags.contains(QLatin1Char('n')) ? 0 : 1;
        // x asks for one revision above the current one, 6 while deviceRevision is 5.
        const ushort minRevision = layout.flags.contains(QLatin1Char('x')) ? deviceRevision + 1 : deviceRevision;
        auto *row = new TestRow(nullptr, layout.key, false, WizInput::Enabled, isStatic, writable, loadable, 0,
                                minRevision);
        // Hiding is done by clearing Shown and refreshing, while the constructor's hidden argument
        // stays 0.
        if (layout.flags.contains(QLatin1Char('h'))) {
            row->state &= uchar(~WizInput::Shown);
            row->refreshState();
        }
        // Every row holds "<key>-value", which the save tests expect to find in write requests.
        row->setValue(layout.key + QStringLiteral("-value"));
        // An empty group leaves the key out of the table, so groupForKey returns an empty string
        // for it.
        if (!layout.group.isEmpty())
            device.groupOfKey.insert(layout.key, layout.group);
        category->addInput(row);
    }
    return category;
}

bool tst_Category::labelIsRed(WizInput *row)
{
    auto *label = row->findChild<QLabel *>(QStringLiteral("lblInputLabel"));
    // Red is detected by the colour in the label's style sheet; a row with no such label counts as
    // not red.
    return label && label->styleSheet().contains(QLatin1String("#ff0000"));
}

void tst_Category::requestLoadSendsOneReadPerGroupInKeyOrder()
{
    // The rows name B first and B twice, yet the reads come out as A, B, C: one per group, in
    // group-key order.
    build(rows({"b1:B", "a1:A", "b2:B", "c1:C"}));
    category->requestLoad(false, &device, &resultCommand, &emptyCommand);

    QCOMPARE(device.calls.size(), 3);
    QCOMPARE(device.calls.at(0).request.toMap(), (QVariantMap{{"A", false}}));
    QCOMPARE(device.calls.at(1).request.toMap(), (QVariantMap{{"B", false}}));
    QCOMPARE(device.calls.at(2).request.toMap(), (QVariantMap{{"C", false}}));
    for (const FakeIoDevice::Call &call : device.calls) {
        QCOMPARE(call.resultCommand, &resultCommand);
        QCOMPARE(call.queueEmptyCommand, &emptyCommand);
    }
    // Queuing runs no command; results stay empty until a device answers.
    QVERIFY(resultCommand.results.isEmpty());
}

void tst_Category::requestLoadFlagFollowsFirstConsideredRow_data()
{
    QTest::addColumn<bool>("onlyCyclic");
    QTest::addColumn<QVariantMap>("expected");
    // The read flag is the cyclic state of the first row considered in the group: static s when
    // all rows count, cyclic c when only cyclic ones do.
    QTest::newRow("all rows: the static row comes first") << false << QVariantMap{{"G", false}};
    QTest::newRow("only cyclic: the cyclic row alone") << true << QVariantMap{{"G", true}};
}

void tst_Category::requestLoadFlagFollowsFirstConsideredRow()
{
    QFETCH(bool, onlyCyclic);
    QFETCH(QVariantMap, expected);
    build(rows({"s:G", "c:G:c"}));
    category->requestLoad(onlyCyclic, &device, &resultCommand, nullptr);
    QCOMPARE(device.calls.size(), 1);
    QCOMPARE(device.calls.at(0).request.toMap(), expected);
    QCOMPARE(device.calls.at(0).queueEmptyCommand, nullptr);
}

void tst_Category::requestLoadOnlyCyclicStillRelabels()
{
    build(rows({"s1:G", "s2:H", "none:"}));
    // Every label starts red, so the check below shows that requestLoad turned them back even
    // though it read nothing.
    for (WizInput *row = category->firstInput; row; row = row->nextItem)
        row->setLabelValid(false);

    category->requestLoad(true, &device, &resultCommand, nullptr);

    QVERIFY(device.calls.isEmpty());
    for (WizInput *row = category->firstInput; row; row = row->nextItem)
        QVERIFY2(!labelIsRed(row), qPrintable(row->key()));
}

void tst_Category::requestLoadRevisionGate()
{
    // Three rows need revision 6 against device revision 5. Only E is read, and each too-new row
    // emits signal_InvalidRevision once, giving 3.
    build(rows({"new1:N:x", "equal:E", "new2:N:x", "new3:M:x"}));
    QSignalSpy invalid(category, &Category::signal_InvalidRevision);

    category->requestLoad(false, &device, &resultCommand, nullptr);

    QCOMPARE(device.requestedGroups(), QStringList{"E"});
    QCOMPARE(invalid.count(), 3);
    QVERIFY(labelIsRed(category->firstInput));
    // The too-new first row turns red; the second meets the revision and does not.
    QVERIFY(!labelIsRed(category->firstInput->nextItem));

    // While no device revision is known every row with a minimum is too new.
    device.calls.clear();
    // At revision 0 all four rows fail, equal included, so four more signals bring the count to 7.
    deviceRevision = 0;
    category->requestLoad(false, &device, &resultCommand, nullptr);
    QVERIFY(device.calls.isEmpty());
    QCOMPARE(invalid.count(), 7);
}

void tst_Category::requestLoadSkipsUnloadableAndHiddenRows()
{
    // Both rows need a newer revision yet emit nothing: rows that are not loadable or not shown
    // are passed over before the gate.
    build(rows({"unloadable:U:nx", "hidden:H:hx", "read:R"}));
    QSignalSpy invalid(category, &Category::signal_InvalidRevision);
    category->firstInput->setLabelValid(false);

    category->requestLoad(false, &device, &resultCommand, nullptr);

    QCOMPARE(device.requestedGroups(), QStringList{"R"});
    QCOMPARE(invalid.count(), 0);
    QVERIFY(labelIsRed(category->firstInput)); // neither read nor relabelled
    QVERIFY(!labelIsRed(category->firstInput->nextItem));
}

void tst_Category::requestLoadAllIgnoresRevisionAndCyclic()
{
    // N is read despite x, and C is read once for cyclic and again, but U and H are not read. The
    // flag stays false even though the first C row is cyclic.
    build(rows({"new:N:x", "cyclic:C:c", "again:C", "unloadable:U:n", "hidden:H:h"}));
    QSignalSpy invalid(category, &Category::signal_InvalidRevision);

    category->requestLoadAll(&device, &resultCommand, &emptyCommand);

    QCOMPARE(device.calls.size(), 2);
    QCOMPARE(device.calls.at(0).request.toMap(), (QVariantMap{{"C", false}}));
    QCOMPARE(device.calls.at(1).request.toMap(), (QVariantMap{{"N", false}}));
    QCOMPARE(invalid.count(), 0);
    // No label turns red either, since requestLoadAll applies no revision gate.
    QVERIFY(!labelIsRed(category->firstInput));
}

void tst_Category::requestSaveRuns_data()
{
    QTest::addColumn<QList<RowLayout>>("layouts");
    QTest::addColumn<QList<QVariantMap>>("expected");
    QTest::addColumn<bool>("result");

    // Y has no group and joins the G1 run before it. X3 returns to G1 after G2, so G1 is written
    // twice, each request holding the group key (false) and its rows' keys and values.
    QTest::newRow("rows of no group ride along; a group that comes back starts a new run")
        << rows({"X1:G1", "Y:", "X2:G1", "Z:G2", "X3:G1"})
        << QList<QVariantMap>{
               {{"G1", false}, {"X1", "X1-value"}, {"Y", "Y-value"}, {"X2", "X2-value"}},
               {{"G2", false}, {"Z", "Z-value"}},
               {{"G1", false}, {"X3", "X3-value"}}}
        << true;
    QTest::newRow("a read-only row alone builds no write")
        << rows({"R:G:r"}) << QList<QVariantMap>{} << false;
    QTest::newRow("rows of no group before the first group go nowhere")
        << rows({"Y1:", "Y2:", "X:G"}) << QList<QVariantMap>{{{"G", false}, {"X", "X-value"}}} << true;
    QTest::newRow("a too-new row is left out without ending the run")
        << rows({"X1:G", "N:G:x", "X2:G"})
        << QList<QVariantMap>{{{"G", false}, {"X1", "X1-value"}, {"X2", "X2-value"}}} << true;
    QTest::newRow("a read-only row of another group does not split a run")
        << rows({"X1:G", "R:H:r", "X2:G"})
        << QList<QVariantMap>{{{"G", false}, {"X1", "X1-value"}, {"X2", "X2-value"}}} << true;
    QTest::newRow("rows of no group only") << rows({"Y:"}) << QList<QVariantMap>{} << false;
}

void tst_Category::requestSaveRuns()
{
    QFETCH(QList<RowLayout>, layouts);
    QFETCH(QList<QVariantMap>, expected);
    QFETCH(bool, result);
    build(layouts);

    // requestSave returns whether it queued any request at all.
    QCOMPARE(category->requestSave(&device, &resultCommand, &emptyCommand), result);

    QCOMPARE(device.calls.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(device.calls.at(i).request.toMap(), expected.at(i));
        QCOMPARE(device.calls.at(i).resultCommand, &resultCommand);
        QCOMPARE(device.calls.at(i).queueEmptyCommand, &emptyCommand);
    }
}

void tst_Category::requestSaveLeavesOutRefusedGroups_data()
{
    QTest::addColumn<QList<RowLayout>>("layouts");
    QTest::addColumn<QStringList>("writable");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("skipped");

    const QList<RowLayout> layout = rows({"X1:G1", "Y:", "Z:G2", "X2:G1"});
    // The layout gives runs G1 (X1 with Y), G2 (Z) and G1 (X2). sent gets one entry per run that
    // went out, skipped one per refused group in first-seen order.
    QTest::newRow("every group writable") << layout << QStringList{"G1", "G2"} << QStringList{"G1", "G2", "G1"}
                                          << QStringList{};
    QTest::newRow("one group refused, both its runs")
        << layout << QStringList{"G2"} << QStringList{"G2"} << QStringList{"G1"};
    QTest::newRow("nothing writable") << layout << QStringList{} << QStringList{} << QStringList{"G1", "G2"};
    // G3's only row is read-only, so the predicate never sees G3 and it appears in neither list.
    QTest::newRow("a read-only row is never asked about")
        << rows({"R:G3:r", "Z:G2"}) << QStringList{"G2"} << QStringList{"G2"} << QStringList{};
}

void tst_Category::requestSaveLeavesOutRefusedGroups()
{
    QFETCH(QList<RowLayout>, layouts);
    QFETCH(QStringList, writable);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, skipped);
    build(layouts);

    QStringList sentGroups;
    QStringList skippedGroups;
    const bool any = category->requestSave(
        &device, &resultCommand, &emptyCommand, [&](const QString &group) { return writable.contains(group); },
        &skippedGroups, &sentGroups);
    // any is true exactly when at least one run went out.
    QCOMPARE(any, !sent.isEmpty());
    QCOMPARE(sentGroups, sent);
    QCOMPARE(skippedGroups, skipped);
    // The device receives exactly the runs reported as sent.
    QCOMPARE(device.requestedGroups(), sent);
    // A run that goes out is whole: the ride-along row stays with G1.
    for (const FakeIoDevice::Call &call : qAsConst(device.calls)) {
        const QVariantMap request = call.request.toMap();
        if (request.contains(QStringLiteral("X1")))
            QVERIFY(request.contains(QStringLiteral("Y")));
    }
}

void tst_Category::nullDeviceBuildsNothing()
{
    build(rows({"new:N:x", "a:A"}));
    QSignalSpy invalid(category, &Category::signal_InvalidRevision);
    // With a null device nothing is queued, and the checks below show the revision gate does not
    // run either.
    category->requestLoad(false, nullptr, &resultCommand, nullptr);
    category->requestLoadAll(nullptr, &resultCommand, nullptr);
    QVERIFY(!category->requestSave(nullptr, &resultCommand, nullptr));
    QCOMPARE(invalid.count(), 0);
    QVERIFY(!labelIsRed(category->firstInput));
}

void tst_Category::buttonBoxIsTakenByKey()
{
    category = new Category(nullptr, QStringLiteral("Network"));
    Category other(nullptr, QStringLiteral("Device"));
    QVERIFY(!category->hasButtonBox());

    // Its key names the Network category, so added to Device it is not taken as that category's
    // button box.
    auto *foreignBox = new WizInputButtonbox(nullptr, QStringLiteral("SaveNetwork"), true, WizInput::Enabled);
    other.addInput(foreignBox);
    QVERIFY(!other.hasButtonBox());

    category->addInput(new TestRow(nullptr, QStringLiteral("SaveNetwork")));
    QVERIFY(!category->hasButtonBox()); // right key, wrong kind

    auto *box = new WizInputButtonbox(nullptr, QStringLiteral("SaveNetwork"), true, WizInput::Enabled);
    category->addInput(box);
    QVERIFY(category->hasButtonBox());
    QCOMPARE(category->buttonBox(), box);
}

void tst_Category::hasCyclicInputs()
{
    category = new Category(nullptr, QStringLiteral("Network"));
    QVERIFY(!category->hasCyclicInputs());
    category->addInput(new TestRow(nullptr, QStringLiteral("static")));
    QVERIFY(!category->hasCyclicInputs());
    // Cyclic counts whatever the other flags say.
    category->addInput(new TestRow(nullptr, QStringLiteral("cyclic"), false, WizInput::Enabled, 0, 1, 0));
    QVERIFY(category->hasCyclicInputs());
}

void tst_Category::clearInputsClearsEveryRow()
{
    build(rows({"a:A", "b:", "c:C:r"}));
    // Every row is cleared exactly once, read-only and groupless rows included.
    category->clearInputs();
    for (WizInput *row = category->firstInput; row; row = row->nextItem)
        QCOMPARE(static_cast<TestRow *>(row)->clearCount, 1);
}

void tst_Category::rowsStackBeforeTheSpacer()
{
    build(rows({"a:A", "b:B"}));
    auto *plain = new QLabel(QStringLiteral("plain"));
    category->insertWidget(plain);
    auto *layout = category->page()->widget()->layout();
    // Two rows, the plain label and the trailing spacer: insertWidget places a widget after the
    // rows and before the spacer.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), category->firstInput);
    QCOMPARE(layout->itemAt(1)->widget(), category->lastInput);
    QCOMPARE(layout->itemAt(2)->widget(), plain);
    QVERIFY(layout->itemAt(3)->spacerItem());
    // Rows are also chained through nextItem and prevItem in the order they were added.
    QCOMPARE(category->firstInput->nextItem, category->lastInput);
    QCOMPARE(category->lastInput->prevItem, category->firstInput);
}

void tst_Category::tileIsDeletedExactlyOnce_data()
{
    QTest::addColumn<bool>("columnGoesFirst");
    QTest::newRow("category deleted while its tile sits in the column") << false;
    QTest::newRow("column deleted before the category") << true;
}

void tst_Category::tileIsDeletedExactlyOnce()
{
    QFETCH(bool, columnGoesFirst);
    auto *column = new QWidget;
    auto *stack = new QWidget;
    build(rows({"a:A"}));
    // A QPointer turns null when its object is deleted, so each check proves deletion without
    // touching freed memory.
    QPointer<CategorySelector> tile = category->selector();
    QPointer<QScrollArea> page = category->page();
    QPointer<WizInput> row = category->firstInput;
    tile->setParent(column); // the view moves it into its category column
    page->setParent(stack);

    // Column first: the tile and page go with their new parents, and the later delete of the
    // category must not free them again.
    if (columnGoesFirst) {
        delete column;
        delete stack;
        QVERIFY(!tile);
        QVERIFY(!page);
        QVERIFY(!row);
    }
    delete category;
    category = nullptr;
    QVERIFY(!tile);
    QVERIFY(!page);
    QVERIFY(!row);
    // Category first: deleting it removed its tile and page from their new parents, leaving both
    // containers empty.
    if (!columnGoesFirst) {
        QVERIFY(column->findChildren<CategorySelector *>().isEmpty());
        QVERIFY(stack->children().isEmpty());
        delete column;
        delete stack;
    }
}

QTEST_MAIN(tst_Category)
#include "tst_category.moc"
