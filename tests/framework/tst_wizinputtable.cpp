/*
 * Exercises WizInputtable, a log table in which each valid setValues call appends one entry. An
 * entry holds a running number of at least three digits, an optional check box the user cannot
 * change, the entry time shown as in 01:01:01 02.01.1970, and the remaining values. Each test
 * builds its own row on the stack and reaches the QTableWidget and the paging buttons through
 * table(). The tests cover how values map to cells, which entries are dropped, the 1000-row limit,
 * clipboard copies of selected rows, button enabling by click and timer, header titles, and column
 * and button geometry.
 */
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "kivdatatable.h"
#include "wizinputtable.h"

// Runs with TZ=UTC, so entry times show as UTC.
class TestWizInputtable : public QObject
{
    Q_OBJECT
private slots:
    void entryCells_data();
    void entryCells();
    void droppedEntries();
    void thousandEntriesStayAligned();
    void clipboardExport_data();
    void clipboardExport();
    void clearedSelectionKeepsClipboard();
    void buttonsComeBackAfterLatestEntry();
    void headerLabelsInKeyOrder();
    void columnsFitTheirTexts_data();
    void columnsFitTheirTexts();
    void buttonsInsideTheTable();

private:
    static constexpr uint someTime = 86400 + 3661; // 01:01:01 02.01.1970 UTC
};

namespace {

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Gives every cell of one row, for comparing a whole row at once or printing it on failure.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << cellText(table, row, column);
    return texts;
}

} // namespace

void TestWizInputtable::entryCells_data()
{
    // checkColumn chooses the layout, values is the list passed to setValues, and cells holds the
    // texts expected in row 0.
    QTest::addColumn<bool>("checkColumn");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("cells");

    const QString time = QStringLiteral("01:01:01 02.01.1970");
    // Without the check column there are five columns: the entry number, the time, then three
    // value columns.
    QTest::newRow("without check column")
        << false << QVariantList{someTime, "a", "b", "c"} << QStringList{"001", time, "a", "b", "c"};
    // The bool after the time fills the check column, whose text stays empty.
    QTest::newRow("with check column")
        << true << QVariantList{someTime, true, "a", "b", "c"} << QStringList{"001", "", time, "a", "b", "c"};
    // Only three values fit after the time, so "d" gets no cell.
    QTest::newRow("value beyond the last column is dropped")
        << false << QVariantList{someTime, "a", "b", "c", "d"} << QStringList{"001", time, "a", "b", "c"};
    // A single value leaves the last two value cells without items.
    QTest::newRow("short entry leaves cells empty")
        << true << QVariantList{someTime, false, "a"} << QStringList{"001", "", time, "a", "<none>", "<none>"};
}

void TestWizInputtable::entryCells()
{
    QFETCH(bool, checkColumn);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, cells);

    // Never shown, since cell contents need no window.
    WizInputtable row(nullptr, QStringLiteral("Log"), checkColumn, 1);
    const QTableWidget *table = row.table()->tableWidget();
    QCOMPARE(table->columnCount(), checkColumn ? 6 : 5);

    row.setValues(values);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(rowTexts(table, 0), cells);

    // Index of the first value column: it follows number, check and time, or just number and time.
    const int firstValue = checkColumn ? 3 : 2;
    // Each value cell repeats its text as tool tip and can be selected but not edited.
    QCOMPARE(table->item(0, firstValue)->toolTip(), table->item(0, firstValue)->text());
    QCOMPARE(table->item(0, firstValue)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (checkColumn) {
        const QTableWidgetItem *check = table->item(0, 1);
        // The check state follows the bool at position 1 of the list.
        QCOMPARE(check->checkState(), values.at(1).toBool() ? Qt::Checked : Qt::Unchecked);
        // Shown, not for the user to change.
        QCOMPARE(check->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
}

void TestWizInputtable::droppedEntries()
{
    WizInputtable row(nullptr, QStringLiteral("Log"), false, 1);
    const QTableWidget *table = row.table()->tableWidget();
    // The activation timer stays idle until the row sees an entry.
    auto *timer = row.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), WizInputtable::activationIntervalMs);
    QVERIFY(!timer->isActive());

    // Each of these is dropped: a zero time, a time given as text, an empty list, and a lone time
    // passed through setValue.
    row.setValues({0u, "zero time"});
    row.setValues({"no time", "text time"});
    row.setValues({});
    row.setValue(someTime);
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(timer->isActive()); // a dropped entry still counts as activity

    row.setValues({someTime, "first"});
    // Dropped entries take no number, so the first real entry is still 001.
    QCOMPARE(cellText(table, 0, 0), QStringLiteral("001"));
}

