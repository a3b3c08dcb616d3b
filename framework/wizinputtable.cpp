#include "wizinputtable.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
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
    // The style's floor follows the font's widest glyph and would keep the
    // stretching column wider than the room left to it.
    header->setMinimumSectionSize(checkWidth);
    header->setDefaultAlignment(Qt::AlignLeft);
    header->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    neededWidths.fill(0, table->columnCount());
    table->installEventFilter(this);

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
    const int rowsBefore = table->rowCount();
    addEntry(values);
    if (table->rowCount() > rowsBefore) {
        noteWidths(rowsBefore);
        fitColumns();
    }
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
}

// Titles and every cell, afresh: for new titles, and when the table is first
// shown with the fonts it is drawn with.
void WizInputtable::measureColumns()
{
    QTableWidget *table = dataTable->tableWidget();
    for (int column = 0; column < table->columnCount(); ++column)
        neededWidths[column] =
            table->horizontalHeaderItem(column) ? table->horizontalHeader()->sectionSizeHint(column) : 0;
    for (int row = 0; row < table->rowCount(); ++row)
        noteWidths(row);
}

bool WizInputtable::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the table sends events while it is being destroyed,
    // when its holder can no longer be asked for it.
    if (event->type() == QEvent::Show && watched == dataTable->tableWidget()) {
        measureColumns();
        fitColumns();
    }
    return WizInput::eventFilter(watched, event);
}

// Only the new row is measured: a full table is not walked for every entry.
void WizInputtable::noteWidths(int row)
{
    QTableWidget *table = dataTable->tableWidget();
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->item(row, column))
            neededWidths[column] =
                qMax(neededWidths[column], table->sizeHintForIndex(table->model()->index(row, column)).width());
    }
}

// Columns as wide as their titles and texts, within the table's width: the
// entry number, the check box and the time, short and of fixed form, get what
// they need; of the text columns the narrow ones get what they need and the
// wide ones share the rest evenly; the last column takes what is left. A text
// cell cut this way shows its whole text as tool tip.
void WizInputtable::fitColumns()
{
    QTableWidget *table = dataTable->tableWidget();
    QHeaderView *header = table->horizontalHeader();
    const int columns = table->columnCount();
    const int timeColumn = checkColumn ? 2 : 1;
    // Room for a vertical scroll bar, which a long log brings.
    int room = editorWidth - 2 * table->frameWidth() -
               table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);

    QVector<int> widths(columns);
    QVector<int> texts;
    for (int column = 0; column < columns; ++column) {
        if (column <= timeColumn) {
            widths[column] = qMin(neededWidths[column], room / 2);
            room -= widths[column];
        } else {
            texts << column;
        }
    }
    std::sort(texts.begin(), texts.end(), [this](int a, int b) { return neededWidths[a] < neededWidths[b]; });
    for (int i = 0; i < texts.size(); ++i) {
        const int column = texts[i];
        widths[column] = qMax(0, qMin(neededWidths[column], room / int(texts.size() - i)));
        room -= widths[column];
    }
    int rest = editorWidth - 2 * table->frameWidth();
    for (int column = 0; column + 1 < columns; ++column) {
        if (widths[column] > 0)
            header->resizeSection(column, widths[column]);
        rest -= header->sectionSize(column);
    }
    // The header stretches its last section only when its own size changes;
    // the table's width is fixed, so give that section the rest here.
    header->resizeSection(columns - 1, qMax(rest, header->minimumSectionSize()));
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
            auto *item = new QTableWidgetItem(shown);
            item->setToolTip(shown);
            table->setItem(row, checkColumn ? 2 : 1, item);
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
    QTableWidget *table = dataTable->tableWidget();
    table->setHorizontalHeaderLabels(labels);

    for (int column = 0; column < table->columnCount(); ++column) {
        if (QTableWidgetItem *title = table->horizontalHeaderItem(column))
            title->setToolTip(title->text().trimmed().isEmpty() ? QString() : title->text());
    }
    measureColumns();
    fitColumns();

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
    // The titles stay, and so does the room they need.
    measureColumns();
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
