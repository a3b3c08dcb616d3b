/*
 * Tests seven maker tables, each a VendorData subclass, and the VendorDataManager registry that
 * resolves texts through them. initTestCase writes a temporary text database with
 * VendorDataSma-style and VendorDataDanfoss-style rows and builds the registry on it once.
 * useLanguage swaps the installed QTranslator and, when asked, calls retranslate so the tables
 * rebuild their maps. The slots check the map keys, the untranslated text keys and the texts
 * getText returns in each language. They also parse the .ts sources with readCatalogue and
 * languageSources and compare them with the tables' keys, with the compiled .qm catalogues and
 * with the host's catalogues. Slots share m_manager and the installed catalogue, so each slot sets
 * the language it needs before it reads texts.
 */
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "languagemanager.h"
#include "vendordata.h"
#include "vendordatadanfoss.h"
#include "vendordatafronius.h"
#include "vendordatakaco.h"
#include "vendordatamanager.h"
#include "vendordatapowerone.h"
#include "vendordatarefu.h"
#include "vendordatasma.h"
#include "vendordatasputnik.h"
#include "vendortextfixture.h"

// The maker tables of KACO, SMA, Danfoss, SolarMax, Fronius, REFUSol and
// PowerOne: their code keys and text keys, their texts through the registry
// (with the vendor-text database for SMA and Danfoss) and their catalogues.
class TstVendorTablesA : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in declaration order, initTestCase first, and feeds each *_data
    // function's rows to the slot of the same name; the language each slot leaves installed
    // carries over to the next.
    void initTestCase();
    void codeKeys_data();
    void codeKeys();
    void untranslatedTextsAreTheKeys();
    void smaKeys();
    void getText_data();
    void getText();
    void textsFollowTheLanguage();
    void cataloguesComplete();
    void cataloguesFiledWithTheLanguages();
    void hostCataloguesCarryTheSharedMakers();
    void unknownCodesShowTheHostsTexts_data();
    void unknownCodesShowTheHostsTexts();

private:
    // Installs the catalogue of language ("" for none) in place of the
    // previous one and, with reload, rebuilds the registry's tables.
    void useLanguage(const QString &language, bool reload = true);
    // Converts the Latin-1 vendor key and code to QString and asks the registry, so a test can
    // list many lookups briefly.
    QString text(int kind, const char *vendorKey, const char *code) const;

    // Holds the database file written in initTestCase; it lives as long as the test object, so the
    // file outlasts every slot.
    QTemporaryDir m_dir;
    // Built once on the temporary database and shared by every slot that looks texts up through
    // the registry.
    std::unique_ptr<VendorDataManager> m_manager;
    // Owned here but registered with QCoreApplication, so useLanguage must unregister it before
    // the pointer is reset.
    std::unique_ptr<QTranslator> m_catalogue;
    QString m_language;        // of the installed catalogue
    QString m_managerLanguage; // in which the registry's tables were built
};

namespace {

// The five languages checked; each has a compiled catalogue at cataloguePath and .ts sources read
// by languageSources.
const QStringList languages = {"en_GB", "de_DE", "fr_FR", "es_ES", "it_IT"};

// The three tails a VendorDataSma text key may end in; smaKeys counts 328, 21 and 6 error keys
// over them in that order.
const QString tail1 = QStringLiteral("-6BF5-1014-BEAF-BE0E283FCA92");
const QString tail2 = QStringLiteral("-6C2D-1014-B2F4-A056C9BEEF14");
const QString tail3 = QStringLiteral("-6BF6-1014-974F-E62BAA11B8CC");

// Plain concatenation: smaKey("910F129B") gives "locTxt_910F129B" followed by tail1, which already
// starts with its hyphen.
QString smaKey(const char *head, const QString &tail = tail1)
{
    return QStringLiteral("locTxt_") + QLatin1String(head) + tail;
}

// The maker tables' catalogues are compiled into the plug-in's, one file per
// language.
QString cataloguePath(const QString &language)
{
    // A Qt resource path; for "de_DE" it ends in "de_DE.qm", the name LanguageManager::languageKey
    // turns into "de_DE.QM".
    return QStringLiteral(":/translations/orvane/%1.qm").arg(language);
}

// The decimal texts of the numbers in the inclusive ranges, in ascending
// string order (the order of a map's keys).
QStringList codes(std::initializer_list<std::pair<int, int>> ranges, const QString &prefix = QString())
{
    // The prefix is added before sorting, so prefixed keys also come out in QMap order.
    QStringList result;
    for (const auto &range : ranges) {
        for (int n = range.first; n <= range.second; ++n)
            result << prefix + QString::number(n);
    }
    // String order, not numeric: {{0, 12}} yields "0", "1", "10", "11", "12", "2" ... "9", just as
    // QMap<QString> lists its keys.
    std::sort(result.begin(), result.end());
    return result;
}

// Same string ordering as codes, for numbers that form no ranges.
QStringList single(std::initializer_list<int> numbers)
{
    QStringList result;
    for (int n : numbers)
        result << QString::number(n);
    std::sort(result.begin(), result.end());
    return result;
}

// Duplicates are kept, so the two lists must share no entry for the result to equal a map's keys.
QStringList joined(QStringList a, const QStringList &b)
{
    a += b;
    std::sort(a.begin(), a.end());
    return a;
}

// A name outside the seven classes gives nullptr, which codeKeys catches with QVERIFY(table).
std::unique_ptr<VendorData> createTable(const QString &className)
{
    if (className == QLatin1String("VendorDataKaco"))
        return std::make_unique<VendorDataKaco>();
    if (className == QLatin1String("VendorDataSma"))
        return std::make_unique<VendorDataSma>();
    if (className == QLatin1String("VendorDataDanfoss"))
        return std::make_unique<VendorDataDanfoss>();
    if (className == QLatin1String("VendorDataSputnik"))
        return std::make_unique<VendorDataSputnik>();
    if (className == QLatin1String("VendorDataFronius"))
        return std::make_unique<VendorDataFronius>();
    if (className == QLatin1String("VendorDataRefu"))
        return std::make_unique<VendorDataRefu>();
    if (className == QLatin1String("VendorDataPowerOne"))
        return std::make_unique<VendorDataPowerOne>();
    return nullptr;
}

// These class names are also the contexts of the .ts catalogues; cataloguesComplete requires each
// language's contexts to be exactly these.
const QStringList tableClasses = {"VendorDataKaco", "VendorDataSma", "VendorDataDanfoss", "VendorDataSputnik",
                                  "VendorDataFronius", "VendorDataRefu", "VendorDataPowerOne"};

// context -> source -> translation of one .ts file; unfinished or otherwise
// marked messages and plural forms are listed in problems.
using Catalogue = QMap<QString, QMap<QString, QString>>;

// Streams a .ts file, remembering the last context name and source it has seen so each translation
// element is filed under that pair.
Catalogue readCatalogue(const QString &path, QStringList *problems)
{
    Catalogue catalogue;
    QFile file(path);
    // An unreadable file is reported and yields an empty catalogue, so callers still get a result
    // and see the failure only in problems.
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << QStringLiteral("cannot open ") + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        // A message with a numerus attribute carries plural forms, which these tables never use,
        // so it is reported.
        if (name == QLatin1String("message")) {
            if (xml.attributes().hasAttribute(QStringLiteral("numerus")))
                *problems << context + QStringLiteral(": plural form");
        } else if (name == QLatin1String("name")) {
            // readElementText consumes up to the closing tag, so the loop then resumes after the
            // context's name.
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A type attribute, such as unfinished, marks a translation that is not ready; the
            // attribute is read before readElementText moves the reader past it.
            if (xml.attributes().hasAttribute(QStringLiteral("type")))
                *problems << context + QLatin1Char('/') + source + QStringLiteral(" is ")
                                 + xml.attributes().value(QStringLiteral("type")).toString();
            // A source given twice in one context is reported; insert then keeps the later
            // translation.
            if (catalogue.value(context).contains(source))
                *problems << context + QLatin1Char('/') + source + QStringLiteral(" twice");
            catalogue[context].insert(source, xml.readElementText());
        }
    }
    // Malformed XML or a premature end is only known after the loop, so it is reported once here.
    if (xml.hasError())
        *problems << path + QStringLiteral(": ") + xml.errorString();
    return catalogue;
}