// Rows must stay in order of arrival and keep their own values: entry 1000
// is neither sorted as text between 100 and 101 nor moved while it is filled.
void TestWizInputtable::thousandEntriesStayAligned()
{
    WizInputtable row(nullptr, QStringLiteral("Log"), true, 1);
    QTableWidget *table = row.table()->tableWidget();
    // 1001 entries go in, one more than the table keeps.
    for (int n = 1; n <= 1001; ++n) {
        if (n == 500) // whatever order the table was put in, entries land in their own rows
            table->sortByColumn(0, Qt::DescendingOrder);
        // Each entry's time, texts and check differ by n, so any swap between rows shows up below.
        row.setValues({someTime + n, n % 2 == 0, QStringLiteral("g%1").arg(n), QStringLiteral("e%1").arg(n),
                       QStringLiteral("c%1").arg(n)});
    }

    // As the loop below checks, entry 1001 is the one left out while entry 1 stays in row 0.
    QCOMPARE(table->rowCount(), 1000);
    for (int r = 0; r < table->rowCount(); ++r) {
        const int n = r + 1;
        // Numbers are padded to three digits: entry 7 shows "007", while entry 1000 needs four.
        const QString number = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        if (cellText(table, r, 0) != number || cellText(table, r, 3) != QStringLiteral("g%1").arg(n)
            || cellText(table, r, 5) != QStringLiteral("c%1").arg(n))
            QFAIL(qPrintable(QStringLiteral("row %1 holds %2").arg(r).arg(rowTexts(table, r).join(','))));
    }
    QCOMPARE(cellText(table, 999, 0), QStringLiteral("1000"));
    // Entry 1000 is even, so its box is checked; entry 999 is odd.
    QCOMPARE(table->item(999, 1)->checkState(), Qt::Checked);
    QCOMPARE(table->item(998, 1)->checkState(), Qt::Unchecked);

    // clear() empties the table and restarts the numbering at 001.
    row.clear();
    QCOMPARE(table->rowCount(), 0);
    row.setValues({someTime, false, "again"});
    QCOMPARE(rowTexts(table, 0).first(), QStringLiteral("001"));
    QCOMPARE(table->rowCount(), 1);
}

void TestWizInputtable::clipboardExport_data()
{
    QTest::addColumn<bool>("checkColumn");
    QTest::addColumn<QVariantList>("first");
    QTest::addColumn<QVariantList>("second");
    // expected is the clipboard text after both entries are selected.
    QTest::addColumn<QString>("expected");

    const QString time = QStringLiteral("01:01:01 02.01.1970");
    // Every field ends with ';' and every row with '\n'; the check column is left out of the
    // export but the time is kept.
    QTest::newRow("check column left out")
        << true << QVariantList{someTime, true, "a", "b", "c"} << QVariantList{someTime, false, "d", "e", "f"}
        << QStringLiteral("001;%1;a;b;c;\n002;%1;d;e;f;\n").arg(time);
    QTest::newRow("time kept without check column")
        << false << QVariantList{someTime, "a", "b", "c"} << QVariantList{someTime, "d", "e", "f"}
        << QStringLiteral("001;%1;a;b;c;\n002;%1;d;e;f;\n").arg(time);
    // A cell holding "0" exports as 0, and a cell missing from a short entry still leaves an empty
    // field, as in "b;;".
    QTest::newRow("zero and missing cells keep their fields")
        << true << QVariantList{someTime, true, "0", "b"} << QVariantList{someTime, false, "d", "0", "f"}
        << QStringLiteral("001;%1;0;b;;\n002;%1;d;0;f;\n").arg(time);
}

