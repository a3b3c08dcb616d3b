/*
 * Loads the built plug-in library from the plugins folder under the TOOLHOST_BIN_DIR directory and
 * checks it only through IVarnoPlugin. initTestCase must run first, since it fills the loader and
 * plugin pointer that every other slot shares. QtTest runs the slots in declaration order, so
 * answersTheInterface sees the plug-in before init(), and initBuildsTheTileAndThePage calls init()
 * and walks the resulting view. imagesAreCompiledIn checks that resource images load from the
 * plug-in.
 */
#include <QPixmap>
#include <QPluginLoader>
#include <QtTest>

#include "category.h"
#include "categoryview.h"
#include "ivarnoplugin.h"
#include "wizinput.h"

// The plug-in as the host meets it: a library in the build tree's plugins
// folder, reached only through the plug-in interface.
class TestPluginLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answersTheInterface();
    void initBuildsTheTileAndThePage();
    void imagesAreCompiledIn();

private:
    QPluginLoader loader;
    IVarnoPlugin *plugin = nullptr;
};

void TestPluginLoad::initTestCase()
{
    const QString dir = qEnvironmentVariable("TOOLHOST_BIN_DIR") + QStringLiteral("/plugins");
    loader.setFileName(dir + QStringLiteral("/pravik13.so"));
    // A failed load stops the run with the loader's own error text, because every later slot
    // dereferences plugin.
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    plugin = qobject_cast<IVarnoPlugin *>(loader.instance());
    QVERIFY(plugin);
}

void TestPluginLoad::answersTheInterface()
{
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("kiv.Varno.PluginInterface/1.0"));
    QCOMPARE(plugin->getPluginName(), QStringLiteral("pravik"));
    // Neither widget exists before init(), which relies on this slot running ahead of
    // initBuildsTheTileAndThePage.
    QCOMPARE(plugin->getSelector(), nullptr);
    QCOMPARE(plugin->getView(), nullptr);
}

void TestPluginLoad::initBuildsTheTileAndThePage()
{
    plugin->init();

    QWidget *tile = plugin->getSelector();
    QVERIFY(tile);
    // A click on the tile opens the page of the plug-in of that name.
    QCOMPARE(tile->accessibleName(), plugin->getPluginName());
    QVERIFY(!tile->isEnabled());

    auto *view = qobject_cast<CategoryView *>(plugin->getView());
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("view"));

    QStringList categories;
    QList<int> rows;
    // Categories and their inputs are singly linked lists through firstCategory/nextItem and
    // firstInput/nextItem, so rows holds one input count per category, in list order.
    for (Category *c = view->firstCategory; c; c = c->nextItem) {
        categories << c->name;
        int count = 0;
        for (WizInput *input = c->firstInput; input; input = input->nextItem)
            ++count;
        rows << count;
    }
    QCOMPARE(categories, QStringList({"Home", "Device", "Network", "PowerControl", "Inverter"}));
    QCOMPARE(rows, QList<int>({10, 22, 18, 9, 13}));
    // The list counts add up to 10+22+18+9+13 = 72, the same number findChildren must report for
    // the view.
    QCOMPARE(view->findChildren<WizInput *>().size(), 72);
    QVERIFY(view->findInput(QStringLiteral("StartScan")));
}

void TestPluginLoad::imagesAreCompiledIn()
{
    QStringList names = {"logger_normal", "logger_pressed", "logger_over", "lock", "unlock"};
    // Each of the six names gets three suffixes, so names ends with 5 + 18 = 23 resource paths.
    // OrvaneAbout has images but is not among the view's categories.
    for (const char *category : {"Home", "Device", "Network", "PowerControl", "Inverter", "OrvaneAbout"})
        for (const char *suffix : {"_small", "_big", "_over"})
            names << QLatin1String(category) + QLatin1String(suffix);
    for (const QString &name : qAsConst(names))
        QVERIFY2(!QPixmap(QStringLiteral(":/") + name).isNull(), qPrintable(name));
    QCOMPARE(QPixmap(QStringLiteral(":/logger_normal")).size(), QSize(362, 216));
}

QTEST_MAIN(TestPluginLoad)
#include "tst_pluginload.moc"