// Chooses whose per-language files languageSources adds: the plug-in's two extra files or the
// host's one.
enum class Owner { Plugin, Host };

// A language's sources of the maker texts in one owner's catalogue: the
// files of that language and those shared by every language. A context may
// be spread over several files; a text given twice is a problem.
Catalogue languageSources(const QString &language, QStringList *problems, Owner owner = Owner::Plugin)
{
    // Both owners read the language's file and the shared one; for "de_DE" the plug-in reads four
    // files and the host three.
    QStringList files = {QStringLiteral("vendortexts_a_%1.ts").arg(language), QStringLiteral("vendortexts_a.ts")};
    if (owner == Owner::Plugin)
        files << QStringLiteral("vendortexts_plugin_%1.ts").arg(language)
              << QStringLiteral("vendortexts_a_pluginonly.ts");
    else
        files << QStringLiteral("vendortexts_host_%1.ts").arg(language);
    Catalogue catalogue;
    for (const QString &file : qAsConst(files)) {
        // VENDORTEXTS_TS_DIR is a string literal joined to "/" at compile time, so the build must
        // define it.
        const Catalogue part = readCatalogue(QStringLiteral(VENDORTEXTS_TS_DIR "/") + file, problems);
        for (auto context = part.cbegin(); context != part.cend(); ++context) {
            for (auto message = context.value().cbegin(); message != context.value().cend(); ++message) {
                // A message found in an earlier file is reported once per later file that repeats
                // it, and the last file's text wins.
                if (catalogue.value(context.key()).contains(message.key()))
                    problems->append(QStringLiteral("in two files: ") + context.key() + QLatin1Char('/')
                                     + message.key());
                catalogue[context.key()].insert(message.key(), message.value());
            }
        }
    }
    return catalogue;
}

} // namespace

void TstVendorTablesA::initTestCase()
{
    // Without a usable temporary directory the database below cannot be written.
    QVERIFY(m_dir.isValid());
    using Row = VendorTextFixture::Row;
    // Each row gives a text key, a code, a device type and a kind ("E" error, "S" state); rows 301
    // to 305 hold a key of the wrong kind, in lower case, without its prefix or a bare number, and
    // getText_data expects the fallback for all of them.
    const QVector<Row> smaRows = {
        {smaKey("910F129B"), 101, "WR11-032", "E"}, // "NUW-UAC"
        {smaKey("910F17C0"), 102, "WR11-032", "E"}, // "EEPROM dBh"
        {smaKey("91770046"), 103, "WR11-032", "E"}, // "EEPROMdBh"
        {smaKey("921A87A7"), 104, "WR11-032", "E"}, // "L<->N"
        {smaKey("AB53737A", tail2), 105, "WR11-032", "E"},
        {smaKey("57500482", tail3), 106, "WR11-032", "E"},
        {smaKey("910F10A2"), 107, "WR11-032", "E"},
        {smaKey("910EF0E3"), 201, "WR11-032", "S"}, // "Offset"
        {smaKey("910F0097"), 202, "WR11-032", "S"}, // "Mpp"
        {smaKey("93385B70"), 203, "WR11-032", "S"}, // "MPP"
        {smaKey("9239163C"), 204, "WR11-032", "S"}, // "Derating WR(T°)"
        {smaKey("934C892A"), 205, "WR11-032", "S"},
        {smaKey("910EF0E3"), 301, "WR11-032", "E"}, // a state key in an error row
        {smaKey("910F129B"), 302, "WR11-032", "S"}, // an error key in a state row
        {smaKey("910F129B").toLower(), 303, "WR11-032", "E"},
        {smaKey("910F129B").mid(7), 304, "WR11-032", "E"},
        {"305", 305, "WR11-032", "E"},
        {smaKey("939BB9C0"), 101, "WR12-60", "E"}, // another device type, same number
    };
    // The key's number need not be the code (DANFOSS_INV_ERROR_1007 serves code 7); codes 40 to 44
    // are again wrong kind, lower case, trailing blank or bare number, and "ULX" gets its own row
    // for code 14.
    const QVector<Row> danfossRows = {
        {"DANFOSS_INV_ERROR_14", 14, "TLX", "E"},
        {"DANFOSS_INV_ERROR_301", 301, "TLX", "E"},
        {"DANFOSS_INV_ERROR_101", 101, "TLX", "E"},
        {"DANFOSS_INV_ERROR_1007", 7, "TLX", "E"},
        {"DANFOSS_INV_ERROR_23", 23, "TLX", "E"}, // a number in a gap of the list
        {"DANFOSS_INV_STATUS_16", 16, "TLX", "S"},
        {"DANFOSS_INV_STATUS_20", 20, "TLX", "S"},
        {"DANFOSS_INV_STATUS_1", 1, "TLX", "S"},
        {"DANFOSS_INV_STATUS_2", 2, "TLX", "S"},
        {"DANFOSS_INV_STATUS_18", 18, "TLX", "S"},
        {"DANFOSS_INV_STATUS_0", 40, "TLX", "E"},
        {"DANFOSS_INV_ERROR_0", 41, "TLX", "S"},
        {"danfoss_inv_error_4", 42, "TLX", "E"},
        {"DANFOSS_INV_ERROR_4 ", 43, "TLX", "E"},
        {"101", 44, "TLX", "E"},
        {"DANFOSS_INV_ERROR_4", 14, "ULX", "E"},
    };
    const QString path = m_dir.filePath(QStringLiteral("wr2312.dat"));
    // The database holds both row sets; the second is passed by pointer.
    QVERIFY(VendorTextFixture::writeDatabase(path, smaRows, &danfossRows));
    // The registry reads device rows from this file for the database-backed makers.
    m_manager = std::make_unique<VendorDataManager>(path);
    QVERIFY(m_manager->isDatabaseOpen());
}

