/*
 * Checks the rows that show a KivProgressbar. WizInputProgressbar reads a value list into the
 * bar's value, maximum and text, and announces values through SendMasterState. Its extended texts
 * swap the bar's format, and it draws a limit marker on the bar. WizInputBusy switches between a
 * busy bar and a normal one. rowEditor fetches the bar out of each row, and every test builds its
 * own row.
 */
#include <QtTest>

#include "kivprogressbar.h"
#include "roweditor.h"
#include "wizinputbusy.h"
#include "wizinputprogressbar.h"

class TestProgressRows : public QObject
{
    Q_OBJECT
private slots:
    void percentBar_data();
    void percentBar();
    void extrasPutTheFormatBack();
    void marker_data();
    void marker();
    void busy();
};

namespace {

// locBarFormat sets the bar's text format, and locBarDeactivation gives the text shown for the
// value 255 in percentBar and extrasPutTheFormatBack.
const QVariantMap barTexts{{"locBarFormat", "%p %"}, {"locBarDeactivation", "off"}};

// Columns of the image that hold a dark pixel in the given row.
QList<int> darkColumns(const QImage &image, int y)
{
    QList<int> columns;
    // qGray weights red, green and blue into one level from 0 to 255. Only pixels under 60 count
    // as dark.
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 60)
            columns.append(x);
    }
    return columns;
}

} // namespace

void TestProgressRows::percentBar_data()
{
    QTest::addColumn<bool>("deactivationText");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    // Holds the first argument of each SendMasterState emitted by setValues, in order.
    QTest::addColumn<QVariantList>("announced");

    // Every row starts from a bar showing 40.
    QTest::newRow("50") << false << QVariantList{50} << 50 << 100 << "50%" << QVariantList{50};
    // Above 100 nothing runs: no "0%" of anything.
    QTest::newRow("150") << false << QVariantList{150} << 0 << 100 << "" << QVariantList{150};
    QTest::newRow("101") << false << QVariantList{101} << 0 << 100 << "" << QVariantList{101};
    QTest::newRow("100") << false << QVariantList{100} << 100 << 100 << "100%" << QVariantList{100};
    QTest::newRow("255, no deactivation text") << false << QVariantList{255} << 0 << 100 << "" << QVariantList{255};
    QTest::newRow("255, deactivation text") << true << QVariantList{255} << 0 << 100 << "off" << QVariantList{255};
    QTest::newRow("150, deactivation text") << true << QVariantList{150} << 0 << 100 << "" << QVariantList{150};
    // With two values, the first is the maximum and the second the value: 50 of 200 gives 25%, and
    // only 50 is announced.
    QTest::newRow("maximum and value") << false << QVariantList{200, 50} << 50 << 200 << "25%" << QVariantList{50};
    // With three values, the second sets the marker, as in marker, and the third is the value.
    // Here that value is 70, and it alone is announced.
    QTest::newRow("marker list") << false << QVariantList{255, 30, 70} << 70 << 100 << "70%" << QVariantList{70};
    // A range of 0 to 0 would make the bar busy. The row keeps a maximum of 1 instead, so 0 shows
    // as 0%.
    QTest::newRow("zero range stays a bar") << false << QVariantList{0, 0} << 0 << 1 << "0%" << QVariantList{0};
    QTest::newRow("empty list") << false << QVariantList() << 40 << 100 << "40%" << QVariantList();
    // Lists of lengths other than one, two or three change nothing and announce nothing, so the 40
    // set before stays.
    QTest::newRow("four values") << false << QVariantList{1, 2, 3, 4} << 40 << 100 << "40%" << QVariantList();
}

void TestProgressRows::percentBar()
{
    QFETCH(bool, deactivationText);
    QFETCH(QVariantList, values);
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(QVariantList, announced);

    WizInputProgressbar row(nullptr, "PowerLevel", 0, 100, 0, 0);
    auto *bar = rowEditor<KivProgressbar>(row);
    if (deactivationText)
        row.setExtendedTexts("Level", "", "", barTexts);
    // Set before the spy exists, so only the emissions caused by setValues are recorded.
    row.setValue(40);
    QSignalSpy spy(&row, &WizInput::SendMasterState);

    row.setValues(values);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->text(), text);
    QVariantList sent;
    for (const QList<QVariant> &args : qAsConst(spy))
        sent.append(args.at(0));
    QCOMPARE(sent, announced);
}

void TestProgressRows::extrasPutTheFormatBack()
{
    WizInputProgressbar row(nullptr, "PowerLevel", 0, 100, 0, 0);
    auto *bar = rowEditor<KivProgressbar>(row);
    row.setExtendedTexts("Level", "", "", barTexts);
    // 255 shows the deactivation text. Clearing the extended texts must drop it, and the bar then
    // reads "0 %".
    row.setValue(255);
    QCOMPARE(bar->text(), QString("off"));
    row.setExtendedTexts("Level", "", "", QVariantMap());
    QCOMPARE(bar->text(), QString("0 %"));
}

void TestProgressRows::marker_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("x");

    // x = width * m / 100; -1: no marker.
    QTest::newRow("30 % of 303 px") << 303 << 30 << 90;
    QTest::newRow("50 % of 199 px") << 199 << 50 << 99;
    QTest::newRow("100 % of 150 px") << 150 << 100 << 150;
    QTest::newRow("above 100 counts as 100") << 150 << 120 << 150;
    QTest::newRow("no limit (255)") << 150 << 255 << -1;
    // 200 read as a signed 8-bit value is -56, so no marker is drawn.
    QTest::newRow("negative in 8 bits (200)") << 150 << 200 << -1;
}

void TestProgressRows::marker()
{
    QFETCH(int, width);
    QFETCH(int, limit);
    QFETCH(int, x);

    WizInputProgressbar row(nullptr, "PowerLevel", 0, 100, 0, 0);
    auto *bar = rowEditor<KivProgressbar>(row);
    // A fixed size makes the marker's x depend only on the width and the limit.
    bar->setFixedSize(width, 24);
    row.setValues({255, limit, 0});

    QImage image(bar->size(), QImage::Format_ARGB32);
    // Pixels the bar leaves unpainted stay white and never count as dark.
    image.fill(Qt::white);
    bar->render(&image);
    // Row 3 lies below the border and above the centred percentage text.
    const QList<int> dark = darkColumns(image, 3);
    if (x < 0) {
        // With no marker expected, no pixel in that row may be dark. The message names the first
        // dark column.
        QVERIFY2(dark.isEmpty(), qPrintable(QString("dark at %1").arg(dark.value(0))));
        return;
    }
    QVERIFY(!dark.isEmpty());
    // A 2-pixel pen covers x - 1 and x; the image ends at width - 1.
    for (int column : dark)
        QVERIFY2(column >= x - 1 && column <= x, qPrintable(QString("dark at %1").arg(column)));
}

void TestProgressRows::busy()
{
    WizInputBusy row(nullptr, "NetworkTest", 0);
    auto *bar = rowEditor<KivProgressbar>(row);
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!bar->isTextVisible());

    QSignalSpy spy(&row, &WizInput::SendMasterState);
    // false turns the busy bar into a normal 0 to 100 bar at 0 and emits the one signal counted
    // below.
    row.setValue(false);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    // An empty list changes nothing and emits nothing.
    row.setValues({});
    QCOMPARE(spy.count(), 1);
    row.setValues({true});
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(spy.last().at(0), QVariant(true));
    // clear returns the row to the busy bar.
    row.clear();
    QCOMPARE(bar->maximum(), 0);
}

QTEST_MAIN(TestProgressRows)
#include "tst_progressrows.moc"
