/*
 * Tests the row kinds whose editors hold a switch or a button: the WizInputBool check box, the
 * WizInputImageBool clickable image and the WizInputButton. Each test drives a row through
 * setValue, setValues, clear, revert or a click, then checks what the row shows and what it
 * announces on SendMasterState, collected in order by sent. valueKindAsMaster wires five row kinds
 * as master to a TestRow slave with a Greater condition, showing whether each one compares
 * booleans, numbers or texts. initTestCase writes a red image for on and a green one for off, so
 * the colour of one pixel tells which image a label shows.
 */
#include <QtTest>

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

#include "clickablelabel.h"
#include "roweditor.h"
#include "testrow.h"
#include "wizinputbool.h"
#include "wizinputbusy.h"
#include "wizinputbutton.h"
#include "wizinputimagebool.h"
#include "wizinputprogressbar.h"
#include "wizinputstring.h"

class TestSwitchRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checkBox_data();
    void checkBox();
    void imageRedrawsOnChangeOrAfterClear();
    void imageClick_data();
    void imageClick();
    void button();
    void emptyListIsIgnored();
    void valueKindAsMaster_data();
    void valueKindAsMaster();

private:
    // Kept for the whole test object, so the image paths stay valid in every slot.
    QTemporaryDir images;
    QString onImage;
    QString offImage;
};

namespace {

QString writeImage(const QString &path, const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

// Takes the first argument of each emission, in emission order, so a test can compare the whole
// announced sequence.
QVariantList sent(const QSignalSpy &spy)
{
    QVariantList values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(0));
    return values;
}

} // namespace

void TestSwitchRows::initTestCase()
{
    QVERIFY(images.isValid());
    onImage = writeImage(images.filePath("lock.png"), Qt::red);
    offImage = writeImage(images.filePath("unlock.png"), Qt::green);
}

void TestSwitchRows::checkBox_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantList>("announced");
    QTest::addColumn<bool>("checked");

    // The toggle announces a boolean first, then setValue the value as given.
    QTest::newRow("off, set 1") << false << "set 1" << QVariantList{true, 1} << true;
    // A box that is already on announces only the 1 it is given, with no boolean first.
    QTest::newRow("on, set 1") << true << "set 1" << QVariantList{1} << true;
    // A revert with nothing changed announces nothing.
    QTest::newRow("revert, unchanged") << false << "revert" << QVariantList() << false;
    // The click announces true and the revert announces false, leaving the box unchecked.
    QTest::newRow("revert after a click") << false << "click, revert" << QVariantList{true, false} << false;
    // Clear announces false twice and unchecks the box.
    QTest::newRow("clear while on") << true << "clear" << QVariantList{false, false} << false;
}

void TestSwitchRows::checkBox()
{
    QFETCH(bool, startOn);
    QFETCH(QString, action);
    QFETCH(QVariantList, announced);
    QFETCH(bool, checked);

    WizInputBool row(nullptr, "Beeper", true, WizInput::Enabled, 1, 1, 0);
    auto *box = rowEditor<QCheckBox>(row);
    // Set before the spy exists, so this first true is not among the announcements.
    if (startOn)
        row.setValue(true);
    QSignalSpy spy(&row, &WizInput::SendMasterState);

    if (action == "set 1") {
        row.setValue(1);
    } else if (action == "revert") {
        row.revert();
    } else if (action == "click, revert") {
        box->click();
        row.revert();
    } else if (action == "clear") {
        row.clear();
        // A cleared box also describes itself as false for accessibility.
        QCOMPARE(box->accessibleDescription(), QString("false"));
    }
    QCOMPARE(sent(spy), announced);
    QCOMPARE(row.value(), QVariant(checked));
    QCOMPARE(box->isChecked(), checked);
}

void TestSwitchRows::imageRedrawsOnChangeOrAfterClear()
{
    WizInputImageBool row(nullptr, "Lock1", false, WizInput::Enabled, onImage, offImage, 0, 0);
    auto *label = rowEditor<ClickableLabel>(row);
    QCOMPARE(label->accessibleDescription(), QString("imageOff"));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), QColor(Qt::green));

    QSignalSpy spy(&row, &WizInput::SendMasterState);
    // The pixmap is cleared by hand: setValue with the same false still announces once but does
    // not redraw, so the label stays empty.
    label->setPixmap(QPixmap());
    row.setValue(false);
    QCOMPARE(spy.count(), 1);
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());

    // After clear, the same false counts as new and the off image is drawn again.
    row.clear();
    row.setValue(false);
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());

    row.setValue(true);
    // Red at pixel (0, 0) shows that the on image was drawn.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(label->accessibleDescription(), QString("imageOn"));
    QCOMPARE(row.value(), QVariant(true));
}

void TestSwitchRows::imageClick_data()
{
    QTest::addColumn<int>("clickable");
    QTest::addColumn<bool>("switches");
    QTest::addColumn<bool>("written");

    // As the row names say, 1 lets a click switch the row and makes it written, 0 does neither,
    // and 2 makes it written while a click switches nothing.
    QTest::newRow("clickable") << 1 << true << true;
    QTest::newRow("not clickable") << 0 << false << false;
    QTest::newRow("written, but no click") << 2 << false << true;
}