void TstVendorTablesA::useLanguage(const QString &language, bool reload)
{
    if (m_catalogue)
        QCoreApplication::removeTranslator(m_catalogue.get());
    m_catalogue.reset();
    // An empty language installs nothing, so the tables' tr calls return their keys unchanged.
    if (!language.isEmpty()) {
        m_catalogue = std::make_unique<QTranslator>();
        QVERIFY2(m_catalogue->load(cataloguePath(language)), qPrintable(language));
        QVERIFY(QCoreApplication::installTranslator(m_catalogue.get()));
    }
    // m_language follows the installed catalogue even without a reload, while m_managerLanguage
    // changes only when the tables are rebuilt; getText compares both.
    m_language = language;
    if (reload) {
        // Rebuilds every table under the catalogue now installed; without it the tables keep the
        // texts of the previous language.
        m_manager->retranslate();
        m_managerLanguage = language;
    }
}

QString TstVendorTablesA::text(int kind, const char *vendorKey, const char *code) const
{
    return m_manager->getText(kind, QString::fromLatin1(vendorKey), QString::fromLatin1(code));
}

void TstVendorTablesA::codeKeys_data()
{
    // For each table: its class name and the exact, string-ordered keys of its error and state
    // maps.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("errorKeys");
    QTest::addColumn<QStringList>("stateKeys");

    // 50 error codes; the state map holds these same 50 plus 19 state-only codes, 69 in all, as
    // textsFollowTheLanguage expects.
    const QStringList kacoErrors = single({10, 12, 13, 14, 18, 19, 30, 31, 32, 33, 34, 35, 36, 38, 41, 42, 43, 44, 45,
                                           46, 47, 48, 49, 50, 57, 58, 59, 67, 70, 71, 72, 73, 80, 81, 82, 83, 84, 85,
                                           86, 87, 88, 89, 93, 94, 95, 96, 97, 98, 99, 100});
    QTest::newRow("KACO") << "VendorDataKaco" << kacoErrors
                          << joined(kacoErrors, single({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 15, 29, 60, 61, 63, 64, 74,
                                                        75, 79}));

    // 80 error codes; the state map adds 25 more (3 + 14 + 4 + 1 + 1 + 2), giving 105.
    const QStringList solarMaxErrors = codes({{20101, 20130}, {20132, 20133}, {20135, 20148}, {20150, 20151},
                                              {20153, 20153}, {20156, 20161}, {20163, 20180}, {20185, 20189},
                                              {20191, 20191}, {20198, 20198}});
    QTest::newRow("SolarMax") << "VendorDataSputnik" << solarMaxErrors
                              << joined(solarMaxErrors, codes({{20002, 20004}, {20006, 20019}, {20021, 20024},
                                                               {20050, 20050}, {20131, 20131}, {20154, 20155}}));

    // No error map at all; the state map has the four codes 1 to 4.
    QTest::newRow("Fronius, states only") << "VendorDataFronius" << QStringList() << codes({{1, 4}});
    // 70 + 123 = 193 error codes and 9 state codes, with a gap from 70 to 127.
    QTest::newRow("REFUSol") << "VendorDataRefu" << codes({{0, 69}, {128, 250}}) << codes({{0, 8}});

    // Together the codes 0 to 79, each in one map only.
    const QStringList powerOneStates = single({0, 1, 3, 5, 11, 13, 18, 32, 33, 34, 35, 36, 46, 47, 52, 53, 55, 62,
                                               63, 64, 67, 68, 70, 71, 73, 74, 75, 76, 77});
    // The 29 state codes are removed from 0 to 79, leaving 51 error codes.
    QStringList powerOneErrors = codes({{0, 79}});
    for (const QString &code : powerOneStates)
        powerOneErrors.removeOne(code);
    QTest::newRow("PowerOne") << "VendorDataPowerOne" << powerOneErrors << powerOneStates;

    // Keyed by database text key, not by code: 88 error keys and 8 state keys, in string order of
    // the prefixed names.
    QTest::newRow("Danfoss, keys of the database")
        << "VendorDataDanfoss"
        << codes({{0, 22}, {32, 36}, {101, 101}, {107, 107}, {110, 110}, {116, 116}, {119, 119}, {125, 125},
                  {128, 128}, {131, 131}, {134, 134}, {140, 140}, {203, 203}, {215, 215}, {301, 301}, {309, 309},
                  {311, 313}, {316, 316}, {322, 325}, {341, 341}, {343, 343}, {346, 347}, {351, 351}, {358, 358},
                  {450, 450}, {453, 453}, {456, 456}, {464, 464}, {1001, 1028}},
                 QStringLiteral("DANFOSS_INV_ERROR_"))
        << codes({{0, 2}, {16, 20}}, QStringLiteral("DANFOSS_INV_STATUS_"));
}

void TstVendorTablesA::codeKeys()
{
    QFETCH(QString, className);
    QFETCH(QStringList, errorKeys);
    QFETCH(QStringList, stateKeys);

    // Clears any catalogue without rebuilding the registry; these tables are fresh and read their
    // keys only.
    useLanguage(QString(), false);
    const std::unique_ptr<VendorData> table = createTable(className);
    QVERIFY(table);
    // Each table class has its own meta-object, so this proves createTable built the class it was
    // asked for.
    QCOMPARE(table->metaObject()->className(), qPrintable(className));
    QCOMPARE(table->errorTextMap().keys(), errorKeys);
    QCOMPARE(table->stateTextMap().keys(), stateKeys);

    // A reload replaces the maps; it never adds to them.
    const QMap<QString, QString> errors = table->errorTextMap();
    const QMap<QString, QString> states = table->stateTextMap();
    // Two further loads must leave both maps exactly as they were; extra or stale entries would
    // fail the comparisons.
    table->initTexts();
    table->initTexts();
    QCOMPARE(table->errorTextMap(), errors);
    QCOMPARE(table->stateTextMap(), states);
}

