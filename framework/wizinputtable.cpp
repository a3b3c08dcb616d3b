#include "wizinputtable.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "kivdatatable.h"

namespace {

constexpr int numberWidth = 30;
constexpr int checkWidth = 25;
constexpr int valueWidth = 130;
constexpr int editorWidth = 690;
constexpr int rowHeight = 370;

// Entry numbers read "001", "002", ... "1000"; as texts "1000" would sort
// between "100" and "101", so they compare as numbers.
class EntryNumberItem : public QTableWidgetItem
{
public:
    explicit EntryNumberItem(int number)
        : QTableWidgetItem(QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')))
    {
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        return text().toInt() < other.text().toInt();
    }
};

} // namespace

WizInputtable::WizInputtable(QWidget *parent, QString key, bool checkColumn, int isStatic)
    : WizInput(parent, key, false, new KivDataTable, Enabled, isStatic, 0, 0, 0, 0)
    , dataTable(static_cast<KivDataTable *>(editor))
    , activationTimer(new QTimer(this))
    , checkColumn(checkColumn)
{
    // The controller connects to buttonClicked by signature.
    qRegisterMetaType<WizInputtable::ButtonType>("WizInputtable::ButtonType");
    activationTimer->setInterval(activationIntervalMs);

    dataTable->setMinimumWidth(editorWidth);
    dataTable->setMaximumWidth(editorWidth);
    lblInputLabel->setMinimumSize(0, 0);
    lblInputLabel->setMaximumSize(0, QWIDGETSIZE_MAX);
    horizontalLayout_2->setSpacing(0);
    setMinimumHeight(rowHeight);
    setMaximumHeight(rowHeight);

    QTableWidget *table = dataTable->tableWidget();
    table->setColumnCount(checkColumn ? 6 : 5);
    table->setRowCount(0);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    auto *header = new QHeaderView(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    header->resizeSection(0, numberWidth);
    int column = 1;
    if (checkColumn)
        header->resizeSection(column++, checkWidth);
    for (int i = 0; i < 3; ++i)
        header->resizeSection(column++, valueWidth);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft);
    header->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    connect(dataTable->firstButton(), &QPushButton::clicked, this, &WizInputtable::newestClicked);
    connect(dataTable->prevButton(), &QPushButton::clicked, this, &WizInputtable::prevClicked);
    connect(table, &QTableWidget::itemSelectionChanged, this, &WizInputtable::selectionTest);
    connect(activationTimer, &QTimer::timeout, this, &WizInputtable::activationTimeout);
}

WizInputtable::~WizInputtable()
{
    delete dataTable;
    delete activationTimer;
}

void WizInputtable::setActivationInterval(int ms)
{
    activationTimer->setInterval(ms);
}

void WizInputtable::setValue(QVariant)
{
}

void WizInputtable::setValues(QList<QVariant> values)
{
    // Every call counts as activity from the device, also a dropped entry.
    activationTimer->start();

    QTableWidget *table = dataTable->tableWidget();
    // A row must not move while its cells are being put in.
    table->setSortingEnabled(false);
    addEntry(values);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
}

void WizInputtable::addEntry(const QList<QVariant> &values)
{
    if (entryCount >= maxEntries || values.isEmpty())
        return;
    bool isNumber = false;
    const uint time = values.first().toUInt(&isNumber);
    if (!isNumber || time == 0)
        return;

    QTableWidget *table = dataTable->tableWidget();
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new EntryNumberItem(entryCount + 1));

    for (int v = 0; v < values.size(); ++v) {
        if (v == 0) {
            const QString shown = QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime)
                                      .toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
            table->setItem(row, checkColumn ? 2 : 1, new QTableWidgetItem(shown));
        } else if (v == 1 && checkColumn) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(values.at(v).toBool() ? Qt::Checked : Qt::Unchecked);
            table->setItem(row, 1, item);
        } else if (v + 1 < table->columnCount()) {
            const QString text = values.at(v).toString();
            auto *item = new QTableWidgetItem(text);
            item->setToolTip(text);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(row, v + 1, item);
        }
    }
    ++entryCount;
}

void WizInputtable::clear()
{
    clearRows();
}

void WizInputtable::setExtendedTexts(QString, QString, QString, QVariant extras)
{
    QStringList labels;
    const QVariantMap map = extras.toMap();
    for (const QVariant &title : map)
        labels.append(title.toString());
    dataTable->tableWidget()->setHorizontalHeaderLabels(labels);

    dataTable->retranslate();
    dataTable->firstButton()->setAccessibleDescription(dataTable->firstButton()->text());
    dataTable->prevButton()->setAccessibleDescription(dataTable->prevButton()->text());
}

void WizInputtable::clearRows()
{
    entryCount = 0;
    QTableWidget *table = dataTable->tableWidget();
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

void WizInputtable::setButtonsEnabled(bool enabled)
{
    dataTable->firstButton()->setEnabled(enabled);
    dataTable->prevButton()->setEnabled(enabled);
    emit buttonEnabled(enabled);
}

void WizInputtable::click(WizInputtable::ButtonType type)
{
    requestEntries(type);
}

void WizInputtable::requestEntries(WizInputtable::ButtonType type)
{
    emit buttonClicked(type);
    setButtonsEnabled(false);
}

void WizInputtable::prevClicked()
{
    requestEntries(Prev);
}

void WizInputtable::newestClicked()
{
    requestEntries(Newest);
}

void WizInputtable::activationTimeout()
{
    setButtonsEnabled(true);
}

void WizInputtable::selectionTest()
{
    // The check box of column 1 is no text; in a table without one, column 1
    // holds the time. Every other column yields a field, empty or "0"
    // included, so that the fields of all rows line up.
    const QTableWidget *table = dataTable->tableWidget();
    QString text;
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    for (const QModelIndex &index : rows) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (column == 1 && checkColumn)
                continue;
            if (const QTableWidgetItem *item = table->item(index.row(), column))
                text += item->text();
            text += QLatin1Char(';');
        }
        text += QLatin1Char('\n');
    }
    // An emptied selection leaves the user's clipboard alone.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