void TestWizInputtable::clipboardExport()
{
    QFETCH(bool, checkColumn);
    QFETCH(QVariantList, first);
    QFETCH(QVariantList, second);
    QFETCH(QString, expected);

    WizInputtable row(nullptr, QStringLiteral("Log"), checkColumn, 1);
    QTableWidget *table = row.table()->tableWidget();
    row.setValues(first);
    row.setValues(second);

    // Selecting whole rows through the selection model copies them at once, with no copy command,
    // so after the second select the clipboard holds both rows.
    const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    table->selectionModel()->select(table->model()->index(0, 0), flags);
    table->selectionModel()->select(table->model()->index(1, 0), flags);
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void TestWizInputtable::clearedSelectionKeepsClipboard()
{
    WizInputtable row(nullptr, QStringLiteral("Log"), false, 1);
    QTableWidget *table = row.table()->tableWidget();
    row.setValues({someTime, "a", "b", "c"});
    table->selectRow(0);
    // The time text is read back from the table, so this check does not depend on the time format.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("001;%1;a;b;c;\n").arg(table->item(0, 1)->text()));

    // Text the user put on the clipboard must survive an emptied selection and cleared rows.
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    table->clearSelection();
    row.clearRows();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
}

void TestWizInputtable::buttonsComeBackAfterLatestEntry()
{
    WizInputtable row(nullptr, QStringLiteral("Log"), false, 1);
    // 20 ms keeps the timer waits below short.
    row.setActivationInterval(20);
    QPushButton *prev = row.table()->prevButton();
    QPushButton *first = row.table()->firstButton();
    QSignalSpy clicked(&row, &WizInputtable::buttonClicked);
    QSignalSpy enabled(&row, &WizInputtable::buttonEnabled);

    // A paging click reports its button and emits buttonEnabled(false), which disables both paging
    // buttons.
    prev->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<WizInputtable::ButtonType>(), WizInputtable::Prev);
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.at(0).at(0).toBool(), false);
    QVERIFY(!prev->isEnabled());
    QVERIFY(!first->isEnabled());
    // No entry yet: nothing brings the buttons back but the owner.
    QVERIFY(!row.findChild<QTimer *>()->isActive());

    // The first entry starts the activation timer.
    row.setValues({someTime, "a"});
    row.click(WizInputtable::Newest); // works whatever the buttons show
    QCOMPARE(clicked.at(1).at(0).value<WizInputtable::ButtonType>(), WizInputtable::Newest);

    const int timeoutMs = 60000; // a limit; the row's timer brings them in 2 s
    // The third buttonEnabled emission must carry true, and both buttons must be usable again.
    QTRY_VERIFY_WITH_TIMEOUT(enabled.count() >= 3, timeoutMs);
    QCOMPARE(enabled.at(2).at(0).toBool(), true);
    QVERIFY(prev->isEnabled());
    QVERIFY(first->isEnabled());
    // The timer keeps ticking once started.
    QTRY_VERIFY_WITH_TIMEOUT(enabled.count() >= 4, timeoutMs);
}

void TestWizInputtable::headerLabelsInKeyOrder()
{
    WizInputtable row(nullptr, QStringLiteral("Log"), false, 1);
    QTableWidget *table = row.table()->tableWidget();
    QVariantMap titles;
    // The keys are inserted out of order, but QVariantMap iterates them sorted, so locColumn1
    // heads column 0 and locColumn2 heads column 1.
    titles.insert(QStringLiteral("locColumn2"), QStringLiteral("Time"));
    titles.insert(QStringLiteral("locColumn1"), QStringLiteral("No."));
    row.setExtendedTexts(QStringLiteral("ignored"), QString(), QString(), titles);

    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("No."));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Time"));
    // A column without a title has no header text.
    QVERIFY(!table->horizontalHeaderItem(2) || table->horizontalHeaderItem(2)->text().isEmpty());
    // Each paging button's accessible description repeats its text.
    QCOMPARE(row.table()->prevButton()->accessibleDescription(), row.table()->prevButton()->text());
    QCOMPARE(row.table()->firstButton()->accessibleDescription(), row.table()->firstButton()->text());
}