void TstVendorTablesA::untranslatedTextsAreTheKeys()
{
    // Without a catalogue each map holds its text keys, which follow the
    // maker's rule for every entry.
    useLanguage(QString(), false);
    // expected is any callable from map key to the text key that entry must hold.
    const auto eachEntry = [](const QMap<QString, QString> &map, auto expected) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            QCOMPARE(it.value(), expected(it.key()));
    };

    VendorDataKaco kaco;
    eachEntry(kaco.errorTextMap(), [](const QString &code) { return "locErrorKaco" + code; });
    // A code in both maps keeps its error key in the state map: state code 10 holds
    // locErrorKaco10, state code 0 holds locStateKaco0.
    eachEntry(kaco.stateTextMap(), [&kaco](const QString &code) {
        return (kaco.errorTextMap().contains(code) ? "locErrorKaco" : "locStateKaco") + code;
    });

    VendorDataSputnik solarMax;
    // The error map uses the state prefix too, so both maps' keys follow one rule.
    eachEntry(solarMax.errorTextMap(), [](const QString &code) { return "locStateSputnik" + code; });
    eachEntry(solarMax.stateTextMap(), [](const QString &code) { return "locStateSputnik" + code; });

    VendorDataFronius fronius;
    eachEntry(fronius.stateTextMap(), [](const QString &code) {
        // Codes are padded to three digits: code "1" holds locStateFronius001.
        return "locStateFronius" + code.rightJustified(3, QLatin1Char('0'));
    });

    VendorDataRefu refu;
    eachEntry(refu.errorTextMap(), [](const QString &code) { return "locErrorRefu" + code; });
    eachEntry(refu.stateTextMap(), [](const QString &code) { return "locStateRefu" + code; });

    VendorDataSma sma;
    // These two tables are keyed by the text key itself, so each value equals its key.
    eachEntry(sma.errorTextMap(), [](const QString &key) { return key; });
    eachEntry(sma.stateTextMap(), [](const QString &key) { return key; });
    VendorDataDanfoss danfoss;
    eachEntry(danfoss.errorTextMap(), [](const QString &key) { return key; });
    eachEntry(danfoss.stateTextMap(), [](const QString &key) { return key; });

    // PowerOne pairs codes and keys row by row; four keys serve two codes.
    VendorDataPowerOne powerOne;
    const QMap<QString, QString> &errors = powerOne.errorTextMap();
    const QMap<QString, QString> &states = powerOne.stateTextMap();
    // Codes and keys do not run in step (code 2 holds E001); 16 and 26, 24 and 78, and 25 and 29
    // share keys.
    const QVector<std::pair<const char *, const char *>> errorPairs = {
        {"2", "E001"}, {"12", "E009"}, {"16", "E012"}, {"26", "E012"}, {"24", "E049"}, {"78", "E049"},
        {"25", "E019"}, {"29", "E019"}, {"37", "E024"}, {"69", "E048"}, {"72", "E046"}, {"79", "E050"},
    };
    for (const auto &pair : errorPairs)
        QCOMPARE(errors.value(pair.first), QStringLiteral("locErrorPowerOne") + pair.second);
    const QVector<std::pair<const char *, const char *>> statePairs = {
        {"0", "NoAlarm"}, {"1", "W001"}, {"5", "W001"}, {"11", "W011"}, {"18", "GroundFault"},
        {"67", "AntiIslanding"}, {"68", "W020"}, {"70", "W018"}, {"74", "W025"}, {"77", "W024"},
    };
    for (const auto &pair : statePairs)
        QCOMPARE(states.value(pair.first), QStringLiteral("locStatePowerOne") + pair.second);

    // Every error key is E000 to E059; 51 codes over 48 distinct keys, because three keys serve
    // two codes each.
    const QRegularExpression errorKey(QStringLiteral("^locErrorPowerOneE0[0-5][0-9]$"));
    QSet<QString> errorKeys;
    for (const QString &key : errors) {
        QVERIFY2(errorKey.match(key).hasMatch(), qPrintable(key));
        errorKeys.insert(key);
    }
    QCOMPARE(errorKeys.size(), 48);
    // Two numbers inside that range are never used as keys.
    QVERIFY(!errorKeys.contains("locErrorPowerOneE008"));
    QVERIFY(!errorKeys.contains("locErrorPowerOneE047"));
    // State keys are W000 to W029 or one of three named keys; 29 codes share 28 keys, because W001
    // serves codes 1 and 5.
    const QRegularExpression stateKey(QStringLiteral("^locStatePowerOne(W0[0-2][0-9]|NoAlarm|GroundFault|AntiIslanding)$"));
    QSet<QString> stateKeys;
    for (const QString &key : states) {
        QVERIFY2(stateKey.match(key).hasMatch(), qPrintable(key));
        stateKeys.insert(key);
    }
    QCOMPARE(stateKeys.size(), 28);
}

void TstVendorTablesA::smaKeys()
{
    // Keys only, so no catalogue is needed; the maps are read straight from a new table.
    useLanguage(QString(), false);
    VendorDataSma sma;
    const QStringList errors = sma.errorTextMap().keys();
    const QStringList states = sma.stateTextMap().keys();
    QCOMPARE(errors.size(), 355);
    QCOMPARE(states.size(), 70);

    // Capture 1 includes the tail's leading hyphen, so it can be compared with tail1, tail2 and
    // tail3 directly.
    const QRegularExpression form(
        QStringLiteral("^locTxt_[0-9A-F]{8}(-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})$"));
    QMap<QString, int> errorTails;
    for (const QString &key : errors) {
        const QRegularExpressionMatch match = form.match(key);
        QVERIFY2(match.hasMatch(), qPrintable(key));
        ++errorTails[match.captured(1)];
        // No key may appear in both maps, since a database row's kind decides which map is
        // searched.
        QVERIFY2(!states.contains(key), qPrintable(key));
    }
    // 328 + 21 + 6 = 355, so every error key carries one of the three tails.
    QCOMPARE(errorTails, (QMap<QString, int>{{tail1, 328}, {tail2, 21}, {tail3, 6}}));
    for (const QString &key : states)
        QVERIFY2(form.match(key).hasMatch() && key.endsWith(tail1), qPrintable(key));

    // Among the samples are the key of the second device type's row and keys of the other two
    // tails.
    for (const QString &key : {smaKey("910F10A2"), smaKey("910F129B"), smaKey("939BB9C0"), smaKey("AB53737A", tail2),
                               smaKey("574D615B", tail3)})
        QVERIFY2(errors.contains(key), qPrintable(key));
    for (const QString &key : {smaKey("910EF0E3"), smaKey("9239163C"), smaKey("934C892A")})
        QVERIFY2(states.contains(key), qPrintable(key));
}

