/*
 * Drives the host's main window through HostFixture and checks where it ends up: which page the
 * stack shows, which plug-in views were told they turned active or inactive, and how the
 * navigation switches stand. The table-driven pageStack replays a list of operations (tile clicks,
 * back, about and the message-box calls) and compares three things: the journal's
 * ".view:setActive" lines, the current stack page's object name and a one-line navigation summary.
 * The other tests check the start state, the placement of the first four plug-ins in a two-by-two
 * grid, lookup when two plug-ins share a name, wizard locking and when the wizard button is shown.
 * CategoryPagePlugin supplies a real CategoryView page, so that a page with wizard steps can be
 * compared with one without.
 */
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "categoryview.h"
#include "hostfixture.h"
#include "recordingview.h"
#include "testrow.h"
#include "testtile.h"

// A plug-in whose page is a category view, with or without a wizard step.
class CategoryPagePlugin : public RecordingPlugin
{
public:
    // The wizardStep flag is passed on to the single TestRow that getView puts on the page.
    CategoryPagePlugin(const QString &name, bool wizardStep) : RecordingPlugin(name), wizardStep(wizardStep) {}
    ~CategoryPagePlugin() override
    {
        // The page is deleted here only while it has no parent. Once the host has put it into its
        // stack, the window owns it, and the QPointer reads null if the window deleted it first.
        if (page && !page->parent())
            delete page;
    }

    // Records the call through the base class, then builds the page on the first call only, so
    // every later call hands the host the same widget.
    QWidget *getView() override
    {
        RecordingPlugin::getView();
        if (!page) {
            page = new CategoryView(nullptr, name + QStringLiteral(".page"), true);
            // The page gets one row under "Home", built with wizardStep, so that a plug-in made
            // with true and one made with false differ only in that flag.
            page->addInput(QStringLiteral("Home"), new TestRow(nullptr, QStringLiteral("row"), wizardStep),
                           QString(), 0, WizInput::Equal, WizInput::FollowEnable);
        }
        return page;
    }

    bool wizardStep;
    // A guarded pointer, so that the destructor and the tests see null once the window has deleted
    // the page.
    QPointer<CategoryView> page;
};

// Page stack, navigation bar, message-box service and the wiring of the
// plug-ins into the main window.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void pageStack_data();
    void pageStack();
    void startsOnTheMainPage();
    void placesTheFirstFourPlugins();
    void sameNameOpensTheFirstPlugin();
    void wizardDisablesBackAndAbout();
    void pluginSwitchesTheWizardButton();
    void noPluginsGiveAnEmptyMainPage();
    void wizardButtonShowsForPagesWithWizardSteps();
};

