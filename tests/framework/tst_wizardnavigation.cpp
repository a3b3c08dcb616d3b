/*
 * Exercises a category view's step-by-step wizard the way a user would drive it. Each test fills
 * the view with rows through addRow and addBox, shows it, starts the wizard, then sends keys to
 * the focused widget or clicks widgets. After each move it checks the current step, the "Step n of
 * m" label, the two arrow states, the row and category state bits, and the entries ViewLog
 * recorded. init builds a fresh view, log and wizard button for every test and cleanup destroys
 * them. buildMasterPage fills the shared master, slave, detail and finish pointers for the tests
 * about master-dependent rows.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "category.h"
#include "categoryselector.h"
#include "categoryview.h"
#include "testrow.h"
#include "viewlog.h"
#include "wizardnavbutton.h"
#include "wizinputbuttonbox.h"

// The wizard is driven as a user would: keys go to whatever widget has the
// keyboard focus, which must be the current step's editor.
class tst_WizardNavigation : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so no view, row or log entry carries over from one test to the next.
    void init();
    // Tears down in reverse order of dependence: the log was built on the view, and the view was
    // handed the button.
    void cleanup();

    void demoPageByKeyboardAlone();
    void unacceptableStepBlocksTheWayOn();
    void escapeEndsTheWizardEarly();
    void staleArrowsDoNothingAfterTheWizard();
    void masterRaisesTheStepTotal();
    void rowBlockedDuringTheWizardStaysDisabled();
    void secondRunSkipsBlockedRows();
    void rowReleasedDuringTheWizardComesBackEnabled();
    void buttonBoxHandsTheStepBack();
    void laterCategoryIsJudgedWhenReached();
    void viewWithoutSteps();

private:
    // The defaults give an enabled wizard step with no master. The master-page rows pass a master
    // key and the condition "on", so they are blocked while the master's value differs, as
    // masterRaisesTheStepTotal shows with "off".
    TestRow *addRow(const QString &category, const QString &key, bool step = true,
                    uchar initialState = WizInput::Enabled, const QString &master = QString(),
                    const QVariant &condition = 0);
    // The box's key is "Save" plus the category, so a save in category C shows up in the log as
    // "save C".
    WizInputButtonbox *addBox(const QString &category);
    void buildMasterPage();
    bool showView();
    bool press(int key);
    static QWidget *editorOf(WizInput *row);
    static bool holdsExactlyOneNormalBit(WizInput *row);

    // Held in unique_ptrs so that cleanup, not member destruction order, decides when each object
    // goes.
    std::unique_ptr<CategoryView> view;
    std::unique_ptr<ViewLog> log;
    std::unique_ptr<QPushButton> wizardButton;

    // The master page: a master step, a step and a plain row that follow it,
    // and a final category.
    TestRow *master = nullptr;
    // Only valid after buildMasterPage; a test that skips it leaves these null.
    TestRow *slave = nullptr;
    TestRow *detail = nullptr;
    TestRow *finish = nullptr;
};

// These shorthands read the step counter text and the arrow states that most tests compare after
// each key.
#define STEP_TEXT() view->lblWizPos->text()
#define LEFT() view->lblWizLeft->state()
#define RIGHT() view->lblWizRight->state()

void tst_WizardNavigation::init()
{
    view = std::make_unique<CategoryView>(nullptr, QStringLiteral("view"), true);
    log = std::make_unique<ViewLog>(view.get());
    wizardButton = std::make_unique<QPushButton>();
    view->setWizardButton(wizardButton.get());
}

void tst_WizardNavigation::cleanup()
{
    log.reset();
    view.reset();
    wizardButton.reset();
}

TestRow *tst_WizardNavigation::addRow(const QString &category, const QString &key, bool step, uchar initialState,
                                      const QString &masterKey, const QVariant &condition)
{
    // Created without a parent; ownership passes to the view through addInput.
    auto *row = new TestRow(nullptr, key, step, initialState);
    view->addInput(category, row, masterKey, condition, WizInput::Equal, WizInput::FollowEnable);
    return row;
}

WizInputButtonbox *tst_WizardNavigation::addBox(const QString &category)
{
    auto *box = new WizInputButtonbox(nullptr, QStringLiteral("Save") + category, true, WizInput::Enabled);
    view->addInput(category, box, QString(), 0, WizInput::Equal, WizInput::FollowEnable);
    return box;
}

void tst_WizardNavigation::buildMasterPage()
{
    // Three rows in Setup and one in Finish. When the master is "on", the steps are master, slave
    // and finish. detail is not a step, so it only follows the master's enable state.
    master = addRow("Setup", "master");
    slave = addRow("Setup", "slave", true, WizInput::Enabled, "master", "on");
    detail = addRow("Setup", "detail", false, WizInput::Enabled, "master", "on");
    finish = addRow("Finish", "finish");
}

// Keys are delivered to the focus widget, so the window must really be active before any test
// presses a key.
bool tst_WizardNavigation::showView()
{
    view->show();
    if (!QTest::qWaitForWindowActive(view.get()))
        return false;
    view->setActive(true, true);
    // Discards whatever showing and activating the view logged, so each test's later take() holds
    // only what the test caused.
    log->take();
    return true;
}

// Fails instead of sending anywhere when nothing has focus, so a lost focus shows up as a failed
// QVERIFY at the key press.
bool tst_WizardNavigation::press(int key)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // The int goes back to Qt::Key because callers pass enum values and this keeps the helper's
    // signature simple.
    QTest::keyClick(focus, Qt::Key(key));
    return true;
}

// A TestRow's editor is its line edit. For other inputs, such as the button box, focus lands on
// one of the box's buttons, which is why callers test isAncestorOf rather than equality.
QWidget *tst_WizardNavigation::editorOf(WizInput *row)
{
    if (auto *test = qobject_cast<TestRow *>(row))
        return test->lineEdit();
    return row->findChild<QDialogButtonBox *>();
}

// After the wizard ends, a row must hold exactly one of Enabled and Disabled and none of the three
// wizard bits. For example, Enabled|WizardEnabled fails, and so does Enabled|Disabled.
bool tst_WizardNavigation::holdsExactlyOneNormalBit(WizInput *row)
{
    const bool enabled = row->state & WizInput::Enabled;
    const bool disabled = row->state & WizInput::Disabled;
    const bool wizardBits =
        row->state & (WizInput::WizardEnabled | WizInput::WizardDisabled | WizInput::WizardCurrent);
    return enabled != disabled && !wizardBits;
}

void tst_WizardNavigation::demoPageByKeyboardAlone()
{
    // Info and B hold no step. Four steps in all: a1, a2, c1 and the box in C.
    TestRow *info = addRow("Info", "info", false);
    TestRow *a1 = addRow("A", "a1");
    TestRow *a2 = addRow("A", "a2");
    TestRow *b1 = addRow("B", "b1", false);
    TestRow *c1 = addRow("C", "c1");
    WizInputButtonbox *box = addBox("C");
    Category *infoCategory = view->findCategory("Info");
    Category *a = view->findCategory("A");
    Category *b = view->findCategory("B");
    Category *c = view->findCategory("C");
    QVERIFY(showView());

    // The owner starts the wizard when the host's wizard button asks for it.
    connect(view.get(), &CategoryView::onWizardShowRaised, view.get(), &CategoryView::onWizardShow);
    // The space key clicks the button; the view raises onWizardShowRaised, which the connect above
    // turns into onWizardShow, hence the two log entries.
    QTest::keyClick(wizardButton.get(), Qt::Key_Space);
    QCOMPARE(log->take(), (QStringList{"wizardRaised", "wizard 1 0"}));
    QVERIFY(view->isWizardActive());
    QVERIFY(!wizardButton->isEnabled());
    QVERIFY(view->wWizardNavBar->isVisible());
    QVERIFY(!view->wDescriptionGroup->isVisible());
    QCOMPARE(view->currentCategory(), a);
    QCOMPARE(view->currentWizardStep(), a1);
    QCOMPARE(QApplication::focusWidget(), a1->lineEdit());
    // a1 is the first of the four steps, and the left arrow has nothing before it.
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 4"));
    QCOMPARE(LEFT(), int(WizardNavButton::NavNone));
    QCOMPARE(RIGHT(), int(WizardNavButton::NavStepDown));
    // Only Info lies before the first category that has a step; B is past A, so it is not marked
    // even though it has no step.
    QVERIFY(infoCategory->state & Category::CategoryBeforeWizard);
    QVERIFY(!(a->state & Category::CategoryBeforeWizard));
    QVERIFY(!(b->state & Category::CategoryBeforeWizard));
    for (Category *category : {infoCategory, a, b, c}) {
        QVERIFY(category->state & Category::CategoryWizard);
        QVERIFY(!category->selector()->isEnabled());
    }
    // Rows that are not steps are disabled for the wizard's duration.
    QVERIFY(info->state & WizInput::WizardDisabled);
    QVERIFY(b1->state & WizInput::WizardDisabled);

    // The first step of the first category: nowhere to go back to.
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(view->currentWizardStep(), a1);

    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), a2);
    QCOMPARE(QApplication::focusWidget(), a2->lineEdit());
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 2 of 4"));
    QCOMPARE(LEFT(), int(WizardNavButton::NavStepUp));
    // a2 is the last step in A, so the right arrow points to the next category instead of a step
    // down.
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNextCategory));

    // Return never reaches a line edit; it jumps over B, which has no step,
    // and moves without loading or leaving a category.
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(view->currentCategory(), c);
    QCOMPARE(view->currentWizardStep(), c1);
    QCOMPARE(view->stackedWidget->currentWidget(), c->page());
    QCOMPARE(QApplication::focusWidget(), c1->lineEdit());
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 3 of 4"));
    QCOMPARE(LEFT(), int(WizardNavButton::NavPrevCategory));
    QCOMPARE(RIGHT(), int(WizardNavButton::NavStepDown));
    QVERIFY(c->state & Category::CategorySelected);
    QVERIFY(!(a->state & Category::CategorySelected));
    // Crossing categories during the wizard logs nothing, unlike the save and wizard entries.
    QVERIFY(log->take().isEmpty());

    // Back to the last step of the previous category that has one, and on.
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(view->currentWizardStep(), a2);
    QCOMPARE(view->currentCategory(), a);
    QCOMPARE(QApplication::focusWidget(), a2->lineEdit());
    // Enter behaves like Return and moves on to c1 past the empty B.
    QVERIFY(press(Qt::Key_Enter));
    QCOMPARE(view->currentWizardStep(), c1);

    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), box);
    QVERIFY(editorOf(box)->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 4 of 4"));
    // The box is step 4 of 4, so the right arrow goes blank and the Down key below leaves the step
    // where it is.
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNone));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), box);

    // Only the save button leads out of a category with a button box.
    for (int i = 0; i < 3 && QApplication::focusWidget() != box->saveButton(); ++i)
        QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), box->saveButton());
    QVERIFY(press(Qt::Key_Space));
    // The second wizard field is 1 when save completes the wizard; the Escape and exit-label tests
    // log 0 there.
    QCOMPARE(log->take(), (QStringList{"save C", "wizard 0 1"}));

    QVERIFY(!view->isWizardActive());
    QVERIFY(wizardButton->isEnabled());
    QVERIFY(view->wDescriptionGroup->isVisible());
    QVERIFY(!view->wWizardNavBar->isVisible());
    // Every row, step or not, must be back to a single normal bit once the wizard is over.
    for (WizInput *row : QList<WizInput *>{info, a1, a2, b1, c1, box})
        QVERIFY2(holdsExactlyOneNormalBit(row), qPrintable(row->key()));
    QVERIFY(a1->state & WizInput::Enabled);
    QVERIFY(b1->state & WizInput::Enabled);
    for (Category *category : {infoCategory, a, b, c}) {
        QVERIFY(!(category->state & (Category::CategoryWizard | Category::CategoryBeforeWizard)));
        QVERIFY(category->selector()->isEnabled());
    }
    QCOMPARE(view->currentCategory(), c);
    QVERIFY(c->state & Category::CategorySelected);
}

// An unacceptable current step hides the right arrow and blocks both Return and Down, while Up
// still works.
void tst_WizardNavigation::unacceptableStepBlocksTheWayOn()
{
    TestRow *a1 = addRow("A", "a1");
    TestRow *a2 = addRow("A", "a2");
    addRow("B", "b1");
    QVERIFY(showView());
    view->onWizardShow();

    a1->setAcceptable(false);
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNone));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(view->currentWizardStep(), a1);

    a1->setAcceptable(true);
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), a2);
    a2->setAcceptable(false);
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNone));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), a2);
    QVERIFY(press(Qt::Key_Up)); // the way back stays open
    QCOMPARE(view->currentWizardStep(), a1);
}

// The Escape key and a click on the exit label both end the wizard with "wizard 0 0".
void tst_WizardNavigation::escapeEndsTheWizardEarly()
{
    TestRow *a1 = addRow("A", "a1");
    addRow("B", "b1");
    QVERIFY(showView());

    a1->lineEdit()->setFocus();
    QVERIFY(press(Qt::Key_Escape)); // outside the wizard: nothing
    QVERIFY(log->take().isEmpty());

    view->onWizardShow();
    log->take();
    QVERIFY(press(Qt::Key_Escape));
    QCOMPARE(log->take(), QStringList{"wizard 0 0"});
    QVERIFY(!view->isWizardActive());
    QVERIFY(wizardButton->isEnabled());
    QVERIFY(holdsExactlyOneNormalBit(a1));
    // The current step pointer survives the early exit; only the wizard bits are cleared from the
    // row.
    QCOMPARE(view->currentWizardStep(), a1); // kept, without its bit

    view->onWizardShow();
    log->take();
    QTest::mouseClick(view->lblWizExit, Qt::LeftButton);
    QCOMPARE(log->take(), QStringList{"wizard 0 0"});
}

// The arrow labels keep their states after Escape, so this checks that the keys are ignored once
// the wizard is inactive.
void tst_WizardNavigation::staleArrowsDoNothingAfterTheWizard()
{
    TestRow *a1 = addRow("A", "a1");
    TestRow *b1 = addRow("B", "b1");
    QVERIFY(showView());
    view->onWizardShow();
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNextCategory));
    QVERIFY(press(Qt::Key_Escape));
    log->take();

    // The arrows still show their last states; the keys must not finish a
    // wizard that is not running or mark steps outside it.
    a1->lineEdit()->setFocus();
    QVERIFY(press(Qt::Key_Return));
    QVERIFY(press(Qt::Key_Up));
    QVERIFY(log->take().isEmpty());
    QVERIFY(holdsExactlyOneNormalBit(a1));
    QVERIFY(holdsExactlyOneNormalBit(b1));
}

void tst_WizardNavigation::masterRaisesTheStepTotal()
{
    buildMasterPage();
    QVERIFY(showView());
    // With the master "off", slave is blocked, so the count at start is 2: master and finish.
    master->setValue("off");
    QVERIFY(slave->state & WizInput::BlockedByMaster);

    view->onWizardShow();
    QCOMPARE(view->currentWizardStep(), master);
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 2"));
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNextCategory));

    master->lineEdit()->clear();
    // Typing "on" satisfies slave's condition while the wizard runs, which lifts the total from 2
    // to 3 and turns the right arrow into a step down.
    QTest::keyClicks(QApplication::focusWidget(), "on");
    QCOMPARE(master->value(), QVariant("on"));
    QVERIFY(slave->state & WizInput::WizardEnabled);
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 3"));
    QCOMPARE(RIGHT(), int(WizardNavButton::NavStepDown));

    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), slave);
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 2 of 3"));
    // The released step was disabled before the wizard; it must be editable now.
    QVERIFY(slave->lineEdit()->isEnabled());
    // Polled, because focus may move to the step's editor only after further events are processed.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(slave->lineEdit()));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), finish);
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 3 of 3"));
}

void tst_WizardNavigation::rowBlockedDuringTheWizardStaysDisabled()
{
    buildMasterPage();
    TestRow *note = addRow("Setup", "note", false);
    QVERIFY(showView());
    master->setValue("on");

    view->onWizardShow();
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 3"));
    // Appending "x" makes the master "onx", so slave falls out and the total drops from 3 to 2.
    QTest::keyClicks(QApplication::focusWidget(), "x"); // "onx": the condition fails
    QVERIFY(slave->state & WizInput::WizardDisabled);
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 2"));
    QVERIFY(press(Qt::Key_Escape));

    for (WizInput *row : {master, slave, detail, note, finish})
        QVERIFY2(holdsExactlyOneNormalBit(row), qPrintable(row->key()));
    // Rows blocked during the wizard come back disabled, both in their state bit and on their
    // widget.
    QVERIFY(slave->state & WizInput::Disabled);
    QVERIFY(!slave->lineEdit()->isEnabled());
    QVERIFY(detail->state & WizInput::Disabled);
    QVERIFY(!detail->lineEdit()->isEnabled());

    // A row that was enabled and no step is not left always acceptable.
    QVERIFY(note->state & WizInput::Enabled);
    // Outside the wizard a non-step row's acceptability is its own again, unlike during the
    // wizard, as buttonBoxHandsTheStepBack checks.
    note->setAcceptable(false);
    QVERIFY(!note->isAcceptable());
}

void tst_WizardNavigation::secondRunSkipsBlockedRows()
{
    buildMasterPage();
    QVERIFY(showView());
    master->setValue("on");
    view->onWizardShow();
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QVERIFY(press(Qt::Key_Escape));

    // The second run starts from the blocked state, so slave is never a step: master is followed
    // directly by finish.
    view->onWizardShow();
    QCOMPARE(view->currentWizardStep(), master);
    QVERIFY(slave->state & WizInput::WizardDisabled);
    QVERIFY(!(slave->state & WizInput::WizardEnabled));
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 2"));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), finish);
}

void tst_WizardNavigation::rowReleasedDuringTheWizardComesBackEnabled()
{
    buildMasterPage();
    QVERIFY(showView());
    // detail starts disabled because the master is "off"; typing "on" during the wizard releases
    // it.
    master->setValue("off");
    QVERIFY(detail->state & WizInput::Disabled);

    view->onWizardShow();
    master->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "on");
    QVERIFY(press(Qt::Key_Escape));

    for (WizInput *row : {master, slave, detail, finish})
        QVERIFY2(holdsExactlyOneNormalBit(row), qPrintable(row->key()));
    QVERIFY(slave->state & WizInput::Enabled);
    QVERIFY(detail->state & WizInput::Enabled);
    QVERIFY(detail->lineEdit()->isEnabled());
}

void tst_WizardNavigation::buttonBoxHandsTheStepBack()
{
    addRow("A", "a1");
    TestRow *a2 = addRow("A", "a2");
    TestRow *note = addRow("A", "note", false);
    WizInputButtonbox *box = addBox("A");
    QVERIFY(showView());
    view->onWizardShow();
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), box);
    // The three steps are a1, a2 and the box; note is not a step.
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 3 of 3"));

    // A row that is no step counts as acceptable while the wizard runs.
    note->setAcceptable(false);
    QCOMPARE(view->currentWizardStep(), box);

    // An unacceptable earlier step pulls the wizard back. The current step returns to a2 and the
    // box drops out, so the counter goes from 3 of 3 to 2 of 2.
    a2->setAcceptable(false);
    QCOMPARE(view->currentWizardStep(), a2);
    QCOMPARE(QApplication::focusWidget(), a2->lineEdit());
    QVERIFY(box->state & WizInput::WizardDisabled);
    QVERIFY(!box->saveButton()->isEnabled());
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 2 of 2"));
    QCOMPARE(RIGHT(), int(WizardNavButton::NavNone));

    a2->setAcceptable(true);
    // Once a2 is acceptable again the box is counted once more, so the counter reads 2 of 3.
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 2 of 3"));
    QCOMPARE(RIGHT(), int(WizardNavButton::NavStepDown));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(view->currentWizardStep(), box);
}

// c1 is made unacceptable while the wizard is still on a1. Its effect on the box only shows once
// the wizard reaches C.
void tst_WizardNavigation::laterCategoryIsJudgedWhenReached()
{
    addRow("A", "a1");
    TestRow *c1 = addRow("C", "c1");
    WizInputButtonbox *box = addBox("C");
    QVERIFY(showView());
    view->onWizardShow();
    log->take();
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 3"));

    // Values the wizard loaded for a category that is not shown yet.
    c1->setAcceptable(false);
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(view->currentWizardStep(), c1);
    QVERIFY(box->state & WizInput::WizardDisabled);
    QVERIFY(!box->saveButton()->isEnabled());
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 2 of 2"));
    // The disabled save button accepts no click, so nothing is logged and the wizard keeps
    // running.
    QTest::mouseClick(box->saveButton(), Qt::LeftButton);
    QVERIFY(log->take().isEmpty());

    c1->setAcceptable(true);
    QVERIFY(box->saveButton()->isEnabled());
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 2 of 3"));
}

// With no steps at all, the wizard still starts and reports "Step 1 of 0" with no current step.
// Every category counts as lying before the wizard.
void tst_WizardNavigation::viewWithoutSteps()
{
    addRow("A", "a1", false);
    addRow("B", "b1", false, WizInput::Disabled);
    QVERIFY(showView());
    view->onWizardShow();
    QCOMPARE(log->take(), QStringList{"wizard 1 0"});
    QCOMPARE(STEP_TEXT(), QStringLiteral("Step 1 of 0"));
    QVERIFY(!view->currentWizardStep());
    QVERIFY(view->findCategory("A")->state & Category::CategoryBeforeWizard);
    QVERIFY(view->findCategory("B")->state & Category::CategoryBeforeWizard);
    // Ending it through the exit handler logs the same entry as Escape.
    view->onWizardHideExited();
    QCOMPARE(log->take(), QStringList{"wizard 0 0"});
}

// QTEST_MAIN provides the application object that window activation and keyboard focus depend on.
QTEST_MAIN(tst_WizardNavigation)
#include "tst_wizardnavigation.moc"
