/*
 * Tests the host's main window, built through HostFixture with recording plug-ins. It covers the
 * about-page rows from a package file and the application constants, the language box, and
 * switching and restoring the stored language, with host and plug-ins retranslated. It also checks
 * the host texts of each catalogue, window sizing by screen height, and bundled image sizes.
 * Package files in the application directory, the stored language and the screen source are reset
 * around tests so none leaks into the next.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "categoryview.h"
#include "hostfixture.h"
#include "wizinput.h"

// About page, language switch and screen layout of the main window.
class TestAboutPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aboutRows_data();
    void aboutRows();
    void languageBoxListsEachLanguageOnce();
    void switchingLanguageTwice();
    void storedLanguageIsRestored();
    void unknownStoredLanguageFallsBackToTheFirst();
    void firstStartStoresNothing();
    void everyCatalogueTranslatesTheHostTexts_data();
    void everyCatalogueTranslatesTheHostTexts();
    void screenLayout_data();
    void screenLayout();
    void otherScreensAreIgnored();
    void hostImages();
};

static const QString languageKey = QStringLiteral("global/language");

static QVariant storedLanguage()
{
    return QSettings(QStringLiteral("TALVEN"), QStringLiteral("Kovas")).value(languageKey);
}

static void storeLanguage(const QString &key)
{
    QSettings(QStringLiteral("TALVEN"), QStringLiteral("Kovas")).setValue(languageKey, key);
}

// Removes every *.xpkg beside the executable so one row's package file cannot reach another; it
// runs before and after each test.
static void removePackageFiles()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &name : dir.entryList({"*.xpkg"}, QDir::Files))
        dir.remove(name);
}

// The text a read-only row shows, whole even when the label cut it.
static QString rowValue(CategoryView *page, const QString &key)
{
    WizInput *row = page->findInput(key);
    if (!row)
        return QStringLiteral("<no row>");
    const QList<QLabel *> labels = row->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The value label is found by accessible name, e.g. "PkgIdInput"; its tool tip holds the
        // whole text when the label cut it.
        if (label->accessibleName() == key + QStringLiteral("Input"))
            return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }
    // Sentinel texts make a missing row or editor readable in a failed comparison.
    return QStringLiteral("<no editor>");
}

static QString rowLabel(CategoryView *page, const QString &key)
{
    WizInput *row = page->findInput(key);
    QLabel *label = row ? row->findChild<QLabel *>(QStringLiteral("lblInputLabel")) : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

// The about page: in the window once opened, on its own before that.
static CategoryView *aboutPage(const HostFixture &host)
{
    if (auto *page = host.window->findChild<CategoryView *>("pageAbout"))
        return page;
    // Before it is opened, the page is a top-level widget; qobject_cast gives null if the widget
    // is another type.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("pageAbout"))
            return qobject_cast<CategoryView *>(widget);
    }
    return nullptr;
}

static QComboBox *languageBox(const HostFixture &host)
{
    return qobject_cast<QComboBox *>(host.child("cbLanguage"));
}

static void chooseLanguage(const HostFixture &host, const QString &key)
{
    QComboBox *box = languageBox(host);
    const int index = box->findData(key);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // The language switch posts LanguageChange; delivering it now lets the window retranslate
    // before the caller checks.
    HostFixture::deliverLanguageChange();
}

static QString translated(const char *context, const char *key)
{
    return QCoreApplication::translate(context, key);
}

void TestAboutPage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestAboutPage::init()
{
    removePackageFiles();
}

void TestAboutPage::cleanup()
{
    removePackageFiles();
    QSettings(QStringLiteral("TALVEN"), QStringLiteral("Kovas")).remove(languageKey);
    // An empty source puts back the default screen area for later tests.
    MainWindow::setScreenAreaSource({});
}

void TestAboutPage::aboutRows_data()
{
    QTest::addColumn<QString>("packageFile");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("pkgId");
    QTest::addColumn<QString>("pkgVersion");

    // Without a package file, id and version are both empty.
    QTest::newRow("no package file") << "" << QByteArray() << "" << "";
    // Only the first line of the file is taken as the version.
    QTest::newRow("package file") << "pravik.xpkg" << QByteArray("1.2.3\nnot read\n") << "pravik" << "1.2.3";
    // An upper-case extension is accepted, and the id keeps the base name's case.
    QTest::newRow("ending in capitals") << "Tool.XPKG" << QByteArray("4.5") << "Tool" << "4.5";
    // An empty file still gives the id from its name, with an empty version.
    QTest::newRow("empty file") << "pravik.xpkg" << QByteArray() << "pravik" << "";
}

void TestAboutPage::aboutRows()
{
    QFETCH(QString, packageFile);
    QFETCH(QByteArray, contents);
    QFETCH(QString, pkgId);
    QFETCH(QString, pkgVersion);

    if (!packageFile.isEmpty()) {
        QFile file(QCoreApplication::applicationDirPath() + '/' + packageFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // The check would wait for a server; there is none to wait for here.
    qputenv("TOOLHOST_UPDATE_SERVER", "127.0.0.1:1");
    HostFixture host({"alpha"});
    // Unset straight after construction so later tests do not inherit it.
    qunsetenv("TOOLHOST_UPDATE_SERVER");
    auto *page = aboutPage(host);
    QVERIFY(page);

    QCOMPARE(rowValue(page, "PkgId"), pkgId);
    QCOMPARE(rowValue(page, "PkgVersion"), pkgVersion);
    QCOMPARE(rowValue(page, "AppVersion"), QString("13.42.001275"));
    QCOMPARE(rowValue(page, "AppCompany"), QString("TALVEN"));
    const QString copyright = rowValue(page, "AppCopyright");
    QVERIFY2(copyright.contains("TALVEN") && copyright.contains("2013"), qPrintable(copyright));
    QCOMPARE(rowLabel(page, "PkgId"), translated("MainWindow", "locPkgIdText"));
    QCOMPARE(rowLabel(page, "AppCopyright"), translated("MainWindow", "locAppCopyrightText"));
}

void TestAboutPage::languageBoxListsEachLanguageOnce()
{
    HostFixture host({"alpha"});
    QComboBox *box = languageBox(host);

    QStringList expectedKeys;
    // languages() may repeat a key; the box is expected to list first occurrences in order, e.g.
    // {de, en, de} gives {de, en}.
    for (const QString &key : host.languageManager->languages()) {
        if (!expectedKeys.contains(key))
            expectedKeys << key;
    }
    QStringList sorted = expectedKeys;
    sorted.sort();
    QCOMPARE(sorted, QStringList({"de_DE.QM", "en_GB.QM", "es_ES.QM", "fr_FR.QM", "it_IT.QM"}));

    QCOMPARE(box->count(), expectedKeys.size());
    for (int i = 0; i < box->count(); ++i) {
        const QString key = expectedKeys.at(i);
        QCOMPARE(box->itemData(i).toString(), key);
        // The text is the native name of the first five characters, e.g. "fr_FR.QM" gives "fr_FR",
        // then "français".
        QCOMPARE(box->itemText(i), QLocale(key.left(5)).nativeLanguageName());
        QVERIFY2(!box->itemIcon(i).isNull(), qPrintable(key));
        QCOMPARE(box->itemIcon(i).availableSizes().value(0), QSize(16, 11));
    }
}

static QString separator()
{
    return QString(64, '#');
}

// One block per plug-in after the host's licence text.
static QString expectedLicence(const QStringList &plugins)
{
    // Host text, then per plug-in three line breaks, separator, name, separator, three line breaks
    // and that plug-in's licence text.
    QString text = translated("MainWindow", "locMainLicences");
    for (const QString &name : plugins) {
        text += "\r\n\r\n\r\n" + separator() + "\r\n" + name + "\r\n" + separator() + "\r\n\r\n\r\n" + "Licence of "
            + name + " [" + translated("MainWindow", "locBtnNavBack") + "]";
    }
    return text;
}

void TestAboutPage::switchingLanguageTwice()
{
    // Five plug-ins, so the fifth one's calls are checked too.
    const QStringList names = {"p0", "p1", "p2", "p3", "p4"};
    HostFixture host(names);
    QLabel *licence = nullptr;
    // The licence label is the one holding the separator.
    for (QLabel *label : aboutPage(host)->findChildren<QLabel *>()) {
        if (label->text().contains(separator()))
            licence = label;
    }
    QVERIFY(licence);

    // Two switches, each to a language other than the one in use.
    const QList<QPair<QString, QString>> languages = {
        {"fr_FR.QM", "Retour"}, {"es_ES.QM", "Atrás"}, {"it_IT.QM", "Indietro"}};
    QList<QPair<QString, QString>> switches;
    for (const auto &language : languages) {
        // Skips the language in use and stops at two, e.g. with fr_FR current the switches are
        // es_ES then it_IT.
        if (language.first != languageBox(host)->currentData().toString() && switches.size() < 2)
            switches << language;
    }
    for (const auto &change : switches) {
        // Cleared so each change is checked on its own.
        host.journal.clear();
        chooseLanguage(host, change.first);

        QCOMPARE(storedLanguage().toString(), change.first);
        QCOMPARE(translated("MainWindow", "locBtnNavBack"), change.second);
        auto *back = qobject_cast<QPushButton *>(host.child("btnNavBack"));
        QCOMPARE(back->text(), change.second);
        QCOMPARE(back->accessibleDescription(), change.second);
        // Title and accessible name stay the same in every language.
        QCOMPARE(host.window->windowTitle(), QString("Merrow"));
        QCOMPARE(host.window->accessibleName(), QString("mainWindow"));
        CategoryView *page = aboutPage(host);
        QCOMPARE(rowLabel(page, "PkgVersion"), translated("MainWindow", "locPkgVersionText"));

        // Each plug-in, the fifth too, once per change and in this order.
        for (RecordingPlugin *plugin : host.plugins)
            QCOMPARE(plugin->calls(), QStringList({"retranslateUi", "getLicenses", "getPluginName"}));
        QCOMPARE(host.journal.first(), QString("p0:retranslateUi"));
        QCOMPARE(host.journal.last(), QString("p4:getPluginName"));

        QVERIFY(licence->text().startsWith(translated("MainWindow", "locMainLicences")));
        // Keeps the startsWith check from passing on an untranslated key.
        QVERIFY(translated("MainWindow", "locMainLicences") != "locMainLicences");
        QCOMPARE(licence->text(), expectedLicence(names));
    }
}

void TestAboutPage::storedLanguageIsRestored()
{
    storeLanguage("it_IT.QM");
    // true keeps the stored language that the fixture would otherwise remove.
    HostFixture host({"alpha"}, true);
    QCOMPARE(languageBox(host)->currentData().toString(), QString("it_IT.QM"));
    QCOMPARE(qobject_cast<QPushButton *>(host.child("btnNavBack"))->text(), QString("Indietro"));
    // Startup retranslates each plug-in exactly once.
    QCOMPARE(host.plugins.first()->calls().count("retranslateUi"), 1);
    QCOMPARE(storedLanguage().toString(), QString("it_IT.QM"));
}

void TestAboutPage::unknownStoredLanguageFallsBackToTheFirst()
{
    storeLanguage("xx_XX.QM");
    HostFixture host({"alpha"}, true);
    QComboBox *box = languageBox(host);
    // An unknown stored key selects the first entry, and texts come from that language.
    QCOMPARE(box->currentIndex(), 0);
    const QString back = qobject_cast<QPushButton *>(host.child("btnNavBack"))->text();
    QVERIFY2(back != "locBtnNavBack", qPrintable(back));
    QCOMPARE(back, translated("MainWindow", "locBtnNavBack"));
    QCOMPARE(host.plugins.first()->calls().count("retranslateUi"), 1);
}

void TestAboutPage::firstStartStoresNothing()
{
    HostFixture host({"alpha"});
    QCOMPARE(languageBox(host)->currentIndex(), 0);
    // With no stored value to start with, the host writes none.
    QVERIFY(!storedLanguage().isValid());
    QVERIFY(qobject_cast<QPushButton *>(host.child("btnNavBack"))->text() != "locBtnNavBack");
}

void TestAboutPage::everyCatalogueTranslatesTheHostTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("step");

    QTest::newRow("en_GB") << "en_GB.QM" << "Back" << "Step 2 of 5";
    QTest::newRow("de_DE") << "de_DE.QM" << "Zurück" << "Schritt 2 von 5";
    QTest::newRow("fr_FR") << "fr_FR.QM" << "Retour" << "Étape 2 sur 5";
    QTest::newRow("es_ES") << "es_ES.QM" << "Atrás" << "Paso 2 de 5";
    QTest::newRow("it_IT") << "it_IT.QM" << "Indietro" << "Passo 2 di 5";
}

void TestAboutPage::everyCatalogueTranslatesTheHostTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, back);
    QFETCH(QString, step);

    storeLanguage(language);
    // No plug-ins are needed to check the host's own texts.
    HostFixture host(QStringList(), true);
    QCOMPARE(translated("MainWindow", "locBtnNavBack"), back);
    QCOMPARE(translated("CategoryView", "Step %1 of %2").arg(2).arg(5), step);

    const char *const hostKeys[] = {
        "locMainWindowTitle", "locBtnNavAbout", "locBtnNavWizard", "locCatMainText", "locLicenceText",
        "locMainLicences", "locPkgIdText", "locPkgVersionText", "locAppVersionText", "locAppCompanyText",
        "locAppCopyrightText", "locUpdateLink", "locNewUpdateAvailable<br>%1<br>%2",
    };
    for (const char *key : hostKeys)
        QVERIFY2(translated("MainWindow", key) != QLatin1String(key), key);
    // The translation must keep the %2 placeholder for arg() to fill.
    QVERIFY(translated("MainWindow", "locNewUpdateAvailable<br>%1<br>%2").contains("%2"));
    // Every catalogue maps this key to a single space.
    QCOMPARE(translated("MainWindow", "locPkgIdDescription"), QString(" "));
    QVERIFY(translated("MbNotification", "locBtnMbAccept") != "locBtnMbAccept");
    QVERIFY(translated("MbProgress", "locBtnMbProgress") != "locBtnMbProgress");
    QVERIFY(translated("wCategoryView", "locWizText") != "locWizText");
}

void TestAboutPage::screenLayout_data()
{
    QTest::addColumn<int>("availableHeight");
    QTest::addColumn<bool>("tall");

    // Heights up to 768 give the short layout: 768 gives a 40-pixel title and a 690 window, 769
    // gives 150 and 800.
    QTest::newRow("767") << 767 << false;
    QTest::newRow("768") << 768 << false;
    QTest::newRow("769") << 769 << true;
    QTest::newRow("1040") << 1040 << true;
}

static void verifyLayout(const HostFixture &host, bool tall)
{
    QWidget *title = host.child("wTitle");
    // Heights are fixed both ways and the width is fixed at 1024; only the tall layout uses the
    // header image.
    const int titleHeight = tall ? 150 : 40;
    const int windowHeight = tall ? 800 : 690;
    QCOMPARE(title->minimumHeight(), titleHeight);
    QCOMPARE(title->maximumHeight(), titleHeight);
    QCOMPARE(host.window->minimumHeight(), windowHeight);
    QCOMPARE(host.window->maximumHeight(), windowHeight);
    QCOMPARE(host.window->minimumWidth(), 1024);
    QCOMPARE(host.window->maximumWidth(), 1024);
    QCOMPARE(host.window->styleSheet().contains("url(:/header)"), tall);
    QVERIFY(host.window->styleSheet().contains("#viewMessage, #messageContainer"));
}

void TestAboutPage::screenLayout()
{
    QFETCH(int, availableHeight);
    QFETCH(bool, tall);

    // Only the height of the returned area decides the layout; the offset of 30 does not.
    MainWindow::setScreenAreaSource([availableHeight] { return QRect(0, 30, 1280, availableHeight); });
    HostFixture host({"alpha"});
    verifyLayout(host, tall);
}

void TestAboutPage::otherScreensAreIgnored()
{
    int height = 768;
    // Captured by reference, so changing height later changes what the source reports.
    MainWindow::setScreenAreaSource([&height] { return QRect(0, 0, 1280, height); });
    HostFixture host({"alpha"});
    verifyLayout(host, false);

    height = 1024;
    const int primary = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    // A resize reported for a screen other than the primary leaves the layout short even though
    // the source now gives 1024; the primary's index switches it to tall.
    QVERIFY(QMetaObject::invokeMethod(host.window.get(), "windowResized", Q_ARG(int, primary + 1)));
    verifyLayout(host, false);
    QVERIFY(QMetaObject::invokeMethod(host.window.get(), "windowResized", Q_ARG(int, primary)));
    verifyLayout(host, true);
}

void TestAboutPage::hostImages()
{
    // The header matches the tall title height and the window width.
    QCOMPARE(QImage(":/header").size(), QSize(1024, 150));
    for (const char *flag : {":/de_de", ":/en_gb", ":/es_es", ":/fr_fr", ":/it_it"})
        QCOMPARE(QImage(flag).size(), QSize(16, 11));
    for (const char *category : {"MainAbout", "Licence"}) {
        QCOMPARE(QImage(QString(":/%1_small").arg(category)).size(), QSize(100, 50));
        QCOMPARE(QImage(QString(":/%1_over").arg(category)).size(), QSize(100, 50));
        QCOMPARE(QImage(QString(":/%1_big").arg(category)).size(), QSize(120, 60));
    }
}

QTEST_MAIN(TestAboutPage)
#include "tst_aboutpage.moc"