void TestMainWindow::initTestCase()
{
    // Qt's test mode sends QStandardPaths to test locations, so whatever the window stores does
    // not land among the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

// A button's own switch, whatever its disabled bar makes of it.
static bool switchedOn(const QWidget *widget)
{
    // Qt::WA_ForceDisabled is set only by setEnabled(false) on the widget itself. A button inside
    // a disabled bar therefore still reads as on here; for example, while a box is shown, back=1
    // appears together with nav=0.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// What the navigation shows: "back=1 about=1 nav=1 lang=1 box=box1".
static QString navigationState(const HostFixture &host)
{
    // The box field stays "-" while messageContainer has no direct child widget; otherwise it
    // holds the first child's object name.
    QString box = QStringLiteral("-");
    const QWidget *container = host.child("messageContainer");
    const QList<QWidget *> shown = container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!shown.isEmpty())
        box = shown.first()->objectName();
    return QStringLiteral("back=%1 about=%2 nav=%3 lang=%4 box=%5")
        .arg(switchedOn(host.child("btnNavBack")))
        .arg(switchedOn(host.child("btnNavAbout")))
        .arg(host.child("wNavBar")->isEnabled())
        .arg(host.child("wLanguageBar")->isEnabled())
        .arg(box);
}

// Keeps only the journal lines about view activation and cuts out the marker, so a line
// "alpha.view:setActive(1,1)" becomes "alpha(1,1)".
static QStringList activationsIn(const QStringList &journal)
{
    QStringList lines;
    for (const QString &line : journal) {
        if (line.contains(QLatin1String(".view:setActive")))
            lines << QString(line).remove(QStringLiteral(".view:setActive"));
    }
    return lines;
}

// Each row lists the operations to replay, the activation lines they must produce in order, the
// object name of the page left on top of the stack and the navigation summary. In these rows the
// first number of an activation is 1 when a view is opened or uncovered and 0 when it is covered.
// The second number is 0 only where a close keeps the category.
void TestMainWindow::pageStack_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("activations");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("state");

    // Back is switched off only on the main page, so these two summaries differ only in that
    // field.
    const QString onMain = "back=0 about=1 nav=1 lang=1 box=-";
    const QString onPage = "back=1 about=1 nav=1 lang=1 box=-";

    QTest::newRow("tile opens its page at the first category")
        << QStringList{"tile:alpha"} << QStringList{"alpha(1,1)"} << "alpha.view" << onPage;
    QTest::newRow("back returns to the main page")
        << QStringList{"tile:alpha", "back"} << QStringList{"alpha(1,1)", "alpha(0,1)"} << "pageMain" << onMain;
    QTest::newRow("back on the main page does nothing")
        << QStringList{"back"} << QStringList{} << "pageMain" << onMain;
    QTest::newRow("about covers the page, back reopens it at the start")
        << QStringList{"tile:alpha", "about"} << QStringList{"alpha(1,1)", "alpha(0,1)"} << "pageAbout"
        << "back=1 about=0 nav=1 lang=1 box=-";
    QTest::newRow("back from about")
        << QStringList{"tile:alpha", "about", "back"} << QStringList{"alpha(1,1)", "alpha(0,1)", "alpha(1,1)"}
        << "alpha.view" << onPage;
    QTest::newRow("about is disabled on the about page")
        << QStringList{"about", "about", "back"} << QStringList{} << "pageMain" << onMain;
    // Showing a box puts pageMessage on top, deactivates the view under it with (0,1) and disables
    // both bars, while back and about keep their own switches on.
    QTest::newRow("box covers the page and locks the bars")
        << QStringList{"tile:alpha", "show:box1"} << QStringList{"alpha(1,1)", "alpha(0,1)"} << "pageMessage"
        << "back=1 about=1 nav=0 lang=0 box=box1";
    QTest::newRow("close keeps the category")
        << QStringList{"tile:alpha", "show:box1", "close:00"} << QStringList{"alpha(1,1)", "alpha(0,1)", "alpha(1,0)"}
        << "alpha.view" << onPage;
    QTest::newRow("close with reset starts at the first category")
        << QStringList{"tile:alpha", "show:box1", "close:01"} << QStringList{"alpha(1,1)", "alpha(0,1)", "alpha(1,1)"}
        << "alpha.view" << onPage;
    // A silent box and a silent close write no activation lines, so only the opening of alpha is
    // logged.
    QTest::newRow("silent box leaves the page active")
        << QStringList{"tile:alpha", "showSilent:box1", "close:10"} << QStringList{"alpha(1,1)"} << "alpha.view"
        << onPage;
    // While box1 is shown, a second show changes nothing; box2 is never parented, as the final
    // loop of pageStack checks.
    QTest::newRow("second box is ignored")
        << QStringList{"tile:alpha", "show:box1", "show:box2"} << QStringList{"alpha(1,1)", "alpha(0,1)"}
        << "pageMessage" << "back=1 about=1 nav=0 lang=0 box=box1";
    QTest::newRow("ignored box is not shown later")
        << QStringList{"tile:alpha", "show:box1", "show:box2", "close:00"}
        << QStringList{"alpha(1,1)", "alpha(0,1)", "alpha(1,0)"} << "alpha.view" << onPage;
    QTest::newRow("bars locked while a box is shown: back does nothing")
        << QStringList{"tile:alpha", "show:box1", "back", "about"} << QStringList{"alpha(1,1)", "alpha(0,1)"}
        << "pageMessage" << "back=1 about=1 nav=0 lang=0 box=box1";
    QTest::newRow("box over the main page")
        << QStringList{"show:box1", "close:01"} << QStringList{} << "pageMain" << onMain;
    QTest::newRow("close and show another page")
        << QStringList{"tile:alpha", "show:box1", "closeAndShow:beta"}
        << QStringList{"alpha(1,1)", "alpha(0,1)", "beta(1,1)"} << "beta.view" << onPage;
    // closeAndShow leaves the now empty message page under beta. Back therefore uncovers
    // pageMessage, with the bars unlocked and no box shown.
    QTest::newRow("back from the shown page reaches the empty message page")
        << QStringList{"tile:alpha", "show:box1", "closeAndShow:beta", "back"}
        << QStringList{"alpha(1,1)", "alpha(0,1)", "beta(1,1)", "beta(0,1)"} << "pageMessage" << onPage;
    QTest::newRow("and back once more the page under it")
        << QStringList{"tile:alpha", "show:box1", "closeAndShow:beta", "back", "back"}
        << QStringList{"alpha(1,1)", "alpha(0,1)", "beta(1,1)", "beta(0,1)", "alpha(1,1)"} << "alpha.view" << onPage;
    QTest::newRow("silent close and show leaves the message page active")
        << QStringList{"tile:alpha", "show:box1", "closeAndShowSilent:beta"}
        << QStringList{"alpha(1,1)", "alpha(0,1)", "beta(1,1)"} << "beta.view" << onPage;
    QTest::newRow("close without a box pops the page")
        << QStringList{"tile:alpha", "close:00"} << QStringList{"alpha(1,1)", "alpha(0,1)"} << "pageMain" << onMain;
    QTest::newRow("close without a box on the main page does nothing")
        << QStringList{"close:00"} << QStringList{} << "pageMain" << onMain;
    // The flags "11" close the top page beta, but no activation line is written for alpha under
    // it.
    QTest::newRow("silent close without a box does not activate the page under it")
        << QStringList{"tile:alpha", "tile:beta", "close:11"}
        << QStringList{"alpha(1,1)", "alpha(0,1)", "beta(1,1)", "beta(0,1)"} << "alpha.view" << onPage;
    QTest::newRow("a box can be shown again after closing")
        << QStringList{"show:box1", "close:00", "show:box1"} << QStringList{} << "pageMessage"
        << "back=1 about=1 nav=0 lang=0 box=box1";
    // tileName emits the first tile's clicked signal with a name that no plug-in has.
    QTest::newRow("a tile name no plug-in has opens nothing")
        << QStringList{"tileName:nobody"} << QStringList{} << "pageMain" << onMain;
}

