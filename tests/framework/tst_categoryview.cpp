/*
 * Tests CategoryView through its public methods and the signals of its inputs. Each test gets a
 * fresh view from init, adds TestRow and WizInputButtonbox inputs under category names, drives
 * them by calling view methods or emitting row signals, and checks layout, state flags and the
 * names that ViewLog records for the view's signals. Calling take() on the log returns the entries
 * so far and empties it, so each comparison sees only what the step under test caused. The view is
 * constructed with the status bar on unless a test builds its own.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "category.h"
#include "categoryselector.h"
#include "categoryview.h"
#include "clickablelabel.h"
#include "fakeiodevice.h"
#include "installedfont.h"
#include "recordingcommand.h"
#include "testrow.h"
#include "viewlog.h"
#include "wholetext.h"
#include "wizinputbuttonbox.h"

class tst_CategoryView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoriesAreCreatedByName();
    void activationSignalOrder();
    void tileClickReselects();
    void mastersAddedLaterAreWired();
    void duplicateKeyReachesFirstRowOnly();
    void forwardingByKey();
    void buttonBoxFollowsAcceptability();
    void buttonBoxBlockedByMasterIsLeftAlone();
    void saveAndCancelButtons();
    void invalidRevisionIsForwarded();
    void descriptionPanelHeight_data();
    void descriptionPanelHeight();
    void statusTakesASecondLineOnlyWhenNeeded_data();
    void statusTakesASecondLineOnlyWhenNeeded();
    void retranslateEmptiesTexts();
    void wizardButtonRaisesAndIsSwitched();
    void hasWizardSteps();
    void rowsGetTheMouseOnTheirPage();

private:
    // Adds a TestRow under the category name, with Equal and FollowEnable; the master tests show
    // that a row naming a master is blocked while the master's value differs from condition.
    TestRow *addRow(const QString &category, const QString &key, const QString &master = QString(),
                    const QVariant &condition = 0);
    // Adds a button box called "Save" plus the category name, with no master, to the given
    // category.
    WizInputButtonbox *addBox(const QString &category);

    // Both are rebuilt by init for every test, so no state carries over between tests.
    std::unique_ptr<CategoryView> view;
    std::unique_ptr<ViewLog> log;
};

void tst_CategoryView::init()
{
    // The third argument turns the status bar on, as descriptionPanelHeight checks for both
    // values.
    view = std::make_unique<CategoryView>(nullptr, QStringLiteral("view"), true);
    // The log watches the view, so it is built after the view.
    log = std::make_unique<ViewLog>(view.get());
}

void tst_CategoryView::cleanup()
{
    // The log goes first so it is never left pointing at a destroyed view.
    log.reset();
    view.reset();
}

TestRow *tst_CategoryView::addRow(const QString &category, const QString &key, const QString &master,
                                  const QVariant &condition)
{
    // Created without a parent; addInput places it on the page of its category.
    auto *row = new TestRow(nullptr, key);
    view->addInput(category, row, master, condition, WizInput::Equal, WizInput::FollowEnable);
    return row;
}

WizInputButtonbox *tst_CategoryView::addBox(const QString &category)
{
    auto *box = new WizInputButtonbox(nullptr, QStringLiteral("Save") + category, true, WizInput::Enabled);
    view->addInput(category, box, QString(), 0, WizInput::Equal, WizInput::FollowEnable);
    return box;
}

// Categories come into being on the first use of a name and are linked in that order, so a later
// row for "Home" joins the existing one.
void tst_CategoryView::categoriesAreCreatedByName()
{
    addRow("Home", "h1");
    addRow("Device", "d1");
    addRow("Home", "h2");

    Category *home = view->findCategory("Home");
    Category *device = view->findCategory("Device");
    QVERIFY(home && device);
    QVERIFY(!view->findCategory("Other"));
    QCOMPARE(view->firstCategory, home);
    QCOMPARE(home->nextItem, device);
    QCOMPARE(device->prevItem, home);
    QVERIFY(!device->nextItem);

    QCOMPARE(view->verticalLayout_4->count(), 3); // two tiles above the spacer
    QCOMPARE(view->verticalLayout_4->itemAt(0)->widget(), home->selector());
    QCOMPARE(view->verticalLayout_4->itemAt(1)->widget(), device->selector());
    // One stacked page per category, in the same order as the tiles.
    QCOMPARE(view->stackedWidget->count(), 2);
    QCOMPARE(view->stackedWidget->widget(0), home->page());
    QCOMPARE(view->stackedWidget->widget(1), device->page());
    QCOMPARE(view->stackedWidget->currentWidget(), home->page());

    // Inputs keep the order they were added in: h2 is last in Home even though d1 was added
    // between h1 and h2.
    QCOMPARE(home->firstInput->key(), QStringLiteral("h1"));
    QCOMPARE(home->lastInput->key(), QStringLiteral("h2"));
    QVERIFY(home->state & Category::CategorySelected);
    QVERIFY(home->selector()->isSelected());
    // The first category is marked selected at once but becomes current only on activation, and
    // adding inputs logs nothing.
    QVERIFY(!view->currentCategory());
    QVERIFY(log->take().isEmpty());
}

void tst_CategoryView::activationSignalOrder()
{
    addRow("Home", "h1");
    addRow("Device", "d1");

    // Activating with reset emits enterView, then a leave and a load of the first category, even
    // though nothing was current before.
    view->setActive(true, true);
    QCOMPARE(log->take(), (QStringList{"enterView", "leave Home", "load Home"}));
    QCOMPARE(view->currentCategory(), view->findCategory("Home"));
    QVERIFY(view->isActive());

    // doSelect finds the category by name and switches the stacked page to it.
    view->doSelect("Device");
    QCOMPARE(log->take(), (QStringList{"leave Home", "load Device"}));
    QCOMPARE(view->stackedWidget->currentWidget(), view->findCategory("Device")->page());

    // Deactivating emits leaveView and leaves the current category, but keeps its selected flag
    // for the next activation.
    view->setActive(false, true);
    QCOMPARE(log->take(), (QStringList{"leaveView", "leave Device"}));
    QVERIFY(!view->isActive());
    QVERIFY(view->findCategory("Device")->state & Category::CategorySelected);

    view->setActive(true, false); // back without reset: the current category again
    QCOMPARE(log->take(), (QStringList{"enterView", "leave Device", "load Device"}));

    // An unknown category name emits nothing and keeps the current category.
    view->doSelect("Nowhere");
    QVERIFY(log->take().isEmpty());
}

void tst_CategoryView::tileClickReselects()
{
    addRow("Home", "h1");
    addRow("Device", "d1");
    view->setActive(true, true);
    log->take();

    Category *device = view->findCategory("Device");
    // The caption label inside the selector tile is the click target.
    auto *caption = device->selector()->findChild<ClickableLabel *>(QStringLiteral("clblText"));
    QVERIFY(caption);
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(log->take(), (QStringList{"leave Home", "load Device"}));
    // Clicking the tile that is already current reloads it: leave and load of the same category.
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(log->take(), (QStringList{"leave Device", "load Device"}));
    QVERIFY(device->selector()->isSelected());
    QVERIFY(!view->findCategory("Home")->selector()->isSelected());
}

void tst_CategoryView::mastersAddedLaterAreWired()
{
    // "early" names a master that is added three rows later, and "late" one added before it; both
    // must end up wired.
    TestRow *early = addRow("Home", "early", "master", "on");
    TestRow *first = addRow("Home", "first", "absent", "on");
    TestRow *second = addRow("Home", "second", "absent", "on");
    TestRow *master = addRow("Home", "master");
    TestRow *absent = addRow("Home", "absent");
    TestRow *late = addRow("Home", "late", "master", "on");

    // No condition is evaluated while rows are added.
    for (WizInput *row : {early, first, second, late})
        QVERIFY(row->state & WizInput::Enabled);

    // The master value no longer equals "on", so both dependents are blocked and, with
    // FollowEnable, their line edit is disabled.
    master->setValue("off");
    QVERIFY(early->state & WizInput::BlockedByMaster);
    QVERIFY(late->state & WizInput::BlockedByMaster);
    QVERIFY(!early->lineEdit()->isEnabled());

    absent->setValue("off");
    QVERIFY(!(first->state & WizInput::BlockedByMaster)); // replaced while waiting
    QVERIFY(second->state & WizInput::BlockedByMaster);

    // Back to the condition value, the dependent is enabled again, flag and widget alike.
    master->setValue("on");
    QVERIFY(early->state & WizInput::Enabled);
    QVERIFY(early->lineEdit()->isEnabled());
}

// The same key in two categories: lookup by key finds the one added first.
void tst_CategoryView::duplicateKeyReachesFirstRowOnly()
{
    TestRow *first = addRow("Home", "key");
    TestRow *second = addRow("Device", "key");
    view->setInputValue("key", "value");
    QCOMPARE(first->value(), QVariant("value"));
    QVERIFY(!second->value().isValid());
    QCOMPARE(view->findInput("key"), first);
    QCOMPARE(view->findCategory("Device")->firstInput, second); // placed all the same
}

void tst_CategoryView::forwardingByKey()
{
    TestRow *row = addRow("Home", "row");
    // The list goes to the row unchanged, as its lastValues shows.
    view->setInputValues("row", {1, 2});
    QCOMPARE(row->lastValues, (QVariantList{1, 2}));
    view->setInputTexts("row", "Label", "Description", "Wizard");
    QCOMPARE(row->descriptionText(), QStringLiteral("Description"));
    QCOMPARE(row->wizardDescriptionText(), QStringLiteral("Wizard"));
    // The category text becomes the caption of its selector tile.
    view->setCategoryText("Home", "Home page");
    auto *caption = view->findCategory("Home")->selector()->findChild<QLabel *>(QStringLiteral("clblText"));
    QCOMPARE(caption->text(), QStringLiteral("Home page"));

    // Unknown keys and names do nothing.
    view->setInputValue("none", 1);
    view->setInputTexts("none", "a", "b", "c");
    view->setCategoryText("None", "x");

    // A row's saveValue emission is relayed by the view and logged with the row key and the value.
    emit row->saveValue(row, true);
    QCOMPARE(log->take(), QStringList{"value row=true"});

    // A row's description is shown in the description label and set as its accessible description
    // too.
    emit row->sendDescription("hover text");
    QCOMPARE(view->lblDescriptionText->text(), QStringLiteral("hover text"));
    QCOMPARE(view->lblDescriptionText->accessibleDescription(), QStringLiteral("hover text"));

    // Every row is cleared once by clearAllInputs.
    view->clearAllInputs();
    QCOMPARE(row->clearCount, 1);
}

// The save button of a category follows whether its rows are acceptable, while cancel stays
// enabled throughout.
void tst_CategoryView::buttonBoxFollowsAcceptability()
{
    TestRow *row = addRow("Network", "row");
    WizInputButtonbox *box = addBox("Network");
    view->setActive(true, true);
    QVERIFY(box->saveButton()->isEnabled());

    // One unacceptable row disables save and flips the box state from Enabled to Disabled.
    row->setAcceptable(false);
    QVERIFY(!box->saveButton()->isEnabled());
    QVERIFY(box->cancelButton()->isEnabled());
    QVERIFY(box->state & WizInput::Disabled);
    QVERIFY(!(box->state & WizInput::Enabled));

    row->setAcceptable(true);
    QVERIFY(box->saveButton()->isEnabled());
    QVERIFY(box->state & WizInput::Enabled);
    QVERIFY(!(box->state & WizInput::Disabled));

    // A disabled row counts as acceptable.
    row->setAcceptable(false);
    // The row's state is changed by hand, so the view is then told directly through
    // receiveAcceptableStateChange.
    row->state = (row->state & ~WizInput::Enabled) | WizInput::Disabled;
    row->refreshState();
    view->receiveAcceptableStateChange();
    QVERIFY(box->saveButton()->isEnabled());
}

// A box with its own master: while the master blocks it, acceptability changes must not touch its
// state or save button.
void tst_CategoryView::buttonBoxBlockedByMasterIsLeftAlone()
{
    TestRow *master = addRow("Network", "master");
    TestRow *row = addRow("Network", "row");
    auto *box = new WizInputButtonbox(nullptr, QStringLiteral("SaveNetwork"), true, WizInput::Enabled);
    view->addInput("Network", box, "master", "on", WizInput::Equal, WizInput::FollowEnable);
    view->setActive(true, true);

    master->setValue("off");
    QVERIFY(box->state & WizInput::BlockedByMaster);
    // Snapshot of the blocked box, compared after the row turns unacceptable.
    const uchar blockedState = box->state;
    const bool saveEnabled = box->saveButton()->isEnabled();

    row->setAcceptable(false);
    QCOMPARE(box->state, blockedState);
    QCOMPARE(box->saveButton()->isEnabled(), saveEnabled);
}

void tst_CategoryView::saveAndCancelButtons()
{
    TestRow *a = addRow("Network", "a");
    TestRow *b = addRow("Network", "b");
    WizInputButtonbox *box = addBox("Network");
    TestRow *other = addRow("Device", "other");

    box->cancelButton()->click(); // no current category yet
    box->saveButton()->click();
    QCOMPARE(a->revertCount, 0);
    QVERIFY(log->take().isEmpty());

    // Activation with reset makes Network current, as it was the first category created; only then
    // do save and cancel act.
    view->setActive(true, true);
    log->take();
    box->saveButton()->click();
    QCOMPARE(log->take(), QStringList{"save Network"});
    box->cancelButton()->click();
    // Cancel reverts each row of the current category once, and none in other categories.
    QCOMPARE(a->revertCount, 1);
    QCOMPARE(b->revertCount, 1);
    QCOMPARE(other->revertCount, 0);
}

void tst_CategoryView::invalidRevisionIsForwarded()
{
    // About starts with a plain widget page before any input is added.
    view->addWidget("About", new QLabel("licence"));
    for (const QString &name : QStringList{"Home", "About"}) {
        // The same TestRow setup is added to both categories, so each load takes the same path.
        auto *row = new TestRow(nullptr, name + "New", false, WizInput::Enabled, 1, 1, 1, 0, 9);
        view->addInput(name, row, QString(), 0, WizInput::Equal, WizInput::FollowEnable);
    }
    FakeIoDevice device;
    RecordingCommand command;
    // The global revision is set only around the two loads and restored so it does not leak into
    // other tests.
    deviceRevision = 3;
    view->findCategory("Home")->requestLoad(false, &device, &command, nullptr);
    view->findCategory("About")->requestLoad(false, &device, &command, nullptr);
    deviceRevision = 0;
    // Each category's load reports one "invalid", the one holding a plain widget included.
    QCOMPARE(log->take(), (QStringList{"invalid", "invalid"}));
}

// Expected height of the description panel, with and without the status bar.
void tst_CategoryView::descriptionPanelHeight_data()
{
    QTest::addColumn<bool>("statusBar");
    QTest::addColumn<int>("height");
    QTest::newRow("without status bar") << false << 136;
    QTest::newRow("with status bar") << true << 96;
}

void tst_CategoryView::descriptionPanelHeight()
{
    QFETCH(bool, statusBar);
    QFETCH(int, height);
    // A second, local view is needed because the status bar flag is set only through the
    // constructor.
    CategoryView other(nullptr, QStringLiteral("other"), statusBar);
    other.addInput("Home", new TestRow(nullptr, "row"), QString(), 0, WizInput::Equal, WizInput::FollowEnable);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(other.wDescriptionGroup->height(), height);
    QCOMPARE(other.wStatusBar->isVisible(), statusBar);
    QCOMPARE(other.objectName(), QStringLiteral("other"));
    QCOMPARE(other.accessibleName(), QStringLiteral("other"));
    // Outside the wizard its navigation bar and description panel stay hidden.
    QVERIFY(!other.wWizardNavBar->isVisible());
    QVERIFY(!other.wWizardDescriptionGroup->isVisible());
}

// The status is read whole, from its start: a second line where one is not
// enough, a single line for a short status.
void tst_CategoryView::statusTakesASecondLineOnlyWhenNeeded_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("oneLine");
    // One device name is shared by every row, so only the surrounding text differs.
    const QString device = QStringLiteral("Pravik Lumo simulator (ttyORV0)");
    QTest::newRow("short") << QStringLiteral("Connected with %1.").arg(device) << true;
    QTest::newRow("English, a read failed, the log cut")
        << QStringLiteral("Connected with %1. Some values could not be read from the device and are not shown. "
                          "The device stopped answering; the log shows the 1 entries read.")
               .arg(device)
        << false;
    QTest::newRow("German, a read failed, the log cut")
        << QStringLiteral("Verbunden mit %1. Einige Werte konnten nicht vom Ger\u00e4t gelesen werden und werden "
                          "nicht angezeigt. Das Ger\u00e4t antwortet nicht mehr; das Protokoll zeigt die 1 "
                          "gelesenen Eintr\u00e4ge.")
               .arg(device)
        << false;
    QTest::newRow("Italian, and settings the wizard could not set")
        << QStringLiteral("Connesso con %1. Non \u00e8 stato possibile leggere alcuni valori dal dispositivo; non "
                          "vengono visualizzati. Il dispositivo non risponde pi\u00f9; il registro mostra le 1 voci "
                          "lette. Il dispositivo non ha accettato queste impostazioni: Ottieni automaticamente le "
                          "impostazioni di rete (DHCP), Indirizzo IP, Subnet mask, Gateway, Server DNS primario, "
                          "Server DNS secondario. Vengono rilette dal dispositivo.")
               .arg(device)
        << false;
}

void tst_CategoryView::statusTakesASecondLineOnlyWhenNeeded()
{
    QFETCH(QString, status);
    QFETCH(bool, oneLine);
    addRow("Home", "row");
    // The font is set before showing so the label metrics measured below come from that family at
    // 9 points.
    view->setFont(QFont(installedFontFamily(), 9));
    // As wide as the host's window lets it be: a long status cannot widen it.
    view->setFixedWidth(view->width());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QLabel *label = view->lblStatusText;
    // Baseline: a short status fits one line, and the bar height at that point is kept for
    // comparison.
    view->setStatusText(QStringLiteral("Connected."));
    QTRY_COMPARE(linesNeeded(label), 1);
    const int oneLineHeight = view->wStatusBar->height();

    view->setStatusText(status);
    // Guards the table itself: a row marked one line must fit the label width in this font, and
    // any other must not.
    QCOMPARE(label->fontMetrics().horizontalAdvance(status) <= label->contentsRect().width(), oneLine);
    // Waits until the layout has grown the label to show the whole text; on failure it prints the
    // lines needed and the label height.
    QTRY_VERIFY2(showsWholeText(label),
                 qPrintable(QStringLiteral("%1 lines in %2 px").arg(linesNeeded(label)).arg(label->height())));
    // A status that fits leaves the bar at its one-line height; a longer one must make it taller.
    if (oneLine)
        QCOMPARE(view->wStatusBar->height(), oneLineHeight);
    else
        QVERIFY(view->wStatusBar->height() > oneLineHeight);
    // Below the pages, not over them, and within the view.
    QVERIFY(view->widget_2->geometry().bottom() < view->wStatusBar->geometry().top());
    QVERIFY(view->wStatusBar->geometry().bottom() < view->height());
}

void tst_CategoryView::retranslateEmptiesTexts()
{
    addRow("Home", "row");
    view->setStatusText("connected");
    view->receiveDescription("hover");
    QVERIFY(!view->lblWizExit->pixmap(Qt::ReturnByValue).isNull());

    // Retranslation clears the description and status texts and reloads the wizard labels from
    // their text keys, keeping the exit pixmap.
    view->retranslate();

    QVERIFY(view->lblDescriptionText->text().isEmpty());
    QVERIFY(view->lblStatusText->text().isEmpty());
    QVERIFY(view->lblStatusText->accessibleDescription().isEmpty());
    QCOMPARE(view->lblWizText->text(), QStringLiteral("locWizText"));
    // The view has no wizard steps here, so the count reads 0.
    QCOMPARE(view->lblWizPos->text(), QStringLiteral("Step 1 of 0"));
    QVERIFY(!view->lblWizExit->pixmap(Qt::ReturnByValue).isNull());
}

void tst_CategoryView::wizardButtonRaisesAndIsSwitched()
{
    addRow("Home", "row");
    // A button outside the view, handed over with setWizardButton.
    QPushButton button;
    view->setWizardButton(&button);
    // The click only emits the raise request, logged as wizardRaised.
    button.click();
    QCOMPARE(log->take(), QStringList{"wizardRaised"});
    QVERIFY(!view->isWizardActive()); // the owner starts it

    // While the wizard is shown the button is disabled; leaving it by exit enables it again.
    view->onWizardShow();
    QVERIFY(!button.isEnabled());
    view->onWizardHideExited();
    QVERIFY(button.isEnabled());
}

void tst_CategoryView::hasWizardSteps()
{
    // A row built with false here gives no wizard step; one with true, in another category, makes
    // the view report steps.
    view->addInput("Home", new TestRow(nullptr, "info", false), QString(), 0, WizInput::Equal,
                   WizInput::FollowEnable);
    QVERIFY(!view->hasWizardSteps());
    view->addInput("Device", new TestRow(nullptr, "step", true), QString(), 0, WizInput::Equal,
                   WizInput::FollowEnable);
    QVERIFY(view->hasWizardSteps());
}

// After activation the first row must get the mouse, so nothing else in the view may lie over it
// at that point.
void tst_CategoryView::rowsGetTheMouseOnTheirPage()
{
    TestRow *first = addRow("Home", "h1");
    addRow("Device", "d1");
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    view->setActive(true, true);

    // The top left of the first row, where the hover text starts.
    const QPoint point = first->mapTo(view.get(), QPoint(60, 10));
    // childAt returns the topmost child under the point, so this catches any widget stacked above
    // the row.
    QWidget *hit = view->childAt(point);
    QVERIFY(hit);
    // On failure the class of the widget that was hit is printed.
    QVERIFY2(hit == first || first->isAncestorOf(hit), hit->metaObject()->className());
}

QTEST_MAIN(tst_CategoryView)
#include "tst_categoryview.moc"