void TstVendorTablesA::getText_data()
{
    // Each row names the catalogue to install, the text kind, a vendor key, a code and the exact
    // text expected.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("vendorKey");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    const int error = VendorDataManager::ErrorText;
    const int state = VendorDataManager::StateText;
    // Row names read "language: name", with "none" when the language is empty.
    const auto row = [](const char *language, const char *name, int kind, const char *vendorKey, const char *code,
                        const QString &expected) {
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language[0] ? language : "none"),
                                                              QLatin1String(name))))
            << QString::fromLatin1(language) << kind << QString::fromLatin1(vendorKey) << QString::fromLatin1(code)
            << expected;
    };
    // The registry's fallback, as the plug-in's English catalogue words it.
    const auto unknownError = [](const char *code) {
        return QStringLiteral("Fault [%1]").arg(QString::fromLatin1(code));
    };
    const auto unknownState = [](const char *code) {
        return QStringLiteral("Status [%1]").arg(QString::fromLatin1(code));
    };

    // No catalogue: the text keys themselves.
    row("", "KACO key", error, "KACO", "10", "locErrorKaco10");
    row("", "Fronius key with zeros", state, "Fronius", "1", "locStateFronius001");
    row("", "REFUSol key", error, "REFUSol", "5", "locErrorRefu5");
    row("", "PowerOne key", error, "PowerOne", "2", "locErrorPowerOneE001");
    row("", "SolarMax error under the state prefix", error, "SolarMax", "20105", "locStateSputnik20105");
    row("", "SMA key and code", error, "WR11-032", "101", smaKey("910F129B") + " [101]");
    row("", "Danfoss key and code", error, "TLX", "14", "DANFOSS_INV_ERROR_14 [14]");

    // KACO
    row("en_GB", "KACO error", error, "KACO", "10", "Temperature in device too high");
    // A code in both maps gives the same text whichever kind is asked for.
    row("en_GB", "KACO error code as state", state, "KACO", "10", "Temperature in device too high");
    row("en_GB", "KACO state", state, "KACO", "0", "Inverter has just become active");
    // A state-only code asked as an error is found in no error map, so the registry's fallback
    // appears.
    row("en_GB", "KACO state code as error", error, "KACO", "0", unknownError("0"));
    row("en_GB", "KACO 32", error, "KACO", "32", "Self-test fault");
    row("en_GB", "KACO 59, same text", error, "KACO", "59", "Self-test fault");
    row("en_GB", "KACO 57", state, "KACO", "57", "Wait for reactivation");
    row("en_GB", "KACO 100", error, "KACO", "100", "Hardware shutdown protection excess temperature");
    row("en_GB", "KACO 1", state, "KACO", "1", "Waiting for feed-in");
    row("en_GB", "KACO 61", state, "KACO", "61", "External limit [%]");
    row("en_GB", "KACO 63", state, "KACO", "63", "Measurement values");
    row("en_GB", "KACO 64, same text", state, "KACO", "64", "Measurement values");
    row("en_GB", "KACO 9 in no list", error, "KACO", "9", unknownError("9"));
    row("en_GB", "KACO 37 in no list", state, "KACO", "37", unknownState("37"));
    row("en_GB", "KACO 101 in no list", state, "KACO", "101", unknownState("101"));
    // Codes must match map keys exactly; "010" and " 10" are not trimmed or normalised.
    row("en_GB", "KACO leading zero", error, "KACO", "010", unknownError("010"));
    row("en_GB", "KACO leading blank", state, "KACO", " 10", unknownState(" 10"));
    // A second vendor key resolves to the same table and texts.
    row("en_GB", "Schueco", error, "Schueco", "10", "Temperature in device too high");

    // SolarMax
    row("en_GB", "SolarMax error", error, "SolarMax", "20105", "Insulation measurement error");
    row("en_GB", "SolarMax error as state", state, "SolarMax", "20105", "Insulation measurement error");
    row("en_GB", "SolarMax 20106, same text", error, "SolarMax", "20106", "Insulation measurement error");
    // Numbered texts follow the code less 20000: 20101 shows "Device error 101".
    row("en_GB", "SolarMax numbered", error, "SolarMax", "20101", "Device error 101");
    row("en_GB", "SolarMax numbered as state", state, "SolarMax", "20198", "Device error 198");
    row("en_GB", "SolarMax 20114", error, "SolarMax", "20114", "Residual current too high");
    // 20164 lies fifty above 20114 and shares its text.
    row("en_GB", "SolarMax 20164, fifty above", error, "SolarMax", "20164", "Residual current too high");
    row("en_GB", "SolarMax 20118", error, "SolarMax", "20118", "Grid error");
    row("en_GB", "SolarMax 20168", error, "SolarMax", "20168", "Isolated operation");
    row("en_GB", "SolarMax 20189", error, "SolarMax", "20189", "Phase / neutral wire mixed up");
    row("en_GB", "SolarMax state", state, "SolarMax", "20004", "Operation at MPP");
    row("en_GB", "SolarMax state code as error", error, "SolarMax", "20004", unknownError("20004"));
    row("en_GB", "SolarMax 20131", state, "SolarMax", "20131", "Main switch off");
    row("en_GB", "SolarMax 20131 as error", error, "SolarMax", "20131", unknownError("20131"));
    row("en_GB", "SolarMax 20155", state, "SolarMax", "20155", "Cut-off 2");
    row("en_GB", "SolarMax 20001", state, "SolarMax", "20001", unknownState("20001"));
    row("en_GB", "Wuerth", error, "Wuerth", "20105", "Insulation measurement error");

    // Fronius
    row("en_GB", "Fronius 1", state, "Fronius", "1", "Startup");
    row("en_GB", "Fronius 4", state, "Fronius", "4", "Failure");
    row("en_GB", "Fronius 0", state, "Fronius", "0", unknownState("0"));
    row("en_GB", "Fronius 5", state, "Fronius", "5", unknownState("5"));
    row("en_GB", "Fronius has no errors", error, "Fronius", "1", unknownError("1"));
    row("en_GB", "Fronius 001", state, "Fronius", "001", unknownState("001"));
    row("en_GB", "Fronius 01", state, "Fronius", "01", unknownState("01"));
    row("en_GB", "SunPower", state, "SunPower", "3", "Manual Standby");

    // REFUSol
    row("en_GB", "REFUSol 69", error, "REFUSol", "69", "Internal communictn.");
    row("en_GB", "REFUSol 70", error, "REFUSol", "70", unknownError("70"));
    row("en_GB", "REFUSol 127", error, "REFUSol", "127", unknownError("127"));
    row("en_GB", "REFUSol 128", error, "REFUSol", "128", "DC voltage 2");
    row("en_GB", "REFUSol 250", error, "REFUSol", "250", "cos phi activation");
    row("en_GB", "REFUSol 251", error, "REFUSol", "251", unknownError("251"));
    row("en_GB", "REFUSol state 0", state, "REFUSol", "0", "Initialization");
    row("en_GB", "REFUSol state 8", state, "REFUSol", "8", "Test");
    row("en_GB", "REFUSol state 9", state, "REFUSol", "9", unknownState("9"));
    row("en_GB", "REFUSol error 1", error, "REFUSol", "1", "Initialization (SOLREG)");
    row("en_GB", "REFUSol state 1", state, "REFUSol", "1", "Turned off");
    row("en_GB", "REFUSol 27", error, "REFUSol", "27", "Overtemperature PS 4");
    row("en_GB", "REFUSol 28, same text", error, "REFUSol", "28", "Overtemperature PS 4");
    // Catalogue texts come back verbatim, markup and digits included.
    row("en_GB", "REFUSol 45", error, "REFUSol", "45", "INV: ?");
    row("en_GB", "REFUSol 57", error, "REFUSol", "57", "Overtemperature 6<br />");
    row("en_GB", "REFUSol 177", error, "REFUSol", "177", "<br />");
    row("en_GB", "REFUSol 238", error, "REFUSol", "238", "900000");
    row("en_GB", "Siemens", error, "Siemens", "23", "Fault message PS");
    row("en_GB", "SatconLC", error, "SatconLC", "234", "Fault message PS");

    // PowerOne
    row("en_GB", "PowerOne 2", error, "PowerOne", "2", "Input OC");
    row("en_GB", "PowerOne 79", error, "PowerOne", "79", "Arc fault");
    row("en_GB", "PowerOne 80", error, "PowerOne", "80", unknownError("80"));
    row("en_GB", "PowerOne 24", error, "PowerOne", "24", "AC feed forward");
    row("en_GB", "PowerOne 78, same key", error, "PowerOne", "78", "AC feed forward");
    row("en_GB", "PowerOne 16", error, "PowerOne", "16", "Dc/Dc Fail");
    row("en_GB", "PowerOne 26, same key", error, "PowerOne", "26", "Dc/Dc Fail");
    row("en_GB", "PowerOne 29", error, "PowerOne", "29", "Ileak sens fail");
    row("en_GB", "PowerOne 12", error, "PowerOne", "12", "Internal error");
    row("en_GB", "PowerOne 37, other key", error, "PowerOne", "37", "Internal error");
    row("en_GB", "PowerOne 69", error, "PowerOne", "69", "Liquid Cooler Fail");
    row("en_GB", "PowerOne 72", error, "PowerOne", "72", "String selftest fail");
    row("en_GB", "PowerOne 23", error, "PowerOne", "23", "Ground Fault");
    row("en_GB", "PowerOne 23 as state", state, "PowerOne", "23", unknownState("23"));
    row("en_GB", "PowerOne error 0", error, "PowerOne", "0", unknownError("0"));
    row("en_GB", "PowerOne state 0", state, "PowerOne", "0", "No Alarm");
    row("en_GB", "PowerOne state 1", state, "PowerOne", "1", "Sun Low");
    row("en_GB", "PowerOne state 5, same key", state, "PowerOne", "5", "Sun Low");
    row("en_GB", "PowerOne state 2", state, "PowerOne", "2", unknownState("2"));
    row("en_GB", "PowerOne state 05", state, "PowerOne", "05", unknownState("05"));
    row("en_GB", "PowerOne state 11", state, "PowerOne", "11", "Bulk UV");
    row("en_GB", "PowerOne state 18", state, "PowerOne", "18", "Ground Fault");
    row("en_GB", "PowerOne state 67", state, "PowerOne", "67", "Anti islanding");
    row("en_GB", "PowerOne state 68", state, "PowerOne", "68", "Fuse DC Fail");
    row("en_GB", "PowerOne state 74", state, "PowerOne", "74", "Power reduction end");
    row("en_GB", "PowerOne state 77", state, "PowerOne", "77", "Energy data reset");

    // SMA through the database
    row("en_GB", "SMA error", error, "WR11-032", "101", "NUW-UAC [101]");
    row("en_GB", "SMA EEPROM dBh", error, "WR11-032", "102", "EEPROM dBh [102]");
    row("en_GB", "SMA EEPROMdBh, separate key", error, "WR11-032", "103", "EEPROMdBh [103]");
    row("en_GB", "SMA special characters", error, "WR11-032", "104", "L<->N [104]");
    row("en_GB", "SMA second tail", error, "WR11-032", "105", "DC link [105]");
    row("en_GB", "SMA third tail", error, "WR11-032", "106", "EvtUpdSpdwr [106]");
    row("en_GB", "SMA first error entry", error, "WR11-032", "107", "------- [107]");
    row("en_GB", "SMA state", state, "WR11-032", "201", "Offset [201]");
    row("en_GB", "SMA Mpp", state, "WR11-032", "202", "Mpp [202]");
    row("en_GB", "SMA MPP, separate key", state, "WR11-032", "203", "MPP [203]");
    row("en_GB", "SMA degree sign", state, "WR11-032", "204", QStringLiteral("Derating WR(T\u00B0) [204]"));
    row("en_GB", "SMA last state entry", state, "WR11-032", "205", "Warnung [205]");
    // Kind mismatch, changed case, missing prefix and a bare number all lead to the fallback.
    row("en_GB", "SMA state key in an error row", error, "WR11-032", "301", unknownError("301"));
    row("en_GB", "SMA error key in a state row", state, "WR11-032", "302", unknownState("302"));
    row("en_GB", "SMA key in lower case", error, "WR11-032", "303", unknownError("303"));
    row("en_GB", "SMA key without prefix", error, "WR11-032", "304", unknownError("304"));
    row("en_GB", "SMA number as key", error, "WR11-032", "305", unknownError("305"));
    row("en_GB", "SMA error row asked as state", state, "WR11-032", "101", unknownState("101"));
    row("en_GB", "SMA other device type", error, "WR12-60", "101", "DscGriFuChk [101]");
    // A device type with no rows in the database has nothing to look up.
    row("en_GB", "SMA device type without rows", error, "WR11-033", "101", unknownError("101"));

    // Danfoss through the database
    row("en_GB", "TLX 14", error, "TLX", "14", "TEMP HIGH [14]");
    row("en_GB", "TLX 301, same text", error, "TLX", "301", "TEMP HIGH [301]");
    row("en_GB", "TLX 101", error, "TLX", "101", "GRID VOLTAGE LOW [101]");
    row("en_GB", "TLX key number is not the code", error, "TLX", "7", "InputVoltLOW [7]");
    row("en_GB", "TLX key in a gap", error, "TLX", "23", unknownError("23"));
    row("en_GB", "TLX state 16", state, "TLX", "16", "Off Grid [16]");
    row("en_GB", "TLX state 20, same text", state, "TLX", "20", "Off Grid [20]");
    row("en_GB", "TLX state 1", state, "TLX", "1", "Verbinde [1]");
    row("en_GB", "TLX state 2", state, "TLX", "2", "Angelaufen [2]");
    row("en_GB", "TLX state 18", state, "TLX", "18", "On Grid [18]");
    row("en_GB", "TLX state key in an error row", error, "TLX", "40", unknownError("40"));
    row("en_GB", "TLX error key in a state row", state, "TLX", "41", unknownState("41"));
    row("en_GB", "TLX key in lower case", error, "TLX", "42", unknownError("42"));
    row("en_GB", "TLX key with a trailing blank", error, "TLX", "43", unknownError("43"));
    row("en_GB", "TLX number as key", error, "TLX", "44", unknownError("44"));
    row("en_GB", "ULX, own rows", error, "ULX", "14", "U-SNUBBER [14]");

    // German, and one text each in the other languages
    row("de_DE", "KACO", error, "KACO", "10", QStringLiteral("Temperatur im Ger\u00E4t zu hoch"));
    row("de_DE", "KACO state", state, "Schueco", "0", "Wechselrichter ist gerade aktiv geworden");
    row("de_DE", "SolarMax numbered", error, "SolarMax", "20101", QStringLiteral("Ger\u00E4tefehler 101"));
    row("de_DE", "Fronius stays English", state, "Fronius", "3", "Manual Standby");
    row("de_DE", "REFUSol", error, "REFUSol", "69", "Interne Kommunikat.");
    row("de_DE", "REFUSol 238", error, "REFUSol", "238", "900000");
    row("de_DE", "REFUSol state", state, "REFUSol", "7", QStringLiteral("St\u00F6rung"));
    row("de_DE", "PowerOne stays English", error, "PowerOne", "30", "Self Test Error 4");
    row("de_DE", "SMA", error, "WR11-032", "101", "NUW-UAC [101]");
    row("de_DE", "Danfoss", state, "TLX", "1", "Verbinde [1]");
    row("fr_FR", "KACO", error, "KACO", "12", "Surcharge");
    row("es_ES", "KACO", error, "KACO", "12", "Sobrecarga");
    row("it_IT", "KACO", error, "KACO", "12", "Sovraccarico");
}