void TestSwitchRows::imageClick()
{
    QFETCH(int, clickable);
    QFETCH(bool, switches);
    QFETCH(bool, written);

    WizInputImageBool row(nullptr, "Lock1", false, WizInput::Enabled, onImage, offImage, 0, clickable);
    auto *label = rowEditor<ClickableLabel>(row);
    QSignalSpy spy(&row, &WizInput::SendMasterState);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(row.value(), QVariant(switches));
    QCOMPARE(label->accessibleDescription(), switches ? QString("imageOn") : QString("imageOff"));
    // Only a click that switches the row announces, and it announces the new true.
    QCOMPARE(sent(spy), switches ? QVariantList{true} : QVariantList());
    // A row that is written is not read-only.
    QCOMPARE(row.isReadOnly(), !written);

    // Revert brings every case back to false and the off image.
    row.revert();
    QCOMPARE(row.value(), QVariant(false));
    QCOMPARE(label->accessibleDescription(), QString("imageOff"));
}

void TestSwitchRows::button()
{
    WizInputButton row(nullptr, "FirmwareUpdate", false, WizInput::Enabled, 0);
    auto *button = row.findChild<QPushButton *>();
    // The button shows ... until its texts bring a caption.
    QCOMPARE(button->text(), QString("..."));
    QCOMPARE(button->accessibleName(), QString("button"));

    // An empty text map keeps the ...; only the locBtnUpdate entry sets the caption and the
    // accessible description.
    row.setExtendedTexts("Firmware", "", "", QVariantMap());
    QCOMPARE(button->text(), QString("..."));
    row.setExtendedTexts("Firmware", "", "", QVariantMap{{"locBtnUpdate", "Update"}});
    QCOMPARE(button->text(), QString("Update"));
    QCOMPARE(button->accessibleDescription(), QString("Update"));

    // Values and clear leave the caption alone.
    row.setValue(false);
    row.setValues({QString("x")});
    row.clear();
    QCOMPARE(button->text(), QString("Update"));

    QSignalSpy spy(&row, &WizInput::saveValue);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // Every click emits saveValue, each time with the row and true.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<WizInput *>(), &row);
    QCOMPARE(spy.at(1).at(1), QVariant(true));
    // The button row is both read-only and not loadable.
    QVERIFY(row.isReadOnly());
    QVERIFY(row.isNotLoadable());
}

void TestSwitchRows::emptyListIsIgnored()
{
    WizInputBool box(nullptr, "Beeper", true, WizInput::Enabled, 1, 1, 0);
    box.setValue(true);
    WizInputImageBool image(nullptr, "Lock1", false, WizInput::Enabled, onImage, offImage, 0, 0);
    image.setValue(true);
    QSignalSpy boxSpy(&box, &WizInput::SendMasterState);
    QSignalSpy imageSpy(&image, &WizInput::SendMasterState);

    // An empty list changes neither row and announces nothing.
    box.setValues({});
    image.setValues({});
    QCOMPARE(box.value(), QVariant(true));
    QCOMPARE(image.value(), QVariant(true));
    QCOMPARE(boxSpy.count() + imageSpy.count(), 0);
}

void TestSwitchRows::valueKindAsMaster_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("condition");
    QTest::addColumn<bool>("enabled");

    // Greater tells the kinds apart: booleans never compare greater, 50 > 7
    // as numbers, "50" < "7" as texts.
    QTest::newRow("check box compares booleans") << "bool" << QVariant(true) << QVariant(false) << false;
    QTest::newRow("image compares booleans") << "image" << QVariant(true) << QVariant(false) << false;
    QTest::newRow("busy compares booleans") << "busy" << QVariant(true) << QVariant(false) << false;
    QTest::newRow("progress compares numbers") << "progress" << QVariant(50) << QVariant(7) << true;
    QTest::newRow("text compares texts") << "text" << QVariant("50") << QVariant("7") << false;
}

void TestSwitchRows::valueKindAsMaster()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QVariant, condition);
    QFETCH(bool, enabled);

    // Owns the master of whichever kind the data row asks for; the slave lives on the stack.
    std::unique_ptr<WizInput> master;
    if (kind == "bool")
        master.reset(new WizInputBool(nullptr, "Master", false, WizInput::Enabled, 1, 1, 0));
    else if (kind == "image")
        master.reset(new WizInputImageBool(nullptr, "Master", false, WizInput::Enabled, onImage, offImage, 0, 0));
    else if (kind == "busy")
        master.reset(new WizInputBusy(nullptr, "Master", 0));
    else if (kind == "progress")
        master.reset(new WizInputProgressbar(nullptr, "Master", 0, 100, 0, 0));
    else
        master.reset(new WizInputString(nullptr, "Master", false, WizInput::Enabled, QString(), QString(), 1));

    TestRow slave(nullptr, "Slave", false, WizInput::Disabled);
    // The slave starts disabled; the test expects its Enabled bit to show whether the master's
    // value compared greater than the condition.
    slave.setMasterCondition(condition, WizInput::Greater, WizInput::FollowEnable);
    // Connected before setValue, so the value set next reaches the slave.
    connect(master.get(), &WizInput::SendMasterState, &slave, &WizInput::ReceiveMasterState);
    master->setValue(value);
    QCOMPARE(bool(slave.state & WizInput::Enabled), enabled);
}

QTEST_MAIN(TestSwitchRows)
#include "tst_switchrows.moc"