// Each operation is written as "verb:argument". For close, the argument is two characters, and
// each one turns one flag of closeMessagebox on when it is "1".
void TestMainWindow::pageStack()
{
    QFETCH(QStringList, operations);
    QFETCH(QStringList, activations);
    QFETCH(QString, page);
    QFETCH(QString, state);

    HostFixture host({"alpha", "beta"});
    // The boxes are created without a parent and held by QPointer, so that the cleanup at the end
    // still works when the window has already deleted a box it was showing.
    QPointer<QWidget> box1 = new QWidget;
    box1->setObjectName("box1");
    QPointer<QWidget> box2 = new QWidget;
    box2->setObjectName("box2");
    const QHash<QString, QWidget *> boxes = {{"box1", box1}, {"box2", box2}};
    // Clearing the journal drops what the plug-ins logged while the window was being built, so
    // only the replayed operations are compared.
    host.journal.clear();

    for (const QString &operation : operations) {
        const QString verb = operation.section(':', 0, 0);
        // section(':', 1) takes everything after the first colon, and gives an empty argument for
        // "back" and "about".
        const QString arg = operation.section(':', 1);
        if (verb == "tile")
            host.plugin(arg)->tile->click();
        else if (verb == "tileName")
            emit host.plugins.first()->tile->clicked(arg);
        else if (verb == "back")
            qobject_cast<QPushButton *>(host.child("btnNavBack"))->click();
        else if (verb == "about")
            qobject_cast<QPushButton *>(host.child("btnNavAbout"))->click();
        else if (verb == "show" || verb == "showSilent")
            host.window->showMessagebox(boxes.value(arg), verb == "showSilent");
        else if (verb == "close")
            host.window->closeMessagebox(arg.at(0) == '1', arg.at(1) == '1');
        else if (verb == "closeAndShow" || verb == "closeAndShowSilent")
            host.window->closeMessageboxAndShow(host.plugin(arg)->view, verb == "closeAndShowSilent");
        else
            QFAIL(qPrintable("unknown operation " + operation));
    }

    QCOMPARE(activationsIn(host.journal), activations);
    QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget()->objectName(), page);
    QCOMPARE(navigationState(host), state);
    // A panel taken off the message page has no parent again; the host never
    // keeps or deletes it.
    for (QWidget *box : boxes) {
        // The box still shown is skipped, because it sits under messageContainer.
        if (!state.endsWith("box=" + box->objectName()))
            QVERIFY(!box->parent());
    }

    // The window goes first. A box still parented under it is deleted along with it, its QPointer
    // turns null, and the delete of that null pointer does nothing, so each box is deleted exactly
    // once.
    host.window.reset();
    delete box1;
    delete box2;
}