void TstVendorTablesA::getText()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, vendorKey);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    // Rows come grouped by language: the registry is rebuilt only on a change.
    if (language != m_language || language != m_managerLanguage)
        useLanguage(language);
    QCOMPARE(m_manager->getText(kind, vendorKey, code), expected);
}

void TstVendorTablesA::textsFollowTheLanguage()
{
    const int error = VendorDataManager::ErrorText;
    const int state = VendorDataManager::StateText;
    useLanguage(QStringLiteral("en_GB"));
    // Re-queries on each call, so the list shows whatever the tables currently hold.
    const auto texts = [&] {
        return QStringList{
            text(error, "KACO", "10"),     text(state, "Schueco", "0"), text(error, "REFUSol", "1"),
            text(state, "SolarMax", "20004"), text(state, "Fronius", "3"), text(error, "PowerOne", "30"),
            text(error, "WR11-032", "101"),  text(state, "TLX", "1"),
        };
    };
    const QStringList english = {"Temperature in device too high", "Inverter has just become active",
                                 "Initialization (SOLREG)", "Operation at MPP", "Manual Standby",
                                 "Self Test Error 4", "NUW-UAC [101]", "Verbinde [1]"};
    QCOMPARE(texts(), english);

    // The tables keep their texts until the registry reloads them.
    useLanguage(QStringLiteral("de_DE"), false);
    QCOMPARE(texts(), english);
    // Rebuilt directly, which leaves m_managerLanguage at en_GB; the useLanguage call at the end
    // resets both fields.
    m_manager->retranslate();
    const QStringList german = {QStringLiteral("Temperatur im Ger\u00E4t zu hoch"),
                                "Wechselrichter ist gerade aktiv geworden", "Initialisierung (SOLREG)",
                                "Betrieb im MPP", "Manual Standby", "Self Test Error 4", "NUW-UAC [101]",
                                "Verbinde [1]"};
    QCOMPARE(texts(), german);

    // Same entries after the reload, and the SMA device types still share
    // one copy of their texts.
    const QVector<std::tuple<const char *, int, int>> sizes = {
        {"KACO", 50, 69},      {"Schueco", 50, 69}, {"WR11-032", 355, 70}, {"WRTS0U63", 355, 70},
        {"TLX", 88, 8},        {"ULX", 88, 8},      {"SolarMax", 80, 105}, {"Wuerth", 80, 105},
        {"Fronius", 0, 4},     {"SunPower", 0, 4},  {"REFUSol", 193, 9},   {"Siemens", 193, 9},
        {"SatconLC", 193, 9},  {"PowerOne", 51, 29},
    };
    for (const auto &size : sizes) {
        const VendorData *table = m_manager->vendorData(QString::fromLatin1(std::get<0>(size)));
        QVERIFY2(table, std::get<0>(size));
        QCOMPARE(table->errorTextMap().size(), std::get<1>(size));
        QCOMPARE(table->stateTextMap().size(), std::get<2>(size));
    }
    // Assumes vendorData finds these device types; a null result would not be checked here.
    const auto smaErrors = [this](const char *key) {
        return m_manager->vendorData(QString::fromLatin1(key))->errorTextMap();
    };
    // isSharedWith is true only when both maps use the same implicitly shared data, not merely
    // equal contents.
    QVERIFY(smaErrors("WR09RP07").isSharedWith(smaErrors("WRTS0U63")));
    QVERIFY(smaErrors("WR12-60").isSharedWith(smaErrors("WR12-060")));

    // Leaves no catalogue installed and the registry rebuilt, so the keys show again.
    useLanguage(QString());
    QCOMPARE(text(error, "KACO", "10"), QStringLiteral("locErrorKaco10"));
}