void TestWizInputtable::columnsFitTheirTexts_data()
{
    QTest::addColumn<bool>("checkColumn");
    QTest::addColumn<QVariantList>("values");
    // allFit marks the cases where every column but the last must be at least as wide as its
    // title.
    QTest::addColumn<bool>("allFit");

    QTest::newRow("short texts") << false << QVariantList{someTime, "Module", "Process", "Note"} << true;
    QTest::newRow("with check column") << true << QVariantList{someTime, true, "Inverter", "Fault", "x"} << false;
    // Three repeats of one sentence make cells wider than an 800-pixel table can show.
    const QString longText = QStringLiteral("Communication with the inverter at address 7 lost ").repeated(3);
    QTest::newRow("texts wider than the table")
        << true << QVariantList{someTime, false, longText, longText, longText} << false;
}

// Each column as wide as its title and cells, all within the table; a cell
// that still does not fit carries its whole text as tool tip.
void TestWizInputtable::columnsFitTheirTexts()
{
    QFETCH(bool, checkColumn);
    QFETCH(QVariantList, values);
    QFETCH(bool, allFit);

    WizInputtable row(nullptr, QStringLiteral("Log"), checkColumn, 1);
    QTableWidget *table = row.table()->tableWidget();
    QVariantMap titles;
    const QStringList names = {"No.", "Acknowledged", "Time", "Module", "Fault", "Note"};
    for (int column = 0; column < table->columnCount(); ++column)
        titles.insert(QStringLiteral("locColumn%1").arg(column), names.at(column));
    row.setExtendedTexts(QString(), QString(), QString(), titles);
    for (int i = 0; i < 3; ++i)
        row.setValues(values);
    // Widths are checked on a row that is shown and 800 pixels wide.
    row.resize(800, row.height());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    const QHeaderView *header = table->horizontalHeader();
    const int last = table->columnCount() - 1;
    // QTRY waits for the layout that follows showing; the last column must end inside the
    // viewport.
    QTRY_VERIFY2(header->sectionPosition(last) + header->sectionSize(last) <= table->viewport()->width(),
                 "the columns stick out of the table");
    // The entry number and the time are short: they always fit whole.
    const int time = checkColumn ? 2 : 1;
    for (int column : {0, time}) {
        // Both the cell's size hint and the title's size hint must fit.
        QVERIFY2(header->sectionSize(column) >= table->sizeHintForIndex(table->model()->index(0, column)).width(),
                 qPrintable(cellText(table, 0, column)));
        QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
    }
    for (int column = 0; column <= last; ++column) {
        const QTableWidgetItem *item = table->item(0, column);
        if (!item || item->text().isEmpty())
            continue;
        // Any cell that is cut short must offer its whole text as tool tip.
        if (table->sizeHintForIndex(table->model()->index(0, column)).width() > header->sectionSize(column))
            QCOMPARE(item->toolTip(), item->text());
    }
    if (allFit) {
        // Short texts are not cut.
        for (int column = 0; column < last; ++column)
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(names.at(column)));
    }
}

// Both request buttons lie whole inside the table's width.
void TestWizInputtable::buttonsInsideTheTable()
{
    WizInputtable row(nullptr, QStringLiteral("Log"), true, 1);
    row.setExtendedTexts(QString(), QString(), QString(), QVariantMap());
    row.resize(800, row.height());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    KivDataTable *form = row.table();
    for (QPushButton *button : {form->prevButton(), form->firstButton()}) {
        // Both buttons have a fixed size of 142 by 24.
        QCOMPARE(button->size(), QSize(142, 24));
        // The button's rectangle, mapped into the form's coordinates, must lie inside the form,
        // and its geometry inside its own parent.
        const QRect inForm(button->mapTo(form, QPoint(0, 0)), button->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(button->objectName()));
        QVERIFY2(button->parentWidget()->rect().contains(button->geometry()), qPrintable(button->objectName()));
    }
}

// Builds the QApplication that widgets and the clipboard need and runs each private slot as a
// test.
QTEST_MAIN(TestWizInputtable)
#include "tst_wizinputtable.moc"