void TestMainWindow::startsOnTheMainPage()
{
    HostFixture host({"alpha"});
    QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget(), host.child("pageMain"));
    // At start, back is off, and the separator line and the wizard button are hidden, because no
    // page has been opened yet.
    QVERIFY(!host.child("btnNavBack")->isEnabled());
    QVERIFY(host.child("line")->isHidden());
    QVERIFY(host.child("btnNavWizard")->isHidden());
}

// With five plug-ins, only the first four get tiles. Plug-in i sits at row i / 2 and column i % 2:
// p0 at (0,0), p1 at (0,1), p2 at (1,0) and p3 at (1,1).
void TestMainWindow::placesTheFirstFourPlugins()
{
    HostFixture host({"p0", "p1", "p2", "p3", "p4"});
    auto *grid = qobject_cast<QGridLayout *>(host.child("viewMain")->layout());
    QVERIFY(grid);
    QCOMPARE(grid->count(), 4);
    for (int i = 0; i < 4; ++i) {
        RecordingPlugin *plugin = host.plugins.at(i);
        QCOMPARE(grid->itemAtPosition(i / 2, i % 2)->widget(), static_cast<QWidget *>(plugin->tile));
        // The six wiring calls must come in exactly this order, ending with the second start step.
        QCOMPARE(plugin->calls().mid(0, 6),
                 QStringList({"init", "getSelector", "getView", "setMessageboxCommandReceiver", "setViewAbout",
                              "initStep2"}));
        // Every placed plug-in gets the window as its message-box command receiver, and its view
        // gets the window's wizard button.
        QCOMPARE(plugin->receiver, static_cast<IMessageboxCommands *>(host.window.get()));
        QVERIFY(plugin->about);
        QCOMPARE(plugin->view->wizardButton.data(), static_cast<QObject *>(host.child("btnNavWizard")));
        // Disabled when placed, enabled by the plug-in's second start step.
        QVERIFY(plugin->tile->isEnabled());
    }

    // Each page goes into the stack when it is first opened.
    auto *stack = qobject_cast<QStackedWidget *>(host.child("stackedWidget"));
    for (int i = 0; i < 4; ++i) {
        QWidget *page = host.plugins.at(i)->view;
        QVERIFY(!page->parentWidget());
        // The name p0 to p3 given with the signal picks the plug-in to open, whichever tile sends
        // it.
        emit host.plugins.at(i)->tile->clicked(QStringLiteral("p%1").arg(i));
        QCOMPARE(page->parentWidget(), stack);
        QCOMPARE(stack->currentWidget(), page);
        // Back after each page returns to pageMain, so the next page is pushed onto the main page
        // alone.
        qobject_cast<QPushButton *>(host.child("btnNavBack"))->click();
        QCOMPARE(stack->currentWidget(), host.child("pageMain"));
    }

    // The fifth is initialised and started, but never wired into the window.
    RecordingPlugin *fifth = host.plugins.at(4);
    // The fifth plug-in sees only the two start steps first.
    QCOMPARE(fifth->calls().mid(0, 2), QStringList({"init", "initStep2"}));
    // The only getters the fifth plug-in may be asked are getLicenses and getPluginName;
    // getSelector and getView would mean that it had been wired in.
    for (const QString &call : fifth->calls())
        QVERIFY2(!call.startsWith("get") || call == "getLicenses" || call == "getPluginName", qPrintable(call));
    QVERIFY(!fifth->receiver);
    QVERIFY(!fifth->about);
    QVERIFY(!fifth->view->parent());
    QVERIFY(!fifth->tile->parent());

    // Its name on a placed tile opens nothing: its page is not stacked.
    emit host.plugins.first()->tile->clicked("p4");
    QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget(), host.child("pageMain"));
}

