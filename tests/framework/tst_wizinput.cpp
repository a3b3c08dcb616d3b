/*
 * Drives the WizInput row base class through TestRow and a local label-editor row. The tests check
 * how a row's state byte becomes its look, its editor's enabled state and the signals it sends.
 * Most tests build rows on a parent page, set state bits directly or through setValue, then call
 * refreshState or applyVisibility and read child widgets back by object name. Master/slave tests
 * connect SendMasterState to ReceiveMasterState, so each new master value is judged against the
 * slave's condition and sets the slave's Enabled/Disabled, Shown, BlockedByMaster and wizard bits.
 * The helpers depend on the object names lblWizSymbol, lblCheckLabel and wInputGroup, so renaming
 * those widgets breaks every look check.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>

#include "testrow.h"

namespace {

// A row kind whose editor is a label, as the read-only rows have.
class LabelRow : public WizInput
{
public:
    // The QLabel passed here becomes the row's editor field, which label() casts back, so that
    // cast is valid only for this row kind. The row starts Disabled.
    explicit LabelRow(QWidget *parent)
        : WizInput(parent, QStringLiteral("Serial"), false, new QLabel, Disabled, 1, 0, 1, 0, 0)
    {
    }
    QLabel *label() const { return static_cast<QLabel *>(editor); }
    // Writes the variant's string form into the label. The markup test checks that the label shows
    // this text literally.
    void setValue(QVariant value) override { label()->setText(value.toString()); }
    // List loads are ignored by this row kind.
    void setValues(QList<QVariant>) override {}
    void clear() override { label()->clear(); }
};

// Finds a label by object name anywhere below the row. findChild returns null when there is no
// such child, so every name passed in must exist.
QLabel *child(QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(QLatin1String(name));
}

// With ReturnByValue, pixmap() gives a QPixmap even when none is set, so isNull tells a shown
// marker from an empty label.
bool showsPixmap(QWidget *row, const char *name)
{
    return !child(row, name)->pixmap(Qt::ReturnByValue).isNull();
}

bool showsWizardSymbol(QWidget *row)
{
    return showsPixmap(row, "lblWizSymbol");
}

// The frame look is read from the wInputGroup style sheet text, so the checks compare or search
// the exact string.
QString groupStyle(QWidget *row)
{
    return row->findChild<QWidget *>(QStringLiteral("wInputGroup"))->styleSheet();
}

// Master and slave on the shown page, wired as the category view wires them.
struct MasterSlave
{
    // The page is declared before the rows, so it already exists when they are created as its
    // children. Qt then deletes the heap rows together with the page.
    QWidget page;
    TestRow *master = new TestRow(&page, QStringLiteral("Master"));
    TestRow *slave = new TestRow(&page, QStringLiteral("Slave"));

    // The master's value kind decides how its value is compared with the condition. The mode picks
    // whether the slave follows enabling, visibility or both. The page is shown last, so
    // visibility checks reflect real widgets.
    MasterSlave(int kind, const QVariant &condition, int op, uchar mode)
    {
        master->setValueKind(kind);
        slave->setMasterCondition(condition, op, mode);
        // Without this connection, setValue on the master never reaches the slave.
        QObject::connect(master, &WizInput::SendMasterState, slave, &WizInput::ReceiveMasterState);
        page.show();
    }
};

} // namespace

class TestWizInput : public QObject
{
    Q_OBJECT
private slots:
    void newRow_data();
    void newRow();
    void look_data();
    void look();
    void acceptability();
    void condition_data();
    void condition();
    void blockedMasterBlocksChain();
    void unknownMasterHoldsItsSlaves_data();
    void unknownMasterHoldsItsSlaves();
    void visibilityOnlyKeepsEnabledState();
    void visibilityOnHiddenPage_data();
    void visibilityOnHiddenPage();
    void masterInWizard_data();
    void masterInWizard();
    void hoverTexts();
    void labelEditorShowsMarkupAsText();
};

void TestWizInput::newRow_data()
{
    QTest::addColumn<int>("initialState");
    QTest::addColumn<bool>("editorEnabled");
    QTest::newRow("enabled") << int(WizInput::Enabled) << true;
    QTest::newRow("disabled") << int(WizInput::Disabled) << false;
}

void TestWizInput::newRow()
{
    QFETCH(int, initialState);
    QFETCH(bool, editorEnabled);

    QWidget page;
    // The test later expects applyVisibility to have added Shown to the start state, e.g. Disabled
    // becomes Disabled | Shown.
    TestRow row(&page, QStringLiteral("LanIPAddr"), true, uchar(initialState), 1, 1, 1, 1);
    row.applyVisibility();

    // A new row shows no wizard symbol, a transparent group and no check mark. Only the editor
    // follows the start state; the row widget itself stays enabled.
    QVERIFY(!showsWizardSymbol(&row));
    QCOMPARE(groupStyle(&row), QStringLiteral("#wInputGroup {background-color:transparent;}"));
    QVERIFY(!showsPixmap(&row, "lblCheckLabel"));
    QVERIFY(row.isEnabled());
    QCOMPARE(row.lineEdit()->isEnabled(), editorEnabled);
    QCOMPARE(row.lineEdit()->accessibleName(), QStringLiteral("LanIPAddrInput"));
    QCOMPARE(row.lineEdit()->parentWidget()->objectName(), QStringLiteral("wInputGroup"));

    // Starts invisible, yet still counts as shown so its value is read.
    QVERIFY(row.isHidden());
    QCOMPARE(int(row.state), initialState | WizInput::Shown);
}

// The first bit held decides the look; wizard bits win over the normal ones.
void TestWizInput::look_data()
{
    // currentFrame means a white group background plus one sendDescriptionWizard signal.
    // inputEnabled is the value carried by the inputEnabled signal, while editorEnabled is the
    // editor widget's own state.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<bool>("currentFrame");
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<bool>("inputEnabled");

    // The row starts Disabled, so its editor is disabled unless a state enables it;
    // the current step always is, even if it was disabled before the wizard.
    QTest::newRow("current step") << int(WizInput::WizardCurrent | WizInput::WizardEnabled | WizInput::Disabled)
                                  << true << true << true << true;
    // A reachable step gets the symbol but no frame. Its editor stays disabled even though Enabled
    // is set, because the wizard bit decides first.
    QTest::newRow("reachable step") << int(WizInput::WizardEnabled | WizInput::Enabled) << true << false << false
                                    << false;
    QTest::newRow("unreachable step") << int(WizInput::WizardDisabled | WizInput::Enabled) << false << false
                                      << false << false;
    // With no wizard bit present, Enabled is checked before Disabled, so this pair reads as
    // enabled.
    QTest::newRow("enabled before disabled") << int(WizInput::Enabled | WizInput::Disabled) << false << false
                                             << true << true;
    // Neither of these bits decides the look, so the editor keeps its Disabled start and no
    // inputEnabled signal is sent.
    QTest::newRow("blocked and shown do not count") << int(WizInput::BlockedByMaster | WizInput::Shown) << false
                                                    << false << false << false;
}

void TestWizInput::look()
{
    QFETCH(int, state);
    QFETCH(bool, symbol);
    QFETCH(bool, currentFrame);
    QFETCH(bool, editorEnabled);
    QFETCH(bool, inputEnabled);

    QWidget page;
    // The row starts Disabled, so every case that enables the editor shows a real change.
    TestRow row(&page, QStringLiteral("Row"), true, WizInput::Disabled);
    row.setTexts(QStringLiteral("Label"), QStringLiteral("desc"), QStringLiteral("wizard text"));
    QSignalSpy enabledSpy(&row, &WizInput::inputEnabled);
    QSignalSpy wizardTextSpy(&row, &WizInput::sendDescriptionWizard);

    // The state is written directly; refreshState then turns it into the look and the signals.
    row.state = uchar(state);
    row.refreshState();

    QCOMPARE(showsWizardSymbol(&row), symbol);
    QCOMPARE(groupStyle(&row).contains(QLatin1String("background-color:white")), currentFrame);
    QCOMPARE(row.lineEdit()->isEnabled(), editorEnabled);
    // inputEnabled goes out exactly once when any look-deciding bit is set. It is not sent for the
    // blocked/shown-only case.
    if (state & (WizInput::WizardCurrent | WizInput::WizardEnabled | WizInput::WizardDisabled | WizInput::Enabled
                 | WizInput::Disabled)) {
        QCOMPARE(enabledSpy.count(), 1);
        QCOMPARE(enabledSpy.at(0).at(0).toBool(), inputEnabled);
    } else {
        QCOMPARE(enabledSpy.count(), 0);
    }
    // The wizard text goes out only for the current step.
    QCOMPARE(wizardTextSpy.count(), currentFrame ? 1 : 0);
    if (currentFrame)
        QCOMPARE(wizardTextSpy.at(0).at(0).toString(), QStringLiteral("wizard text"));
}

void TestWizInput::acceptability()
{
    QWidget page;
    TestRow row(&page, QStringLiteral("Row"), true, WizInput::Enabled);
    QSignalSpy spy(&row, &WizInput::sendAcceptableStateChange);

    // Setting the same flag twice sends one signal, so the signal marks changes, not calls.
    row.setAcceptable(false);
    row.setAcceptable(false);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!row.isAcceptable());
    // An unacceptable, enabled row shows the check label pixmap.
    QVERIFY(showsPixmap(&row, "lblCheckLabel"));

    // A disabled row never holds its category back.
    row.state = WizInput::Disabled | WizInput::Shown;
    QVERIFY(row.isAcceptable());
    // WizardDisabled counts as disabled here even though Enabled is also set.
    row.state = WizInput::Enabled | WizInput::WizardDisabled;
    QVERIFY(row.isAcceptable());

    row.state = WizInput::Enabled;
    // Going from false to true is a change again, hence the second signal.
    row.setAcceptable(true);
    QCOMPARE(spy.count(), 2);
    QVERIFY(row.isAcceptable());
}

void TestWizInput::condition_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("op");
    QTest::addColumn<QVariant>("masterValue");
    QTest::addColumn<QVariant>("condition");
    QTest::addColumn<bool>("holds");

    // Shorthands for the master's value kinds. The kind decides how the master value and the
    // condition are compared.
    const int i = WizInput::IntValue, t = WizInput::TextValue, b = WizInput::BoolValue;
    QTest::newRow("int 7 >= 5") << i << int(WizInput::GreaterEqual) << QVariant("7") << QVariant(5) << true;
    // Text that is not a number counts as 0 for integers, so "abc" fails >= 5 but passes == 0.
    QTest::newRow("int 'abc' counts as 0, >= 5") << i << int(WizInput::GreaterEqual) << QVariant("abc")
                                                 << QVariant(5) << false;
    QTest::newRow("int 'abc' counts as 0, == 0") << i << int(WizInput::Equal) << QVariant("abc") << QVariant(0)
                                                 << true;
    QTest::newRow("int 4 < 5") << i << int(WizInput::Less) << QVariant(4) << QVariant(5) << true;
    QTest::newRow("int 5 < 5") << i << int(WizInput::Less) << QVariant(5) << QVariant(5) << false;
    QTest::newRow("int 5 <= 5") << i << int(WizInput::LessEqual) << QVariant(5) << QVariant(5) << true;
    QTest::newRow("int 6 > 5") << i << int(WizInput::Greater) << QVariant(6) << QVariant(5) << true;
    QTest::newRow("int 3 != 5") << i << int(WizInput::NotEqual) << QVariant(3) << QVariant(5) << true;
    // The string "5" is read as the integer 5, so != fails.
    QTest::newRow("int 5 != 5") << i << int(WizInput::NotEqual) << QVariant("5") << QVariant(5) << false;

    // Text comparison is case-sensitive, so the upper-case "B" counts as less than "a".
    QTest::newRow("text 'B' < 'a'") << t << int(WizInput::Less) << QVariant("B") << QVariant("a") << true;
    QTest::newRow("text 'a' <= 'a'") << t << int(WizInput::LessEqual) << QVariant("a") << QVariant("a") << true;
    QTest::newRow("text 'b' > 'a'") << t << int(WizInput::Greater) << QVariant("b") << QVariant("a") << true;
    QTest::newRow("text 'a' >= 'b'") << t << int(WizInput::GreaterEqual) << QVariant("a") << QVariant("b")
                                     << false;
    QTest::newRow("text 'A' == 'a' is case-sensitive") << t << int(WizInput::Equal) << QVariant("A")
                                                       << QVariant("a") << false;
    // In text mode the integer 1 is compared as the text "1".
    QTest::newRow("text number vs number") << t << int(WizInput::Equal) << QVariant(1) << QVariant("1") << true;
    QTest::newRow("text 'A' != 'a'") << t << int(WizInput::NotEqual) << QVariant("A") << QVariant("a") << true;
    QTest::newRow("text 'a' != 'a'") << t << int(WizInput::NotEqual) << QVariant("a") << QVariant("a") << false;

    QTest::newRow("bool true != false") << b << int(WizInput::NotEqual) << QVariant(true) << QVariant(false)
                                        << true;
    QTest::newRow("bool true != true") << b << int(WizInput::NotEqual) << QVariant(true) << QVariant(true)
                                       << false;
    QTest::newRow("bool true == true") << b << int(WizInput::Equal) << QVariant(true) << QVariant(true) << true;
    QTest::newRow("bool false == true") << b << int(WizInput::Equal) << QVariant(false) << QVariant(true)
                                        << false;
    // Greater and GreaterEqual give false for bool values, even where true > false or true >= true
    // would hold.
    QTest::newRow("bool > fails") << b << int(WizInput::Greater) << QVariant(true) << QVariant(false) << false;
    QTest::newRow("bool >= fails") << b << int(WizInput::GreaterEqual) << QVariant(true) << QVariant(true)
                                   << false;
}

// Each slave starts in the opposite of the expected outcome, so every row
// shows a real change of both its enabled state and its visibility.
void TestWizInput::condition()
{
    QFETCH(int, kind);
    QFETCH(int, op);
    QFETCH(QVariant, masterValue);
    QFETCH(QVariant, condition);
    QFETCH(bool, holds);

    // The slave follows both enabling and visibility, so one master value sets both kinds of bits.
    MasterSlave rows(kind, condition, op, WizInput::FollowEnable | WizInput::FollowVisibility);
    if (holds) {
        // When the condition is expected to hold, the slave is first pushed into the failing
        // state, hidden as well as disabled, so that setValue shows a change.
        rows.slave->disableByMaster(rows.master);
        QVERIFY(rows.slave->isHidden());
    }
    // The spy starts after setup, so only the change caused by setValue is counted.
    QSignalSpy acceptSpy(rows.slave, &WizInput::sendAcceptableStateChange);

    rows.master->setValue(masterValue);

    // A holding condition gives Enabled | Shown without BlockedByMaster. A failing one gives
    // Disabled | BlockedByMaster without Shown.
    const uchar s = rows.slave->state;
    QCOMPARE(bool(s & WizInput::Enabled), holds);
    QCOMPARE(bool(s & WizInput::Disabled), !holds);
    QCOMPARE(bool(s & WizInput::BlockedByMaster), !holds);
    QCOMPARE(bool(s & WizInput::Shown), holds);
    QCOMPARE(rows.slave->lineEdit()->isEnabled(), holds);
    QCOMPARE(rows.slave->isHidden(), !holds);
    QCOMPARE(acceptSpy.count(), 1);
}

// A -> B -> C: once B is blocked by A, C is disabled whatever B sends.
void TestWizInput::blockedMasterBlocksChain()
{
    QWidget page;
    TestRow a(&page, QStringLiteral("A"));
    TestRow b(&page, QStringLiteral("B"));
    TestRow c(&page, QStringLiteral("C"));
    // b follows a being "on", and c follows b being "x".
    b.setMasterCondition(QStringLiteral("on"), WizInput::Equal, WizInput::FollowEnable);
    c.setMasterCondition(QStringLiteral("x"), WizInput::Equal, WizInput::FollowEnable);
    connect(&a, &WizInput::SendMasterState, &b, &WizInput::ReceiveMasterState);
    connect(&b, &WizInput::SendMasterState, &c, &WizInput::ReceiveMasterState);

    // "off" fails b's condition, so b becomes blocked.
    a.setValue(QStringLiteral("off"));
    QVERIFY(b.state & WizInput::BlockedByMaster);
    // b's value "x" meets c's condition, yet c is still blocked because its master is blocked.
    b.setValue(QStringLiteral("x"));
    QVERIFY(c.state & WizInput::BlockedByMaster);
    QVERIFY(c.state & WizInput::Disabled);

    // Once a is "on", b is unblocked. b must then send its value again for c to be judged afresh.
    a.setValue(QStringLiteral("on"));
    b.setValue(QStringLiteral("x"));
    QVERIFY(!(c.state & WizInput::BlockedByMaster));
    QVERIFY(c.state & WizInput::Enabled);
}

// A master whose value could not be read holds its slaves back whatever
// value it shows, until a value is set again.
void TestWizInput::unknownMasterHoldsItsSlaves_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("enabled by the master") << int(WizInput::FollowEnable);
    QTest::newRow("shown by the master") << int(WizInput::FollowVisibility);
}

void TestWizInput::unknownMasterHoldsItsSlaves()
{
    QFETCH(int, mode);
    MasterSlave rows(WizInput::TextValue, QStringLiteral("free"), WizInput::Equal, uchar(mode));
    // "Held" means Disabled for FollowEnable and hidden for FollowVisibility.
    auto held = [&rows, mode] {
        return mode == WizInput::FollowEnable ? bool(rows.slave->state & WizInput::Disabled)
                                              : rows.slave->isHidden();
    };
    rows.master->setValue(QStringLiteral("free"));
    QVERIFY(!held());

    // Marking the master's value unknown holds the slave, even though "free" meets the condition.
    rows.master->setValueUnknown(true);
    QVERIFY(rows.master->isValueUnknown());
    QVERIFY(held());
    // The row's own value, set afresh without the view, is still not known.
    rows.master->setValue(QStringLiteral("free"));
    QVERIFY(held());

    // Only clearing the unknown flag and then setting a value releases the slave.
    rows.master->setValueUnknown(false);
    rows.master->setValue(QStringLiteral("free"));
    QVERIFY(!held());
}

void TestWizInput::visibilityOnlyKeepsEnabledState()
{
    MasterSlave rows(WizInput::TextValue, QStringLiteral("show"), WizInput::Equal, WizInput::FollowVisibility);
    // "hide" fails the "show" condition. Because only visibility follows the master, the slave is
    // hidden while its state stays exactly Enabled, with no Shown, Disabled or BlockedByMaster
    // bit.
    rows.master->setValue(QStringLiteral("hide"));

    QVERIFY(rows.slave->isHidden());
    QCOMPARE(int(rows.slave->state), int(WizInput::Enabled));
    QVERIFY(rows.slave->lineEdit()->isEnabled());
}

// A page that is not shown at the moment (every page but the current one)
// still follows its masters: hidden rows lose Shown, so their category does
// not read them, and come back when the condition holds again.
void TestWizInput::visibilityOnHiddenPage_data()
{
    QTest::addColumn<int>("hiddenFlag");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");

    QTest::newRow("visible row, condition fails") << 0 << "hide" << false;
    QTest::newRow("visible row, condition holds") << 0 << "show" << true;
    QTest::newRow("row that starts hidden, condition holds") << 1 << "show" << true;
    QTest::newRow("row that starts hidden, condition fails") << 1 << "hide" << false;
}

void TestWizInput::visibilityOnHiddenPage()
{
    QFETCH(int, hiddenFlag);
    QFETCH(QString, value);
    QFETCH(bool, shown);

    QWidget page;
    TestRow master(&page, QStringLiteral("Master"));
    // hiddenFlag fills the constructor argument that the data rows describe as making the row
    // start hidden.
    TestRow slave(&page, QStringLiteral("Slave"), true, WizInput::Enabled, 1, 1, 1, hiddenFlag);
    slave.setMasterCondition(QStringLiteral("show"), WizInput::Equal, WizInput::FollowVisibility);
    connect(&master, &WizInput::SendMasterState, &slave, &WizInput::ReceiveMasterState);
    // The page is never shown before setValue, so the master's value is judged while nothing is
    // visible.
    slave.applyVisibility();
    QVERIFY(!page.isVisible());

    master.setValue(value);
    QCOMPARE(bool(slave.state & WizInput::Shown), shown);

    // Showing the page afterwards reveals the slave only if it kept Shown.
    page.show();
    QCOMPARE(slave.isVisible(), shown);
}

void TestWizInput::masterInWizard_data()
{
    QTest::addColumn<bool>("wizardStep");
    QTest::newRow("wizard step") << true;
    QTest::newRow("no wizard step") << false;
}

void TestWizInput::masterInWizard()
{
    QFETCH(bool, wizardStep);

    QWidget page;
    TestRow master(&page, QStringLiteral("Master"));
    // wizardStep decides whether the slave returns to WizardEnabled once it is unblocked.
    TestRow slave(&page, QStringLiteral("Slave"), wizardStep, WizInput::Enabled);
    slave.setMasterCondition(QStringLiteral("on"), WizInput::Equal, WizInput::FollowEnable);
    connect(&master, &WizInput::SendMasterState, &slave, &WizInput::ReceiveMasterState);
    // The slave is put into a running wizard by setting WizardEnabled directly.
    slave.state |= WizInput::WizardEnabled;
    QSignalSpy wizardSpy(&slave, &WizInput::SendWizardState);

    // A failing condition swaps WizardEnabled for WizardDisabled and blocks the slave.
    master.setValue(QStringLiteral("off"));
    QVERIFY(slave.state & WizInput::WizardDisabled);
    QVERIFY(!(slave.state & WizInput::WizardEnabled));
    QVERIFY(slave.state & WizInput::BlockedByMaster);
    QVERIFY2(slave.state & WizInput::Enabled, "the normal bits stay during the wizard");

    // Once unblocked, a wizard-step row returns to WizardEnabled and sends SendWizardState with
    // itself and the master. A row that is not a step stays WizardDisabled and sends nothing.
    master.setValue(QStringLiteral("on"));
    QVERIFY(!(slave.state & WizInput::BlockedByMaster));
    QCOMPARE(bool(slave.state & WizInput::WizardEnabled), wizardStep);
    QCOMPARE(bool(slave.state & WizInput::WizardDisabled), !wizardStep);
    QCOMPARE(wizardSpy.count(), wizardStep ? 1 : 0);
    if (wizardStep) {
        QCOMPARE(wizardSpy.at(0).at(0).value<WizInput *>(), &slave);
        QCOMPARE(wizardSpy.at(0).at(1).value<WizInput *>(), &master);
    }
}

void TestWizInput::hoverTexts()
{
    QWidget page;
    TestRow row(&page, QStringLiteral("Row"), true, WizInput::Enabled);
    row.setTexts(QStringLiteral("Label"), QStringLiteral("hover text"), QString());
    QSignalSpy spy(&row, &WizInput::sendDescription);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    // Outside the wizard, entering sends the hover text and leaving sends an empty string.
    QApplication::sendEvent(&row, &enter);
    QApplication::sendEvent(&row, &leave);
    // With WizardEnabled set, neither event sends the hover text, so the third signal carries an
    // empty string.
    row.state = WizInput::WizardEnabled;
    QApplication::sendEvent(&row, &enter);
    QApplication::sendEvent(&row, &leave);

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("hover text"));
    QCOMPARE(spy.at(1).at(0).toString(), QString());
    QCOMPARE(spy.at(2).at(0).toString(), QString());
}

// Device and file values are data, not markup.
void TestWizInput::labelEditorShowsMarkupAsText()
{
    QWidget page;
    LabelRow row(&page);
    // A link with bold markup goes in and must come back as the same literal text, with the label
    // set to PlainText.
    row.setValue(QStringLiteral("<a href=\"http://x\">SN<b>1</b></a>"));
    QCOMPARE(row.label()->textFormat(), Qt::PlainText);
    QCOMPARE(row.label()->text(), QStringLiteral("<a href=\"http://x\">SN<b>1</b></a>"));
}

QTEST_MAIN(TestWizInput)
#include "tst_wizinput.moc"
