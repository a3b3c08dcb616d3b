/*
 * Checks that KeyPressFilter, installed as an event filter, turns navigation keys into its
 * nextClicked, prevClicked and exitClicked signals and swallows those keys. Any other key passes
 * through to the widget. RecordingEdit logs the presses that reach it, so each test can compare
 * what the filter emitted with what got through. The last test installs the filter through
 * TestRow's own hook to show that it reaches the row's line edit.
 */
#include <QtTest>

#include <QLineEdit>

#include "keypressfilter.h"
#include "testrow.h"

namespace {

// Records the keys that get past the event filters.
class RecordingEdit : public QLineEdit
{
public:
    // Filled only by event, in the order the presses arrive. Event filters run before event, so a
    // swallowed key never lands here.
    QList<int> keys;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(e)->key();
        return QLineEdit::event(e);
    }
};

} // namespace

class TestKeyPressFilter : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void autoRepeatCountsEachPress();
    void rowEditorNeverSeesReturn();
};

void TestKeyPressFilter::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Matches the strings the lambdas in keys append, one signal at most per row.
    QTest::addColumn<QString>("signal"); // "" when the key passes

    QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << "prev";
    QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << "next";
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "next";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "next";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "exit";
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "";
    QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << "";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << "";
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "";
}

void TestKeyPressFilter::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, signal);

    KeyPressFilter filter;
    RecordingEdit edit;
    edit.installEventFilter(&filter);
    QStringList seen;
    connect(&filter, &KeyPressFilter::nextClicked, this, [&] { seen << QStringLiteral("next"); });
    connect(&filter, &KeyPressFilter::prevClicked, this, [&] { seen << QStringLiteral("prev"); });
    connect(&filter, &KeyPressFilter::exitClicked, this, [&] { seen << QStringLiteral("exit"); });

    QTest::keyClick(&edit, Qt::Key(key), modifiers);

    // A passing key must emit nothing and arrive exactly once. A mapped key must emit exactly one
    // signal and never reach the edit.
    QCOMPARE(seen, signal.isEmpty() ? QStringList() : QStringList{signal});
    QCOMPARE(edit.keys, signal.isEmpty() ? QList<int>{key} : QList<int>());
}

void TestKeyPressFilter::autoRepeatCountsEachPress()
{
    KeyPressFilter filter;
    RecordingEdit edit;
    edit.installEventFilter(&filter);
    QSignalSpy next(&filter, &KeyPressFilter::nextClicked);

    for (int i = 0; i < 3; ++i) {
        // The last argument marks every press after the first as auto-repeat, and each must still
        // emit nextClicked.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(&edit, &press);
    }
    // The release must not add a fourth signal, because only presses count.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&edit, &release);

    QCOMPARE(next.count(), 3);
    QVERIFY(edit.keys.isEmpty());
}

// Through the row's own hook the filter sits on the editor: a text field
// never sees Return, but typing still reaches it.
void TestKeyPressFilter::rowEditorNeverSeesReturn()
{
    KeyPressFilter filter;
    QWidget page;
    TestRow row(&page, QStringLiteral("LanIPAddr"));
    row.installInputEventFilter(&filter);
    QSignalSpy returnPressed(row.lineEdit(), &QLineEdit::returnPressed);
    QSignalSpy next(&filter, &KeyPressFilter::nextClicked);

    // The typed digits must reach the text. Return, which QLineEdit would turn into returnPressed,
    // must be taken by the filter instead.
    QTest::keyClicks(row.lineEdit(), QStringLiteral("10"));
    QTest::keyClick(row.lineEdit(), Qt::Key_Return);

    QCOMPARE(row.lineEdit()->text(), QStringLiteral("10"));
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(next.count(), 1);
}

QTEST_MAIN(TestKeyPressFilter)
#include "tst_keypressfilter.moc"
