/*
 * Checks that selecting two rows of a log table puts them on the clipboard as text. The fixture
 * connects, a Newest click loads entries and drainLink lets the reads finish. Each cell's text is
 * followed by ';' and each row by a newline. Fault memory skips column 1, its read mark. No copy
 * call is made, so the selection itself must fill the clipboard.
 */
#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "categoryview.h"
#include "kivdatatable.h"
#include "maintenancefixture.h"
#include "orvane.h"
#include "wizinputtable.h"

namespace {


} // namespace

// Selecting log entries copies them as text, one field per column that holds
// data: the entry number, the time and the texts; the fault memory's read
// mark is no text and stays out.
class TestOrvaneLogClipboard : public QObject
{
    Q_OBJECT
private slots:
    // A fresh fixture per test, so no log or link state carries over between rows.
    void init() { f = std::make_unique<MaintenanceFixture>(); }
    void cleanup() { f.reset(); }

    void selectedEntriesKeepEveryDataColumn_data();
    void selectedEntriesKeepEveryDataColumn();

private:
    std::unique_ptr<MaintenanceFixture> f;
};

void TestOrvaneLogClipboard::selectedEntriesKeepEveryDataColumn_data()
{
    QTest::addColumn<bool>("pcLog");
    QTest::addColumn<int>("timeColumn");
    QTest::addColumn<int>("columns");
    // The power-control log has 5 columns with the time in column 1. The fault memory has 6, with
    // the time in column 2.
    QTest::newRow("power-control log") << true << 1 << 5;
    QTest::newRow("fault memory") << false << 2 << 6;
}

void TestOrvaneLogClipboard::selectedEntriesKeepEveryDataColumn()
{
    QFETCH(bool, pcLog);
    QFETCH(int, timeColumn);
    QFETCH(int, columns);
    QVERIFY(f->connect());
    WizInputtable *table = pcLog ? f->orvane->pcLogTable : f->orvane->errorTable;
    table->click(WizInputtable::Newest);
    QVERIFY(f->drainLink());
    QTableWidget *rows = table->table()->tableWidget();
    QVERIFY(rows->rowCount() >= 2);
    QCOMPARE(rows->columnCount(), columns);

    // Clearing the clipboard first means leftover text from earlier cannot satisfy the final
    // comparison.
    QApplication::clipboard()->clear();
    const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    rows->selectionModel()->select(rows->model()->index(0, 0), flags);
    rows->selectionModel()->select(rows->model()->index(1, 0), flags);

    QString expected;
    for (int row = 0; row < 2; ++row) {
        // A non-empty time shows that the row holds a real entry read from the device.
        QVERIFY(!rows->item(row, timeColumn)->text().isEmpty());
        for (int column = 0; column < columns; ++column) {
            if (!pcLog && column == 1)
                continue;
            expected += rows->item(row, column)->text() + QLatin1Char(';');
        }
        expected += QLatin1Char('\n');
    }
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

QTEST_MAIN(TestOrvaneLogClipboard)
#include "tst_orvanelogclipboard.moc"