void TstVendorTablesA::cataloguesComplete()
{
    // The text keys of every table, read from tables loaded without a catalogue.
    useLanguage(QString(), false);
    // Catalogue is reused as context to a set of text keys; values stay empty.
    Catalogue keys;
    for (const QString &className : tableClasses) {
        const std::unique_ptr<VendorData> table = createTable(className);
        // Iterating a QMap yields its values, which here are the text keys.
        for (const QString &key : table->errorTextMap())
            keys[className].insert(key, QString());
        for (const QString &key : table->stateTextMap())
            keys[className].insert(key, QString());
    }
    // 50 error keys plus 19 state-only keys; shared codes reuse the error key.
    QCOMPARE(keys.value("VendorDataKaco").size(), 69);
    // 355 + 70 distinct keys, since no key is in both maps.
    QCOMPARE(keys.value("VendorDataSma").size(), 425);
    QCOMPARE(keys.value("VendorDataDanfoss").size(), 96);
    // Both maps use one prefix and the 80 error codes are all state codes, leaving 105 keys.
    QCOMPARE(keys.value("VendorDataSputnik").size(), 105);
    QCOMPARE(keys.value("VendorDataFronius").size(), 4);
    QCOMPARE(keys.value("VendorDataRefu").size(), 202);
    // 48 error keys plus 28 state keys.
    QCOMPARE(keys.value("VendorDataPowerOne").size(), 76);

    QMap<QString, Catalogue> catalogues;
    for (const QString &language : languages) {
        QStringList problems;
        const Catalogue catalogue = languageSources(language, &problems);
        // Every language's sources must parse with no marked, plural or duplicate message and no
        // message in two files.
        QVERIFY2(problems.isEmpty(), qPrintable(language + ": " + problems.join(", ")));
        // Each language must cover exactly the seven contexts and, per context, exactly the
        // table's keys, with no blank translation.
        QCOMPARE(catalogue.keys(), keys.keys());
        for (auto context = catalogue.cbegin(); context != catalogue.cend(); ++context) {
            QCOMPARE(context.value().keys(), keys.value(context.key()).keys());
            for (auto message = context.value().cbegin(); message != context.value().cend(); ++message)
                QVERIFY2(!message.value().trimmed().isEmpty(), qPrintable(language + ": " + message.key()));
        }
        catalogues.insert(language, catalogue);
    }

    // These makers' texts are the same in every language.
    const Catalogue english = catalogues.value("en_GB");
    // Four contexts must be identical in every language, not merely complete.
    for (const char *context : {"VendorDataSma", "VendorDataDanfoss", "VendorDataFronius", "VendorDataPowerOne"}) {
        for (const QString &language : languages)
            QVERIFY2(catalogues.value(language).value(context) == english.value(context),
                     qPrintable(language + ": " + context));
    }
    for (const QString &language : languages)
        QCOMPARE(catalogues.value(language).value("VendorDataRefu").value("locErrorRefu238"), QStringLiteral("900000"));

    // No two keys of one SMA map share a text.
    VendorDataSma sma;
    // Each map's 355 or 70 keys must give as many different English texts, so the set's size
    // equals the map's.
    for (const QMap<QString, QString> *map : {&sma.errorTextMap(), &sma.stateTextMap()}) {
        QSet<QString> texts;
        for (const QString &key : map->keys())
            texts.insert(english.value("VendorDataSma").value(key));
        QCOMPARE(texts.size(), map->size());
    }
}

