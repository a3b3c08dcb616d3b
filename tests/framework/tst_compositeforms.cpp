/*
 * Checks three companion forms, each built fresh in every test function. A data-driven test looks
 * up each listed child by object name and compares its class and whether its accessible name
 * equals that name. Two further tests check the layout of the data table's buttons and that the
 * pulse constant field and its label hide and show with the meter choice.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "kivdatatable.h"
#include "pcconsumption.h"
#include "pcselector.h"

// The companion forms of the composite rows. Style sheets, the rows and the
// owner's texts address their widgets by object name, misspellings included.
class TestCompositeForms : public QObject
{
    Q_OBJECT
private slots:
    void objectNames_data();
    void objectNames();
    void dataTableLayout();
    void pulseFieldFollowsMeter();
};

void TestCompositeForms::objectNames_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("hasAccessibleName");

    // Adds one data row, named "form/name", for a child of the given form.
    const auto row = [](const char *form, const char *name, const char *cls, bool acc) {
        QTest::addRow("%s/%s", form, name) << QString::fromLatin1(form) << QString::fromLatin1(name)
                                          << QString::fromLatin1(cls) << acc;
    };
    row("table", "tableWidget", "QTableWidget", true);
    row("table", "widget", "QWidget", true);
    row("table", "widget_2", "QWidget", true);
    row("table", "btnPrev", "QPushButton", true);
    row("table", "btnFirst", "QPushButton", true);

    row("consumption", "lblUseConsumption", "QLabel", true);
    row("consumption", "checkBox", "QCheckBox", true);
    row("consumption", "lblSystemPerformance", "QLabel", true);
    row("consumption", "lineEdit", "QLineEdit", true);
    row("consumption", "lblS0CounterConfig", "QLabel", true);
    row("consumption", "comboBox", "QComboBox", true);
    row("consumption", "lblS0PulseConstant", "QLabel", true);
    row("consumption", "lineEdit_2", "QLineEdit", true);
    // These two labels have no accessible name, so an empty one is expected.
    row("consumption", "label_2", "QLabel", false);
    row("consumption", "label_3", "QLabel", false);

    // Each entry pairs a label with the control beside it: the label's name, the control's name
    // and the control's class.
    const char *selectorRows[][3] = {
        {"lblRE4", "rb1", "QRadioButton"},
        {"lblPcConnectionLost1", "cbConncetionLost1", "QComboBox"},
        {"lblPcState11", "cbPcState11", "QComboBox"},
        {"lblPcState21", "cbPcState21", "QComboBox"},
        {"lblPcState31", "cbPcState31", "QComboBox"},
        {"lblPcState41", "cbPcState41", "QComboBox"},
        {"lblPcStateDefault1", "cbPcDefault1", "QComboBox"},
        {"lblRE3", "rb2", "QRadioButton"},
        {"lblPcConnectionLost2", "cbConnectionLost2", "QComboBox"},
        {"lblPcState12", "cbPcState12", "QComboBox"},
        {"lblPcState22", "cbPcState22", "QComboBox"},
        {"lblPcState32", "cbPcState32", "QComboBox"},
        {"lblPcDefault2", "cbDefault2", "QComboBox"},
        {"lblRE0", "rb3", "QRadioButton"},
        {"lblMaxInjection", "cbMaxInjection", "QComboBox"},
    };
    for (const auto &r : selectorRows) {
        // Every pair gets accessible names except the label lblRE0 and the control cbMaxInjection.
        const bool acc0 = qstrcmp(r[0], "lblRE0") != 0;
        const bool acc1 = qstrcmp(r[1], "cbMaxInjection") != 0;
        row("selector", r[0], "QLabel", acc0);
        row("selector", r[1], r[2], acc1);
    }
}

void TestCompositeForms::objectNames()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, hasAccessibleName);

    KivDataTable table;
    PcConsumption consumption;
    pcselector selector;
    // All three forms are built for every row, so their own object names are checked each time,
    // whichever form is searched.
    QWidget *w = form == QLatin1String("table") ? static_cast<QWidget *>(&table)
               : form == QLatin1String("consumption") ? static_cast<QWidget *>(&consumption)
                                                       : static_cast<QWidget *>(&selector);

    QCOMPARE(table.objectName(), QStringLiteral("KivDataTable"));
    QCOMPARE(consumption.objectName(), QStringLiteral("PcConsumption"));
    QCOMPARE(selector.objectName(), QStringLiteral("pcselector"));

    // findChildren searches recursively, so exactly one match means the name occurs once anywhere
    // in the form.
    const QList<QWidget *> found = w->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    // The accessible name, if set, must equal the object name exactly.
    QCOMPARE(found.first()->accessibleName(), hasAccessibleName ? name : QString());
}

void TestCompositeForms::dataTableLayout()
{
    KivDataTable table;
    QCOMPARE(table.accessibleName(), QStringLiteral("KivDataTable"));
    // Button texts are the untranslated text keys, since no translation is loaded here.
    QCOMPARE(table.prevButton()->text(), QStringLiteral("locTableLoadPrev"));
    QCOMPARE(table.firstButton()->text(), QStringLiteral("locTableLoadCurrent"));
    QCOMPARE(table.prevButton()->size(), QSize(142, 24));

    // Two buttons in one row, "further entries" left of "newest entries".
    table.resize(829, 548);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Comparing top-left corners in table coordinates puts "further entries" to the left of
    // "newest entries".
    QVERIFY(table.prevButton()->mapTo(&table, QPoint()).x()
            < table.firstButton()->mapTo(&table, QPoint()).x());
    // The table must end above the buttons.
    QVERIFY(table.tableWidget()->geometry().bottom() < table.prevButton()->mapTo(&table, QPoint()).y());
}

// A meter without pulses (index 2) has no pulse constant to enter.
void TestCompositeForms::pulseFieldFollowsMeter()
{
    PcConsumption consumption;
    auto *combo = consumption.findChild<QComboBox *>(QStringLiteral("comboBox"));
    auto *field = consumption.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    auto *label = consumption.findChild<QLabel *>(QStringLiteral("lblS0PulseConstant"));
    // Gives the combo the three entries that index 2 needs.
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    consumption.show();
    QVERIFY(QTest::qWaitForWindowExposed(&consumption));

    combo->setCurrentIndex(2);
    QVERIFY(!field->isVisible());
    QVERIFY(!label->isVisible());
    combo->setCurrentIndex(1);
    QVERIFY(field->isVisible());
    QVERIFY(label->isVisible());
}

QTEST_MAIN(TestCompositeForms)
#include "tst_compositeforms.moc"
