/*
 * Checks LanguageManager against catalogues built into the test's resources. It covers how a path
 * maps to a language key and the order in which languages are listed. It also checks that host
 * catalogues take precedence over plug-in ones for the same key, and that switching language
 * removes the previous catalogues. Each test creates its own manager on the application and calls
 * loadTranslations before setLanguage. Tests that set a language reset it to an empty key, so
 * later tests see the untranslated source texts.
 */
#include <QtTest>

#include "languagemanager.h"

// The test binary carries small catalogues: host ones in ":/translations/",
// plug-in ones in ":/translations/orvane/", and decoys that must be skipped.
class TestLanguageManager : public QObject
{
    Q_OBJECT
private slots:
    void languageKey_data();
    void languageKey();
    void languageOrder();
    void hostWinsOverPlugin_data();
    void hostWinsOverPlugin();
    void switchingBackAndForth();
};

namespace {

// Both host and plug-in catalogues translate this source text, so its result shows which catalogue
// won.
QString shared()
{
    return QCoreApplication::translate("Precedence", "locShared");
}

} // namespace

void TestLanguageManager::languageKey_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");

    // The key is built from the last two underscore-separated parts of the file name, with the
    // whole key upper-cased except the language part. A path not directly under ":/translations/"
    // or its plug-in directory, matched case-sensitively, gives an empty key.
    QTest::newRow("host catalogue") << ":/translations/en_GB.qm" << "en_GB.QM";
    QTest::newRow("plug-in catalogue") << ":/translations/orvane/de_DE.qm" << "de_DE.QM";
    QTest::newRow("country in lower case") << ":/translations/orvane/en_gb.qm" << "en_GB.QM";
    QTest::newRow("extra underscore parts") << ":/translations/x_pt_BR.qm" << "pt_BR.QM";
    QTest::newRow("no underscore") << ":/translations/notes.qm" << "";
    QTest::newRow("plug-in directory") << ":/translations/orvane" << "";
    QTest::newRow("outside, resource root") << ":/en_gb" << "";
    QTest::newRow("outside, other directory") << ":/elsewhere/nl_NL.qm" << "";
    QTest::newRow("directory name in other case") << ":/Translations/en_GB.qm" << "";
}

void TestLanguageManager::languageKey()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QCOMPARE(LanguageManager::languageKey(path), key);
}

// Qt 5 randomises hash order per process; the list must not follow it.
void TestLanguageManager::languageOrder()
{
    // A key appears once for each catalogue found, so keys with both a host and a plug-in
    // catalogue are listed twice. pt_BR.QM has only a host catalogue and is listed once.
    const QStringList expected = {
        "de_DE.QM", "de_DE.QM", "it_IT.QM", "it_IT.QM", "en_GB.QM", "en_GB.QM",
        "fr_FR.QM", "fr_FR.QM", "es_ES.QM", "es_ES.QM", "pt_BR.QM",
    };
    // Three fresh managers in one process must give the same list. Each starts empty until
    // loadTranslations runs.
    for (int round = 0; round < 3; ++round) {
        LanguageManager manager(QCoreApplication::instance());
        QVERIFY(manager.languages().isEmpty());
        manager.loadTranslations();
        QCOMPARE(manager.languages(), expected);
    }
}

void TestLanguageManager::hostWinsOverPlugin_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sharedText");
    QTest::addColumn<QString>("hostOnly");
    QTest::addColumn<QString>("pluginOnly");

    QTest::newRow("de_DE") << "de_DE.QM" << "host de" << "nur Host" << "nur Plug-in";
    // The plug-in's file is en_gb.qm: still the same language.
    QTest::newRow("en_GB") << "en_GB.QM" << "host en" << "host only" << "plug-in only";
    // With no plug-in catalogue for the key, the plug-in-only text falls back to its source text,
    // while the other two are translated.
    QTest::newRow("only a host catalogue") << "pt_BR.QM" << "host en" << "host only" << "locPluginOnly";
    // An empty or unknown key installs nothing, so every lookup returns its source text.
    QTest::newRow("empty key") << "" << "locShared" << "locHostOnly" << "locPluginOnly";
    QTest::newRow("unknown key") << "nl_NL.QM" << "locShared" << "locHostOnly" << "locPluginOnly";
}

void TestLanguageManager::hostWinsOverPlugin()
{
    QFETCH(QString, key);
    QFETCH(QString, sharedText);
    QFETCH(QString, hostOnly);
    QFETCH(QString, pluginOnly);

    LanguageManager manager(QCoreApplication::instance());
    manager.loadTranslations();
    manager.setLanguage(key);
    QCOMPARE(shared(), sharedText);
    QCOMPARE(QCoreApplication::translate("Precedence", "locHostOnly"), hostOnly);
    QCOMPARE(QCoreApplication::translate("Precedence", "locPluginOnly"), pluginOnly);
    // Back to the untranslated state, so the next data row starts from no catalogue.
    manager.setLanguage(QString());
}

// Each switch must take the previous language's catalogues out again.
void TestLanguageManager::switchingBackAndForth()
{
    LanguageManager manager(QCoreApplication::instance());
    manager.loadTranslations();

    manager.setLanguage("de_DE.QM");
    QCOMPARE(shared(), QString("host de"));
    // Setting the same language twice must give the same result as setting it once.
    manager.setLanguage("de_DE.QM");
    QCOMPARE(shared(), QString("host de"));
    manager.setLanguage("en_GB.QM");
    QCOMPARE(shared(), QString("host en"));
    // After the switch the new language's plug-in catalogue is active too, not only its host
    // catalogue.
    QCOMPARE(QCoreApplication::translate("Precedence", "locPluginOnly"), QString("plug-in only"));
    manager.setLanguage("de_DE.QM");
    QCOMPARE(shared(), QString("host de"));
    manager.setLanguage(QString());
    QCOMPARE(shared(), QString("locShared"));
    QCOMPARE(QCoreApplication::translate("Precedence", "locPluginOnly"), QString("locPluginOnly"));
}

QTEST_GUILESS_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