void TstVendorTablesA::cataloguesFiledWithTheLanguages()
{
    // Each language's catalogue carries these tables' texts beside the
    // plug-in's own.
    const QVector<std::pair<const char *, const char *>> samples = {
        {"VendorDataKaco", "locStateKaco61"}, {"VendorDataSma", "locTxt_9239163C-6BF5-1014-BEAF-BE0E283FCA92"},
        {"VendorDataDanfoss", "DANFOSS_INV_STATUS_1"}, {"VendorDataSputnik", "locStateSputnik20198"},
        {"VendorDataFronius", "locStateFronius004"}, {"VendorDataRefu", "locErrorRefu177"},
        {"VendorDataPowerOne", "locStatePowerOneW025"},
    };
    // Problems are not checked here; cataloguesComplete already requires them to be empty.
    for (const QString &language : languages) {
        QStringList problems;
        const Catalogue source = languageSources(language, &problems);
        const QString path = cataloguePath(language);
        // The key the language manager uses for this file: "fr_FR" gives "fr_FR.QM".
        QCOMPARE(LanguageManager::languageKey(path), language + QStringLiteral(".QM"));
        QTranslator catalogue;
        QVERIFY2(catalogue.load(path), qPrintable(path));
        for (const auto &sample : samples)
            QCOMPARE(catalogue.translate(sample.first, sample.second), source.value(sample.first).value(sample.second));
        // The registry's fallback text must also be present in the compiled catalogue.
        QVERIFY(!catalogue.translate("VendorDataManager", "[%1]:locUnknownError").isEmpty());
    }
}

// The host carries the KACO, SMA, Danfoss, SolarMax, Fronius and REFUSol
// texts too (SMA without the 27 keys of the second and third tails), the same
// as the plug-in's but for KACO state 61, and the registry's fallback texts.
void TstVendorTablesA::hostCataloguesCarryTheSharedMakers()
{
    // Expected message count per host context: 398 = 425 minus the 21 + 6 keys of tail2 and tail3;
    // no VendorDataPowerOne context.
    const QMap<QString, int> sizes = {{"VendorDataDanfoss", 96}, {"VendorDataFronius", 4}, {"VendorDataKaco", 69},
                                      {"VendorDataManager", 2},  {"VendorDataRefu", 202},  {"VendorDataSma", 398},
                                      {"VendorDataSputnik", 105}};
    for (const QString &language : languages) {
        QStringList problems;
        const Catalogue host = languageSources(language, &problems, Owner::Host);
        // Both owners' problems go into one list, so one failure message reports either.
        const Catalogue plugin = languageSources(language, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(language + ": " + problems.join(", ")));
        QCOMPARE(host.keys(), sizes.keys());
        for (auto context = host.cbegin(); context != host.cend(); ++context) {
            QCOMPARE(context.value().size(), sizes.value(context.key()));
            // cataloguesComplete requires the plug-in's sources to hold only the table contexts,
            // so these messages have no counterpart to compare.
            if (context.key() == QLatin1String("VendorDataManager"))
                continue;
            for (auto message = context.value().cbegin(); message != context.value().cend(); ++message) {
                if (message.key() == QLatin1String("locStateKaco61"))
                    continue;
                QVERIFY2(plugin.value(context.key()).value(message.key()) == message.value(),
                         qPrintable(language + ": " + context.key() + "/" + message.key()));
            }
        }
        // Only first-tail keys are in the host's VendorDataSma context.
        for (const QString &key : host.value("VendorDataSma").keys())
            QVERIFY2(key.endsWith(tail1), qPrintable(key));
        const QString kaco61 = host.value("VendorDataKaco").value("locStateKaco61");
        QVERIFY2(kaco61.endsWith(QLatin1String("(%)")), qPrintable(language + ": " + kaco61));
        QVERIFY2(plugin.value("VendorDataKaco").value("locStateKaco61").endsWith(QLatin1String("[%]")),
                 qPrintable(language));
        // chopped(3) drops the three-character ending: "External limit (%)" and "External limit
        // [%]" both become "External limit ".
        QCOMPARE(plugin.value("VendorDataKaco").value("locStateKaco61").chopped(3), kaco61.chopped(3));
    }
}

void TstVendorTablesA::unknownCodesShowTheHostsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("vendorKey");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    // Kinds 0 and 1 are given as numbers; the expected texts show them as error and state.
    QTest::newRow("unknown maker, error") << "en_GB" << 0 << "NoSuchMaker" << "77" << "Unknown fault [77]";
    QTest::newRow("unknown maker, state") << "en_GB" << 1 << "NoSuchMaker" << "78" << "Unknown status [78]";
    QTest::newRow("code the table lacks") << "en_GB" << 0 << "KACO" << "11" << "Unknown fault [11]";
    QTest::newRow("no database row") << "en_GB" << 1 << "WR11-032" << "999" << "Unknown status [999]";
    QTest::newRow("German") << "de_DE" << 0 << "JemaMB" << "5" << "Unbekannter Fehler [5]";
    // The lower-case vendor key yields the unknown-state fallback, not the state 0 text of the
    // table under "KACO".
    QTest::newRow("French state") << "fr_FR" << 1 << "kaco" << "0" << QString::fromUtf8("État inconnu [0]");
    // Both owners translate this key; the host's ending wins.
    QTest::newRow("KACO state 61") << "en_GB" << 1 << "KACO" << "61" << "External limit (%)";
    QTest::newRow("Italian KACO state 61") << "it_IT" << 1 << "Schueco" << "61" << "Limitazione esterna (%)";
    // What the host lacks comes from the plug-in's catalogue.
    QTest::newRow("SMA key of the second tail") << "en_GB" << 0 << "WR11-032" << "105" << "DC link [105]";
    QTest::newRow("PowerOne") << "en_GB" << 1 << "PowerOne" << "77" << "Energy data reset";
}

// With both owners' catalogues installed as the language manager installs
// them, the host's texts win where both have one.
void TstVendorTablesA::unknownCodesShowTheHostsTexts()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, vendorKey);
    QFETCH(QString, code);
    QFETCH(QString, text);

    // Removes this test's own catalogue so that only the language manager's catalogues decide the
    // texts.
    useLanguage(QString(), false);
    LanguageManager languages(this);
    languages.loadTranslations();
    // The language key uses the ".QM" form shown in cataloguesFiledWithTheLanguages.
    languages.setLanguage(language + QStringLiteral(".QM"));
    // Runs even when QCOMPARE returns early, clearing the language and rebuilding so no catalogue
    // outlives the row.
    auto remove = qScopeGuard([&] {
        languages.setLanguage(QString());
        m_manager->retranslate();
    });
    // Rebuilds after the catalogues are installed; without it the tables would keep their keys.
    m_manager->retranslate();
    QCOMPARE(m_manager->getText(kind, vendorKey, code), text);
}

// Runs the tests under a QCoreApplication, which installTranslator and removeTranslator act on.
QTEST_GUILESS_MAIN(TstVendorTablesA)
#include "tst_vendortablesa.moc"
