/*
 * Tests WizInputTripleReadOnly rows in their three modes. In framed-label mode, values fill the
 * three labels and are elided to each label's width, with the whole text as tool tip only when it
 * was cut. In button mode the texts go whole onto the buttons, and the labels are hidden. clear()
 * is checked to empty only framed labels. Each row is built without a parent and checked through
 * visibility relative to the row, so no window is shown.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "triplelabel.h"
#include "wizinputtriplereadonly.h"

class TestWizInputTripleReadOnly : public QObject
{
    Q_OBJECT
private slots:
    void framedValues_data();
    void framedValues();
    void buttonsTakeWholeTexts();
    void clearEmptiesFramedLabelsOnly_data();
    void clearEmptiesFramedLabelsOnly();
};

namespace {

const char *const labelNames[] = {"lblFirstValue", "lblSecondValue", "lblThirdValue"};

// Finds one of the three value labels by object name; index must be 0 to 2, and the result is null
// if the row has no such child.
QLabel *column(const WizInput &row, int index)
{
    return row.findChild<QLabel *>(labelNames[index]);
}

const QString longSerial = QStringLiteral("Inverter serial number 0123456789-ABCDEFGHIJ-0123456789");

} // namespace

void TestWizInputTripleReadOnly::framedValues_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("texts");

    // Every row starts from "a", "b", "c".
    QTest::newRow("two values") << QVariantList{"1", "2"} << QStringList{"1", "2", "c"};
    // The test expects a fourth value to overwrite the first label, so the three shown are 4, 2,
    // 3.
    QTest::newRow("fourth value lands in column 1") << QVariantList{"1", "2", "3", "4"}
                                                    << QStringList{"4", "2", "3"};
    QTest::newRow("too wide") << QVariantList{longSerial} << QStringList{longSerial, "b", "c"};
    // An empty list is expected to leave every label at its earlier text.
    QTest::newRow("empty list") << QVariantList() << QStringList{"a", "b", "c"};
}

void TestWizInputTripleReadOnly::framedValues()
{
    QFETCH(QVariantList, values);
    QFETCH(QStringList, texts);

    WizInputTripleReadOnly row(nullptr, "InverterSerial", TripleLabel::FramedLabels, 0);
    // Seeding three values first shows which labels a shorter list leaves untouched, e.g. two
    // values keep "c" in the third.
    row.setValues({"a", "b", "c"});
    row.setValues(values);
    for (int i = 0; i < 3; ++i) {
        QLabel *label = column(row, i);
        // The expected text uses the label's own font metrics and width, so the test holds for any
        // font; text that fits comes back unchanged.
        const QString expected = label->fontMetrics().elidedText(texts.at(i), Qt::ElideRight, label->width(), 0);
        QCOMPARE(label->text(), expected);
        QCOMPARE(label->accessibleDescription(), expected);
        // The tool tip carries the whole text only when the shown text was cut.
        QCOMPARE(label->toolTip(), expected == texts.at(i) ? QString() : texts.at(i));
    }
    // The long serial must really be cut by a 142-pixel column.
    if (texts.first() == longSerial)
        QVERIFY(column(row, 0)->text() != longSerial);

    // A value that fits takes the tool tip away again.
    row.setValues({"1"});
    QCOMPARE(column(row, 0)->toolTip(), QString());
}

void TestWizInputTripleReadOnly::buttonsTakeWholeTexts()
{
    WizInputTripleReadOnly row(nullptr, "InverterRemove", TripleLabel::Buttons, 1);
    row.setValues({longSerial, "Remove 2"});
    QCOMPARE(row.button(1)->text(), longSerial);
    QCOMPARE(row.button(1)->accessibleDescription(), longSerial);
    QCOMPARE(row.button(2)->text(), QString("Remove 2"));
    // With two values, the third button stays empty.
    QCOMPARE(row.button(3)->text(), QString());
    // In button mode the buttons show and the labels are hidden, both judged relative to the row.
    QVERIFY(row.button(1)->isVisibleTo(&row));
    QVERIFY(!column(row, 0)->isVisibleTo(&row));
}

void TestWizInputTripleReadOnly::clearEmptiesFramedLabelsOnly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("emptied");

    QTest::newRow("plain labels (heading)") << int(TripleLabel::PlainLabels) << false;
    QTest::newRow("framed labels") << int(TripleLabel::FramedLabels) << true;
    QTest::newRow("buttons") << int(TripleLabel::Buttons) << false;
}

void TestWizInputTripleReadOnly::clearEmptiesFramedLabelsOnly()
{
    QFETCH(int, mode);
    QFETCH(bool, emptied);

    WizInputTripleReadOnly row(nullptr, "InverterSerial", mode, 1);
    row.setValues({longSerial, "b", "c"});
    // In both label modes the first label is expected to keep the long serial as its tool tip
    // after clear().
    const QString toolTip = mode == TripleLabel::Buttons ? QString() : longSerial;
    row.clear();
    // clear() leaves button texts as they were, and the labels are hidden in this mode, so the
    // label checks are skipped.
    if (mode == TripleLabel::Buttons) {
        QCOMPARE(row.button(2)->text(), QString("b"));
        return;
    }
    QCOMPARE(column(row, 1)->text().isEmpty(), emptied);
    QCOMPARE(column(row, 0)->toolTip(), toolTip);
}

QTEST_MAIN(TestWizInputTripleReadOnly)
#include "tst_wizinputtriplereadonly.moc"
