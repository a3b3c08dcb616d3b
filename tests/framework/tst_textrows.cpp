/*
 * Tests the rows that show text: WizInputString fields, WizInputReadOnly labels and the
 * WizInputDropDown box. The checks cover when a value is announced on SendMasterState and how a
 * pattern marks a text as unacceptable with a stop image. They also cover how a text too wide for
 * its editor is cut to the editor's width, with the whole text in the tool tip while the value
 * stays whole. Further tests check how a master restores or keeps an emptied field, and how the
 * drop-down turns values and item lists into its current index. Rows are reached through rowEditor
 * or findChild, and showsStop reads the stop from the lblCheckLabel pixmap.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "roweditor.h"
#include "wizinputdropdown.h"
#include "wizinputreadonly.h"
#include "wizinputstring.h"

namespace {

// The dotted-quad pattern of the device's LAN rows.
const QString ipPattern = QStringLiteral(
    "^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)(\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)){3}$");

// Long enough that the tests expect the editors to cut it.
const QString longText = QStringLiteral(
    "A device text far wider than any field of a row: serial 0123456789, firmware 1.2.3.4567, "
    "portal https://portal.example.org/plants/0123456789/overview, and then some more words.");

bool showsStop(const WizInput &row)
{
    // A stop shows as a non-null pixmap on the row's lblCheckLabel.
    return !row.findChild<QLabel *>(QStringLiteral("lblCheckLabel"))->pixmap(Qt::ReturnByValue).isNull();
}

QVariantMap items(const QStringList &texts)
{
    QVariantMap map;
    // Keys run a, b, c, and so on, so a QVariantMap, which is sorted by key, keeps the texts in
    // their given order: off, on, auto becomes a: off, b: on, c: auto.
    for (int i = 0; i < texts.size(); ++i)
        map.insert(QString(QChar('a' + i)), texts.at(i));
    return map;
}

} // namespace

class TestTextRows : public QObject
{
    Q_OBJECT
private slots:
    void sameValueTwiceIsQuiet();
    void typing_data();
    void typing();
    void loadedValueIsValidated();
    void cutToWidth_data();
    void cutToWidth();
    void editingACutTextKeepsItWhole();
    void cutAgainOnceLaidOut_data();
    void cutAgainOnceLaidOut();
    void longValueKeepsFieldInLine();
    void masterRestoresEmptiedField();
    void clearedFieldHasNothingToRestore();
    void emptyListIsIgnored();
    void dropDown_data();
    void dropDown();
    void dropDownRevert();
};

void TestTextRows::sameValueTwiceIsQuiet()
{
    WizInputString row(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), QString(), 1);
    QSignalSpy spy(&row, &WizInput::SendMasterState);

    // The first value after construction is announced even when it is "".
    row.setValue(QString());
    QCOMPARE(spy.count(), 1);
    row.setValue("10.0.0.1");
    // The same value again is not announced, so the count stays at 2.
    row.setValue("10.0.0.1");
    QCOMPARE(spy.count(), 2);
    row.clear();
    QCOMPARE(row.value().toString(), QString());
    row.setValue("10.0.0.1");
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().at(0), QVariant("10.0.0.1"));
}

void TestTextRows::typing_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QStringList>("announced");

    // An incomplete address fails the pattern: the stop shows, the row is not acceptable and
    // nothing is announced.
    QTest::newRow("incomplete address") << ipPattern << "192.168.0" << true << QStringList();
    QTest::newRow("complete address") << ipPattern << "192.168.0.1" << false << QStringList{"192.168.0.1"};
    // Without a pattern no stop shows, yet typing this text announces nothing either.
    QTest::newRow("no pattern") << QString() << "192.168" << false << QStringList();
}

void TestTextRows::typing()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(bool, stop);
    QFETCH(QStringList, announced);

    WizInputString row(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), pattern, 1);
    QSignalSpy spy(&row, &WizInput::SendMasterState);
    // keyClicks types one character at a time, so the row sees each partial text.
    QTest::keyClicks(row.findChild<QLineEdit *>(), typed);

    QCOMPARE(showsStop(row), stop);
    QCOMPARE(row.isAcceptable(), !stop);
    QStringList sent;
    for (const QList<QVariant> &args : qAsConst(spy))
        sent.append(args.at(0).toString());
    // Every keystroke of a complete address announces; the last counts.
    if (!announced.isEmpty())
        QCOMPARE(sent.last(), announced.last());
    else
        QVERIFY(sent.isEmpty());
    // The value is the typed text whether or not it passes the pattern.
    QCOMPARE(row.value().toString(), typed);
}

void TestTextRows::loadedValueIsValidated()
{
    WizInputString row(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), ipPattern, 1);
    QSignalSpy acceptability(&row, &WizInput::sendAcceptableStateChange);
    QSignalSpy spy(&row, &WizInput::SendMasterState);

    // A loaded value out of range shows the stop and is not announced; the valid value that
    // follows clears the stop and is announced, so acceptability changes twice.
    row.setValue("300.1.1.1");
    QVERIFY(showsStop(row));
    QCOMPARE(spy.count(), 0);
    row.setValue("10.0.0.1");
    QVERIFY(!showsStop(row));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(acceptability.count(), 2);
}

void TestTextRows::cutToWidth_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");

    QTest::newRow("text row, fits") << false << "10.0.0.1";
    QTest::newRow("text row, too wide") << false << longText;
    QTest::newRow("read-only row, fits") << true << "10.0.0.1";
    QTest::newRow("read-only row, too wide") << true << longText;
}

// Only the display is cut; the text row's value stays whole.
void TestTextRows::cutToWidth()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, text);

    std::unique_ptr<WizInput> row;
    if (readOnly)
        row.reset(new WizInputReadOnly(nullptr, "SerialNumber", 1));
    else
        row.reset(new WizInputString(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), QString(), 1));
    // Shown and active, so the editor has its laid-out width and focus can be taken from it.
    row->show();
    QApplication::setActiveWindow(row.get());
    QVERIFY(QTest::qWaitForWindowActive(row.get()));

    QWidget *editor = rowEditor(*row);
    QVERIFY(editor);
    // A field being edited shows its whole text; this one is not.
    editor->clearFocus();
    auto shownText = [&] {
        return readOnly ? static_cast<QLabel *>(editor)->text() : static_cast<QLineEdit *>(editor)->text();
    };

    // Cut with the editor's own font and width, at the right end; a text that fits comes back
    // unchanged.
    const QString expected = editor->fontMetrics().elidedText(text, Qt::ElideRight, editor->width(), 0);
    row->setValue(text);
    QCOMPARE(shownText(), expected);
    QCOMPARE(editor->accessibleDescription(), expected);
    // The tool tip carries the whole text only when the display was cut.
    QCOMPARE(editor->toolTip(), expected == text ? QString() : text);
    if (!readOnly)
        QCOMPARE(row->value().toString(), text);

    // A following value that fits takes the tool tip away again.
    row->setValue("short");
    QCOMPARE(shownText(), QString("short"));
    QCOMPARE(editor->toolTip(), QString());
}

void TestTextRows::cutAgainOnceLaidOut_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("text row") << false;
    QTest::newRow("read-only row") << true;
}

// Pages are filled before they are first shown (the host's about page).
void TestTextRows::cutAgainOnceLaidOut()
{
    QFETCH(bool, readOnly);

    QWidget window;
    WizInput *row;
    if (readOnly)
        row = new WizInputReadOnly(&window, "AppCopyright", 1);
    else
        row = new WizInputString(&window, "PortalUrl", true, WizInput::Enabled, QString(), QString(), 1);
    // Nobody clicks into the field: it is not being edited.
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    // Focus goes to the other field, so the row's editor is not being edited and shows the cut
    // text.
    other->setFocus();
    window.resize(800, 80);
    QWidget *editor = rowEditor(*row);
    QVERIFY(editor);
    const int widthBefore = editor->width();
    // The value comes while the editor still has its width from before the window was shown.
    row->setValue(longText);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!editor->hasFocus());
    // Proves the layout changed the width, so the checks below cover a second cut.
    QVERIFY(editor->width() != widthBefore);
    const QString expected = editor->fontMetrics().elidedText(longText, Qt::ElideRight, editor->width(), 0);
    const QString shown =
        readOnly ? static_cast<QLabel *>(editor)->text() : static_cast<QLineEdit *>(editor)->text();
    QCOMPARE(shown, expected);
    QCOMPARE(editor->accessibleDescription(), expected);
    QCOMPARE(editor->toolTip(), longText);
    if (!readOnly)
        QCOMPARE(row->value().toString(), longText);

}

// A long value must not widen its field: every field of a page stays in line.
void TestTextRows::longValueKeepsFieldInLine()
{
    QWidget window;
    auto *shortRow = new WizInputReadOnly(&window, "DeviceName", 1);
    auto *longRow = new WizInputReadOnly(&window, "InvStatus", 1);
    longRow->move(0, 40);
    shortRow->setValue("OK");
    // A doubly long value before showing and a long one after must still leave this field with the
    // same geometry as the short row's.
    longRow->setValue(longText + longText);
    window.resize(800, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    longRow->setValue(longText);
    // Runs the pending layout before the geometries are compared.
    QCoreApplication::processEvents();
    QCOMPARE(rowEditor(*longRow)->geometry(), rowEditor(*shortRow)->geometry());
}

void TestTextRows::editingACutTextKeepsItWhole()
{
    QWidget window;
    auto *row = new WizInputString(&window, "PortalUrl", true, WizInput::Enabled, QString(), QString(), 1);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.resize(800, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *field = row->findChild<QLineEdit *>();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Set while another field has focus, so the row shows the text cut.
    row->setValue(longText);
    QVERIFY(field->text() != longText);

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Taking the focus shows the whole text again.
    QCOMPARE(field->text(), longText);
    // end(false) moves the cursor to the end without selecting, so the typed ! is appended to the
    // whole text.
    field->end(false);
    QTest::keyClicks(field, "!");
    QCOMPARE(row->value().toString(), longText + "!");

    other->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    // Losing focus cuts the display again; the tool tip gives the whole edited text and the value
    // keeps it.
    QVERIFY(field->text() != longText + "!");
    QCOMPARE(field->toolTip(), longText + "!");
    QCOMPARE(row->value().toString(), longText + "!");
}

void TestTextRows::masterRestoresEmptiedField()
{
    WizInputString master(nullptr, "LanDhcp", false, WizInput::Enabled, QString(), QString(), 1);
    WizInputString row(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), ipPattern, 1);
    // Only the condition is set; disableByMaster below is called directly, with no signal from the
    // master.
    row.setMasterCondition(false, WizInput::Equal, WizInput::FollowEnable);
    row.setValue("10.0.0.1");

    auto *field = row.findChild<QLineEdit *>();
    field->selectAll();
    // Deleting the selection empties the field, and with it the value.
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(row.value().toString(), QString());

    row.disableByMaster(&master);
    QCOMPARE(row.value().toString(), QString("10.0.0.1"));
    QVERIFY(row.state & WizInput::Disabled);
    QVERIFY(!field->isEnabled());
}

// A page cleared when its device went away must not bring back the value
// read from it before: that would pass for one read now.
void TestTextRows::clearedFieldHasNothingToRestore()
{
    WizInputString master(nullptr, "LanDhcp", false, WizInput::Enabled, QString(), QString(), 1);
    WizInputString row(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), ipPattern, 1);
    row.setMasterCondition(false, WizInput::Equal, WizInput::FollowEnable);
    row.setValue("10.0.0.1");
    row.clear();

    row.disableByMaster(&master);
    // After clear there is nothing to restore: both disabling and revert leave the value empty.
    QCOMPARE(row.value().toString(), QString());
    row.revert();
    QCOMPARE(row.value().toString(), QString());
}

void TestTextRows::emptyListIsIgnored()
{
    WizInputString text(nullptr, "LanIPAddr", true, WizInput::Enabled, QString(), QString(), 1);
    text.setValue("10.0.0.1");
    WizInputReadOnly readOnly(nullptr, "SerialNumber", 1);
    readOnly.setValue("123");
    QSignalSpy spy(&text, &WizInput::SendMasterState);

    text.setValues({});
    readOnly.setValues({});
    QCOMPARE(text.value().toString(), QString("10.0.0.1"));
    QCOMPARE(spy.count(), 0);
    // The read-only label still shows 123.
    QCOMPARE(rowEditor<QLabel>(readOnly)->text(), QString("123"));
}

void TestTextRows::dropDown_data()
{
    QTest::addColumn<QStringList>("itemsBefore");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("itemsAfter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");

    const QStringList three{"off", "on", "auto"};
    // value is the row's value and shown is the box's current index: with no items the value stays
    // 0 while the index is -1, and items that arrive after a value take its index.
    QTest::newRow("258 gives 2") << three << QVariantList{258} << QStringList() << 2 << 2;
    // 5 is past the three items, so the 1 set before it stays.
    QTest::newRow("out of range keeps the last valid") << three << QVariantList{1, 5} << QStringList() << 1 << 1;
    QTest::newRow("no items, never -1") << QStringList() << QVariantList{2} << QStringList() << 0 << -1;
    QTest::newRow("items after the value") << QStringList() << QVariantList{2} << three << 2 << 2;
    QTest::newRow("new items replace the old") << three << QVariantList{1} << QStringList{"x", "y"} << 1 << 1;
    // Two items cannot hold index 2, so value and index fall back to 0.
    QTest::newRow("fewer items than the index") << three << QVariantList{2} << QStringList{"x", "y"} << 0 << 0;
}

void TestTextRows::dropDown()
{
    QFETCH(QStringList, itemsBefore);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, itemsAfter);
    QFETCH(int, value);
    QFETCH(int, shown);

    WizInputDropDown row(nullptr, "Mode", true, WizInput::Enabled, 1, 0);
    auto *box = row.findChild<QComboBox *>();
    // Skipped when empty, so the no-items cases never get texts before their values.
    if (!itemsBefore.isEmpty())
        row.setExtendedTexts("Mode", "", "", items(itemsBefore));
    for (const QVariant &v : qAsConst(values))
        row.setValue(v);
    if (!itemsAfter.isEmpty()) {
        row.setExtendedTexts("Mode", "", "", items(itemsAfter));
        // New items replace the old ones rather than being added to them.
        QCOMPARE(box->count(), itemsAfter.size());
        QCOMPARE(box->itemText(0), itemsAfter.first());
    }
    QCOMPARE(row.value(), QVariant(value));
    QCOMPARE(box->currentIndex(), shown);
}

void TestTextRows::dropDownRevert()
{
    WizInputDropDown row(nullptr, "Mode", true, WizInput::Enabled, 1, 0);
    row.setExtendedTexts("Mode", "", "", items({"off", "on", "auto"}));
    row.setValue(1);
    row.findChild<QComboBox *>()->setCurrentIndex(2);
    // Choosing an item changes the value; revert returns it to the 1 that was last set.
    QCOMPARE(row.value(), QVariant(2));
    row.revert();
    QCOMPARE(row.value(), QVariant(1));
}

QTEST_MAIN(TestTextRows)
#include "tst_textrows.moc"