// With both plug-ins named "same", the name opens alpha's view, because alpha comes first in the
// plug-in order; it does not matter that beta's tile sends the name.
void TestMainWindow::sameNameOpensTheFirstPlugin()
{
    HostFixture host({"alpha", "beta"});
    host.plugin("alpha")->pluginName = "same";
    host.plugin("beta")->pluginName = "same";
    host.journal.clear();
    emit host.plugin("beta")->tile->clicked("same");
    QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget(),
             static_cast<QWidget *>(host.plugin("alpha")->view));
}

void TestMainWindow::wizardDisablesBackAndAbout()
{
    HostFixture host({"alpha"});
    host.plugin("alpha")->tile->click();
    // reportWizard(true, false) switches back and about off; the nav and language bars stay
    // enabled.
    host.plugin("alpha")->view->reportWizard(true, false);
    QCOMPARE(navigationState(host), QString("back=0 about=0 nav=1 lang=1 box=-"));
    host.plugin("alpha")->view->reportWizard(false, true);
    QCOMPARE(navigationState(host), QString("back=1 about=1 nav=1 lang=1 box=-"));
    // A start followed by reportWizard(false, false) also switches both buttons on again, just as
    // reportWizard(false, true) did above.
    host.plugin("alpha")->view->reportWizard(true, false);
    host.plugin("alpha")->view->reportWizard(false, false);
    QCOMPARE(navigationState(host), QString("back=1 about=1 nav=1 lang=1 box=-"));
}

void TestMainWindow::pluginSwitchesTheWizardButton()
{
    HostFixture host({"alpha", "beta"});
    QWidget *wizard = host.child("btnNavWizard");
    // The wizard button follows the latest signal from any plug-in, whichever plug-in sends it:
    // beta switches it off, then alpha switches it on.
    emit host.plugin("beta")->enableWizardButton(false);
    QVERIFY(!wizard->isEnabled());
    emit host.plugin("alpha")->enableWizardButton(true);
    QVERIFY(wizard->isEnabled());
}

void TestMainWindow::noPluginsGiveAnEmptyMainPage()
{
    // With no plug-ins, the grid stays empty and the about page still opens.
    HostFixture host{QStringList()};
    QCOMPARE(host.child("viewMain")->layout()->count(), 0);
    qobject_cast<QPushButton *>(host.child("btnNavAbout"))->click();
    QCOMPARE(qobject_cast<QStackedWidget *>(host.child("stackedWidget"))->currentWidget()->objectName(),
             QString("pageAbout"));
}

void TestMainWindow::wizardButtonShowsForPagesWithWizardSteps()
{
    auto *wizard = new CategoryPagePlugin("wizard", true);
    auto *plain = new CategoryPagePlugin("plain", false);
    auto *other = new RecordingPlugin("other");
    HostFixture host(HostFixture::Built{{wizard, plain, other}});
    // Gives two digits: the separator line shown, then the wizard button shown. "11" means both
    // are shown and "00" means neither.
    auto shown = [&host] {
        return QStringLiteral("%1%2").arg(!host.child("line")->isHidden()).arg(!host.child("btnNavWizard")->isHidden());
    };
    auto back = [&host] { qobject_cast<QPushButton *>(host.child("btnNavBack"))->click(); };
    auto about = [&host] { qobject_cast<QPushButton *>(host.child("btnNavAbout"))->click(); };
    auto *stack = qobject_cast<QStackedWidget *>(host.child("stackedWidget"));

    QCOMPARE(shown(), QString("00"));
    // Opening the page whose row is a wizard step shows both the line and the button, and about
    // and back from about keep them shown.
    wizard->tile->click();
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(wizard->page));
    QCOMPARE(shown(), QString("11"));
    about();
    QCOMPARE(shown(), QString("11"));
    back();
    QCOMPARE(shown(), QString("11"));
    // Pages without steps leave the bar as it was.
    other->tile->click();
    QCOMPARE(shown(), QString("11"));
    // The first back leaves the other page for the wizard page, and the second one reaches the
    // main page, which hides both again.
    back();
    back();
    QCOMPARE(shown(), QString("00"));
    // A category page without wizard steps leaves both hidden.
    plain->tile->click();
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(plain->page));
    QCOMPARE(shown(), QString("00"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
