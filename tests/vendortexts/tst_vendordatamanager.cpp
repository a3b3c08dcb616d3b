/*
 * Checks VendorDataManager, which maps maker keys to per-maker text tables and answers error and
 * state texts for a code, and VendorKeyRegistry, whose ordered entries create those tables.
 * initTestCase writes a fixture database once into a temporary directory; slots that must run
 * without one point the manager at a file that never exists. Tables are made on the first
 * question, read database texts over a connection owned by each manager, and keep their texts
 * until retranslate(), while codes they cannot name get a fallback built at call time. The key
 * list below is typed out so the registry's order and content are checked against an independent
 * copy.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "vendordata.h"
#include "vendordatamanager.h"
#include "vendorkeyregistry.h"
#include "vendortextfixture.h"

// The registry: its 483 maker keys, its lookups with the fallback, its
// reload on a language change and its database connection.
class TstVendorDataManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registersEveryMakerKey();
    void registrationOrder();
    void destroysEveryTableOnce();
    void getText_data();
    void getText();
    void retranslateFollowsTheLanguage();
    void tablesOfOneClassShareTheirTexts();
    void missingDatabaseIsNotCreated();
    void databaseIsReadOnly();
    void managersKeepTheirOwnConnections();
    void tablesAreMadeWhenFirstAsked();

private:
    // A name inside the temporary directory that is never written, for managers that must run
    // without a database.
    QString missingPath() const { return m_dir.filePath(QStringLiteral("absent.dat")); }

    QTemporaryDir m_dir;
    // Set once in initTestCase and shared by every slot.
    QString m_dbPath;
};

namespace {

// The SMA device types as the product's key list gives them, by their first
// four characters, in registration order. Typed here, not taken from the
// registry, so that a key lost, added or moved there shows.
const QVector<QPair<QString, QStringList>> smaGroups = {
    {"WR09", {"WR09RP07", "WR09RP09", "WR09RP10", "WR09TI01", "WR09TI02", "WR09TL07", "WR09TL08", "WR09TL09",
            "WR09TL11", "WR09TL12", "WR09TU05"}},
    {"WR10", {"WR10RP05", "WR10RP07", "WR10RP08", "WR10RP09", "WR10RP10", "WR10TI01", "WR10TI02", "WR10TI03",
            "WR10TL07", "WR10TL08", "WR10TL09", "WR10TL11", "WR10TL12"}},
    {"WR11", {"WR11-032", "WR11-033", "WR11-040", "WR11-041", "WR11-051", "WR11-060", "WR11E-03", "WR11E-04",
            "WR11E-06", "WR11E03E", "WR11HX01", "WR11I-01", "WR11L-03", "WR11L-W2", "WR11LV02", "WR11LV04",
            "WR11RP05", "WR11RP07", "WR11RP08", "WR11RP09", "WR11RP10", "WR11TI01", "WR11TI02", "WR11TI03",
            "WR11TL07", "WR11TL08", "WR11TL09", "WR11TL11", "WR11TL12"}},
    {"WR12", {"WR12-051", "WR12-060", "WR12-061", "WR12-60", "WR12I-02"}},
    {"WR13", {"WR13TL15"}},
    {"WR15", {"WR15-002", "WR15-003", "WR15-004", "WR15-005", "WR15-006", "WR15-007", "WR15-008", "WR15-009"}},
    {"WR16", {"WR16-001", "WR16-002", "WR16TL15"}},
    {"WR17", {"WR17-030", "WR17-033", "WR17-040", "WR17-041", "WR17-051", "WR17-060", "WR17-061", "WR17E-01",
            "WR17E-03", "WR17I-01", "WR17I-02"}},
    {"WR18", {"WR18U01E", "WR18UW8E"}},
    {"WR20", {"WR20-001", "WR20-002", "WR20-003", "WR20-004", "WR20-005"}},
    {"WR21", {"WR21TL05", "WR21TL06", "WR21TL09", "WR21TL11", "WR21TL14", "WR21TL15", "WR21TL19"}},
    {"WR24", {"WR24-003", "WR24-004", "WR24-005", "WR24-006", "WR24-007", "WR24-06E"}},
    {"WR25", {"WR25-001", "WR25-002", "WR25-003", "WR25-004", "WR25-005", "WR25-007", "WR25-008", "WR25-010",
            "WR25-011", "WR25-014", "WR25-018", "WR25-031", "WR25-032", "WR25-034", "WR25-035", "WR25-036",
            "WR25-040", "WR25-07E", "WR25-W03", "WR25IT01", "WR25IT02", "WR25K-04", "WR25U-02", "WR25U-03",
            "WR25U02E", "WR25U03E", "WR25U04E"}},
    {"WR27", {"WR27CV01"}},
    {"WR28", {"WR28I-05", "WR28I-09", "WR28I-31", "WR28I-32", "WR28I-34", "WR28I-35", "WR28I001", "WR28I002"}},
    {"WR30", {"WR30-001", "WR30-002", "WR30-004", "WR30-005", "WR30-008", "WR30-012", "WR30-031", "WR30-032",
            "WR30-034", "WR30-035", "WR30-036", "WR30-040", "WR30-S01", "WR30-W03", "WR30IT02", "WR30K-04",
            "WR30U07E", "WR30U08E"}},
    {"WR33", {"WR33-003", "WR33-005", "WR33-007", "WR33-008", "WR33-012", "WR33-014", "WR33I-02", "WR33MS01",
            "WR33MS02", "WR33RP13", "WR33RP14"}},
    {"WR34", {"WR34MS02", "WR34MS03", "WR34MS05"}},
    {"WR38", {"WR38-002", "WR38-003", "WR38-005", "WR38-007", "WR38-008", "WR38-012", "WR38-015", "WR38I-02",
            "WR38RP13"}},
    {"WR40", {"WR40U07E", "WR40U08E", "WR40U09E"}},
    {"WR42", {"WR42MS02", "WR42MS04", "WR42MS05"}},
    {"WR43", {"WR43MS01", "WR43MS09"}},
    {"WR46", {"WR46A-01", "WR46A-15", "WR46RP13"}},
    {"WR50", {"WR50B008", "WR50MS02", "WR50MS04", "WR50MS08", "WR50MS09", "WR50MS10", "WR50MS11", "WR50MS15",
            "WR50MSW1"}},
    {"WR51", {"WR51MS01", "WR51MS02", "WR51MS07", "WR51MS09"}},
    {"WR5K", {"WR5K-005", "WR5K-006", "WR5K-011", "WR5K-012", "WR5KA-03", "WR5KA-05", "WR5KA-06", "WR5KA-08",
            "WR5KA-15", "WR5KA-16", "WR5KI-02", "WR5KI-04", "WR5KRP13", "WR5KU001", "WR5KU002", "WR5KU003",
            "WR5KU009"}},
    {"WR6K", {"WR6K-003", "WR6K-004", "WR6K-006", "WR6K-011", "WR6K-012", "WR6KA-03", "WR6KA-05", "WR6KA-06",
            "WR6KA-07", "WR6KA-08", "WR6KA-15", "WR6KA-16", "WR6KI-02", "WR6KI-03", "WR6KI-04", "WR6KRP15",
            "WR6KTL05", "WR6KTL11", "WR6KTL12", "WR6KTL15", "WR6KU004", "WR6KU009"}},
    {"WR70", {"WR700-01", "WR700-02", "WR700-04", "WR700-07", "WR700-08", "WR700-09", "WR700-10", "WR700-11",
            "WR700-12"}},
    {"WR71", {"WR715-12", "WR715-13", "WR715-14", "WR715-15", "WR715-16", "WR715-17", "WR715-18", "WR715-19",
            "WR715-50", "WR71518E"}},
    {"WR72", {"WR720-12", "WR720-13", "WR720-14", "WR720-15", "WR720-16", "WR720-17", "WR720-18", "WR720-19",
            "WR720-50", "WR72018E", "WR720UAE", "WR725-12", "WR725-13", "WR725-14", "WR725-15", "WR725-16",
            "WR725-17", "WR725-18", "WR725-19", "WR725-36", "WR725-50", "WR72518E"}},
    {"WR7H", {"WR7HI-03", "WR7HI-06"}},
    {"WR7K", {"WR7K-014", "WR7K-023", "WR7K-025", "WR7K-029", "WR7K-031", "WR7KRP04", "WR7KRP07", "WR7KRP12",
            "WR7KTL03", "WR7KTL05", "WR7KTL11", "WR7KTL12", "WR7KTL15", "WR7KU004", "WR7KU009"}},
    {"WR7T", {"WR7TLI01"}},
    {"WR85", {"WR850-07", "WR850-08", "WR850-10", "WR850-11", "WR850-12", "WR850-13", "WR850-14", "WR850-15",
            "WR850-16", "WR850-17", "WR850-18", "WR850-19", "WR85018E", "WR85E-12", "WR85E-13", "WR85E-14",
            "WR85E-15", "WR85E-16", "WR85E-17", "WR85E-18", "WR85E-19", "WR85E18E"}},
    {"WR8K", {"WR8KTL03", "WR8KTL05", "WR8KTL11", "WR8KTL12", "WR8KTL15"}},
    {"WR8T", {"WR8TL020", "WR8TLI01"}},
    {"WRHF", {"WRHF0K34", "WRHF0K39", "WRHF0K49", "WRHF0K5C", "WRHF0P39", "WRHF0P49", "WRHF0P5C", "WRHF0U34",
            "WRHF0U49", "WRHF0U5C"}},
    {"WRST", {"WRST1E39", "WRST1E4A", "WRST1O39", "WRST1O4A", "WRST1Y39", "WRST1Y4A", "WRST2839", "WRST284A",
            "WRST2I39", "WRST2I4A"}},
    {"WRTE", {"WRTE4639", "WRTE4662", "WRTE4669", "WRTE4683", "WRTE5K39", "WRTE5K62", "WRTE5K69", "WRTE5K83"}},
    {"WRTL", {"WRTL0U67", "WRTL0U99", "WRTL0UA9", "WRTL0UB9", "WRTL0UBA", "WRTL0UBD", "WRTL0UCD", "WRTL1444",
            "WRTL1456", "WRTL1467", "WRTL1499", "WRTL14A9", "WRTL14B9", "WRTL14BA", "WRTL14CA", "WRTL14CD",
            "WRTL1E44", "WRTL1E56", "WRTL1E67", "WRTL1E99", "WRTL1EA9", "WRTL1EB9", "WRTL1EBA", "WRTL1ECA",
            "WRTL1ECD"}},
    {"WRTM", {"WRTM0U33", "WRTM0U45", "WRTM0U66", "WRTM0U67", "WRTM0U88", "WRTM0V33", "WRTM1066", "WRTM1067",
            "WRTM1088", "WRTM1433", "WRTM1445", "WRTM1466", "WRTM1467", "WRTM1488", "WRTM1E33", "WRTM1E45",
            "WRTM1E66", "WRTM1E67", "WRTM1E88"}},
    {"WRTP", {"WRTP283A", "WRTP2842", "WRTP2844", "WRTP284A", "WRTP2875", "WRTP2887", "WRTP2S23", "WRTP2S39",
            "WRTP2S42", "WRTP2S44", "WRTP2S49", "WRTP2S72", "WRTP2S74", "WRTP2S75", "WRTP2S79", "WRTP2S87",
            "WRTP3C39", "WRTP3C3G", "WRTP3C42", "WRTP3C44", "WRTP3C49", "WRTP3C74", "WRTP3C75", "WRTP3C87",
            "WRTP4623", "WRTP4626", "WRTP4631", "WRTP4636", "WRTP4638", "WRTP4639", "WRTP463G", "WRTP4642",
            "WRTP4644", "WRTP4649", "WRTP4672", "WRTP4674", "WRTP4675", "WRTP4676", "WRTP4679", "WRTP4687",
            "WRTP4Q23", "WRTP4Q31", "WRTP4Q36", "WRTP4Q39", "WRTP4Q3G", "WRTP4Q42", "WRTP4Q44", "WRTP4Q49",
            "WRTP4Q71", "WRTP4Q72", "WRTP4Q74", "WRTP4Q75", "WRTP4Q79", "WRTP4Q7G", "WRTP4Q87"}},
    {"WRTS", {"WRTS0P42", "WRTS0P53", "WRTS0P63", "WRTS0P64", "WRTS0P85", "WRTS0U42", "WRTS0U53", "WRTS0U63"}},
};

} // namespace

void TstVendorDataManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_dbPath = m_dir.filePath(QStringLiteral("wr2312.dat"));
    // Written once; later slots only read it, and databaseIsReadOnly checks that a manager cannot
    // change it.
    QVERIFY(VendorTextFixture::writeDatabase(m_dbPath));
}

void TstVendorDataManager::registersEveryMakerKey()
{
    // Listing keys and making tables needs no database.
    VendorDataManager manager(missingPath());
    const QStringList keys = manager.vendorKeys();
    // 464 device-type keys plus 19 others: 3, then four classes of 2, then eight of 1.
    QCOMPARE(keys.size(), 483);

    QMap<QString, int> perClass;
    for (const QString &key : keys)
        ++perClass[QString::fromLatin1(manager.vendorData(key)->metaObject()->className())];
    const QMap<QString, int> expected = {
        {QStringLiteral("VendorDataSma"), 464},
        {QStringLiteral("VendorDataRefu"), 3},
        {QStringLiteral("VendorDataKaco"), 2},
        {QStringLiteral("VendorDataFronius"), 2},
        {QStringLiteral("VendorDataSputnik"), 2},
        {QStringLiteral("VendorDataDanfoss"), 2},
        {QStringLiteral("VendorDataPowerOne"), 1},
        {QStringLiteral("VendorDataMbAbb"), 1},
        {QStringLiteral("VendorDataMbConext"), 1},
        {QStringLiteral("VendorDataMbGefran"), 1},
        {QStringLiteral("VendorDataMbIngeteam"), 1},
        {QStringLiteral("VendorDataMbJema"), 1},
        {QStringLiteral("VendorDataMbSungrow"), 1},
        {QStringLiteral("VendorDataMbChint"), 1},
    };
    QCOMPARE(perClass, expected);

    // Keys go case-sensitively and in full.
    QVERIFY(manager.vendorData(QStringLiteral("WR12-60")));
    QVERIFY(manager.vendorData(QStringLiteral("WR12-060")));
    QVERIFY(!manager.vendorData(QStringLiteral("kaco")));
    QVERIFY(!manager.vendorData(QStringLiteral("wr12-060")));
    QVERIFY(!manager.vendorData(QStringLiteral("WR12-06")));
}

void TstVendorDataManager::registrationOrder()
{
    // entries() gives the registry's own list without building a manager.
    const QVector<VendorKeyRegistry::Entry> entries = VendorKeyRegistry::entries();
    QCOMPARE(entries.size(), 483);
    QStringList keys;
    for (const VendorKeyRegistry::Entry &entry : entries)
        keys.append(entry.key);

    const QStringList head = {"KACO", "Schueco", "REFUSol", "Siemens", "SatconLC",
                              "Fronius", "SunPower", "SolarMax", "Wuerth", "PowerOne"};
    const QStringList tail = {"TLX", "ULX", "ABB-MB", "ConextMB", "GefranMB",
                              "IngeteamMB", "JemaMB", "SungrowMB", "ChintMB"};
    // Ten head keys, then 464 device-type keys from index 10, then nine tail keys from 10 + 464 =
    // 474 up to 482.
    QCOMPARE(keys.mid(0, 10), head);
    QCOMPARE(keys.mid(474), tail);

    // The SMA device types in between: ascending ASCII order, no doubles,
    // "WR" and six of [0-9A-Z-] (only "WR12-60" has five), 43 four-character
    // groups.
    const QStringList sma = keys.mid(10, 464);
    QStringList expectedSma;
    for (const auto &group : smaGroups) {
        for (const QString &key : group.second)
            QVERIFY2(key.startsWith(group.first) || key == QLatin1String("WR12-60"), qPrintable(key));
        expectedSma += group.second;
    }
    QCOMPARE(smaGroups.size(), 43);
    QCOMPARE(expectedSma.size(), 464);
    QCOMPARE(sma, expectedSma);
    // smaDeviceTypeKeys() must give exactly these keys in this order.
    QCOMPARE(VendorKeyRegistry::smaDeviceTypeKeys(), expectedSma);
    const QRegularExpression form(QStringLiteral("^WR[0-9A-Z-]{6}$"));
    QSet<QString> groups;
    for (int i = 0; i < sma.size(); ++i) {
        if (i > 0)
            QVERIFY2(sma.at(i - 1).toLatin1() < sma.at(i).toLatin1(), qPrintable(sma.at(i)));
        // WR12-60 is exempt because it has only five characters after WR.
        QVERIFY2(form.match(sma.at(i)).hasMatch() || sma.at(i) == QLatin1String("WR12-60"), qPrintable(sma.at(i)));
        groups.insert(sma.at(i).left(4));
    }
    QCOMPARE(groups.size(), 43);

    // Each entry makes a table of its key's maker class.
    const QStringList headClasses = {"VendorDataKaco",    "VendorDataKaco",    "VendorDataRefu",
                                     "VendorDataRefu",    "VendorDataRefu",    "VendorDataFronius",
                                     "VendorDataFronius", "VendorDataSputnik", "VendorDataSputnik",
                                     "VendorDataPowerOne"};
    const QStringList tailClasses = {"VendorDataDanfoss",  "VendorDataDanfoss",    "VendorDataMbAbb",
                                     "VendorDataMbConext", "VendorDataMbGefran",   "VendorDataMbIngeteam",
                                     "VendorDataMbJema",   "VendorDataMbSungrow",  "VendorDataMbChint"};
    QStringList classes;
    for (const VendorKeyRegistry::Entry &entry : entries) {
        // create() hands over a new table on each call; the unique_ptr deletes it once its class
        // name is read.
        const std::unique_ptr<VendorData> table(entry.create());
        classes << QString::fromLatin1(table->metaObject()->className());
    }
    QCOMPARE(classes.mid(0, 10), headClasses);
    QCOMPARE(classes.mid(474), tailClasses);
    QCOMPARE(classes.mid(10, 464), QVector<QString>(464, QStringLiteral("VendorDataSma")).toList());
}

void TstVendorDataManager::destroysEveryTableOnce()
{
    // Keyed by pointer only: destroyed is emitted during teardown, so nothing else is read from
    // the object.
    QHash<QObject *, int> destroyed;
    auto manager = std::make_unique<VendorDataManager>(missingPath());
    const QStringList keys = manager->vendorKeys();
    QSet<VendorData *> tables;
    for (const QString &key : keys) {
        VendorData *table = manager->vendorData(key);
        tables.insert(table);
        // The lambda holds the local hash by reference; the tables all die at manager.reset()
        // below, while the hash is still alive.
        connect(table, &QObject::destroyed, this, [&destroyed](QObject *object) { ++destroyed[object]; });
    }
    // A set of 483 distinct pointers for 483 keys means each key got its own table.
    QCOMPARE(tables.size(), 483); // no two keys share a table

    // Destroying the manager must delete each of its tables exactly once.
    manager.reset();
    QCOMPARE(destroyed.size(), 483);
    for (auto it = destroyed.cbegin(); it != destroyed.cend(); ++it)
        QCOMPARE(it.value(), 1);
}

void TstVendorDataManager::getText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("vendorKey");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    const int error = VendorDataManager::ErrorText;
    const int state = VendorDataManager::StateText;
    // Built-in maker texts answer the bare text; unknown codes get the code in brackets before a
    // fallback that depends on the kind.
    QTest::newRow("plain maker text, no code") << error << "KACO" << "10" << "locTstError10";
    QTest::newRow("plain maker state") << state << "KACO" << "0" << "locTstState0";
    // Error and state texts are looked up apart, so a code known only as a state is unknown as an
    // error.
    QTest::newRow("code only in the state map") << error << "KACO" << "0" << "[0]:locUnknownError";
    QTest::newRow("code the maker lacks") << state << "KACO" << "9" << "[9]:locUnknownState";
    // Codes are matched as given: 010 does not find the text stored for 10.
    QTest::newRow("code with a leading zero") << error << "KACO" << "010" << "[010]:locUnknownError";
    // Database texts come back with the code appended in brackets.
    QTest::newRow("SMA key through the database") << error << "WR11-032" << "12" << "locTxt_E1 [12]";
    QTest::newRow("SMA state through the database") << state << "WR11-032" << "12" << "locTxt_S1 [12]";
    QTest::newRow("SMA code without a row") << error << "WR11-032" << "99" << "[99]:locUnknownError";
    // A code that is not a number finds no row and gets the fallback.
    QTest::newRow("SMA non-numeric code") << error << "WR11-032" << "abc" << "[abc]:locUnknownError";
    // 4294967295, the largest unsigned 32-bit value, still yields a database text.
    QTest::newRow("SMA largest code") << error << "WR11-032" << "4294967295" << "locTxt_E1 [4294967295]";
    QTest::newRow("WR12-60") << error << "WR12-60" << "12" << "locTxt_E2 [12]";
    // The fixture registry lacks WR12-060, so it falls back even though the full registry has it.
    QTest::newRow("WR12-060 is not registered here") << error << "WR12-060" << "12" << "[12]:locUnknownError";
    QTest::newRow("TLX") << error << "TLX" << "5" << "DANFOSS_INV_ERROR_5 [5]";
    // Another key of the same class can give a different text for the same code.
    QTest::newRow("ULX, same code") << error << "ULX" << "5" << "DANFOSS_INV_ERROR_6 [5]";
    QTest::newRow("unregistered key, error") << error << "Nobody" << "7" << "[7]:locUnknownError";
    QTest::newRow("unregistered key, state") << state << "Nobody" << "7" << "[7]:locUnknownState";
    QTest::newRow("key in another case") << error << "kaco" << "10" << "[10]:locUnknownError";
    // A kind other than error or state returns an empty string, whether or not the key is
    // registered.
    QTest::newRow("kind 2") << 2 << "KACO" << "10" << "";
    QTest::newRow("kind -1") << -1 << "WR11-032" << "12" << "";
    QTest::newRow("kind 2, unregistered key") << 2 << "Nobody" << "10" << "";
}

void TstVendorDataManager::getText()
{
    QFETCH(int, kind);
    QFETCH(QString, vendorKey);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    // A fresh manager per row with the fixture registry; the database must open or the row checks
    // nothing.
    VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
    QVERIFY(manager.isDatabaseOpen());
    QCOMPARE(manager.getText(kind, vendorKey, code), expected);
}

void TstVendorDataManager::retranslateFollowsTheLanguage()
{
    QTranslator german;
    // Loaded from the test's resources; it has no effect until installed.
    QVERIFY(german.load(QStringLiteral(":/tst/tst_vendortexts_de.qm")));
    VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
    // Four questions: a built-in maker text, a database key that falls back for state 12, one that
    // has a state 12 text, and a key of a second database class.
    const auto texts = [&manager] {
        return QStringList{
            manager.getText(VendorDataManager::ErrorText, QStringLiteral("KACO"), QStringLiteral("10")),
            manager.getText(VendorDataManager::StateText, QStringLiteral("WR11-033"), QStringLiteral("12")),
            manager.getText(VendorDataManager::StateText, QStringLiteral("WR11-032"), QStringLiteral("12")),
            manager.getText(VendorDataManager::ErrorText, QStringLiteral("TLX"), QStringLiteral("5")),
        };
    };
    const QStringList before = {"locTstError10", "[12]:locUnknownState", "locTxt_S1 [12]",
                                "DANFOSS_INV_ERROR_5 [5]"};
    QCOMPARE(texts(), before);

    QVERIFY(QCoreApplication::installTranslator(&german));
    // Tables keep their texts until they are rebuilt; the fallback is
    // translated when it is asked for.
    QCOMPARE(texts(), QStringList({"locTstError10", "Unbekannter Status [12]", "locTxt_S1 [12]",
                                   "DANFOSS_INV_ERROR_5 [5]"}));
    // retranslate() rebuilds the tables made so far in the installed language; a second call
    // changes nothing.
    manager.retranslate();
    const QStringList after = {"Temperatur zu hoch", "Unbekannter Status [12]", "Einspeisen [12]",
                               "U-SNUBBER [5]"};
    QCOMPARE(texts(), after);
    manager.retranslate();
    QCOMPARE(texts(), after);

    QCoreApplication::removeTranslator(&german);
    // Without the translator, a rebuild restores the untranslated texts exactly.
    manager.retranslate();
    QCOMPARE(texts(), before);
}

void TstVendorDataManager::tablesOfOneClassShareTheirTexts()
{
    VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
    const auto errors = [&manager](const char *key) {
        // The lambda returns the map by value, a shallow copy, so isSharedWith() shows whether two
        // tables hold the same data.
        return manager.vendorData(QString::fromLatin1(key))->errorTextMap();
    };
    QVERIFY(!errors("WR11-032").isEmpty());
    // Keys of one class share a single map, WR12-60 included.
    QVERIFY(errors("WR11-032").isSharedWith(errors("WR11-033")));
    QVERIFY(errors("WR11-032").isSharedWith(errors("WR12-60")));
    QVERIFY(errors("TLX").isSharedWith(errors("ULX")));

    manager.retranslate();
    // Rebuilding in retranslate() keeps the sharing.
    QVERIFY(errors("WR11-032").isSharedWith(errors("WR12-60")));

    // A table built on its own still gets the same texts.
    TestSma single;
    // Equal content, but a copy of its own.
    QVERIFY(!single.errorTextMap().isSharedWith(errors("WR11-032")));
    QCOMPARE(single.errorTextMap(), errors("WR11-032"));
}

void TstVendorDataManager::missingDatabaseIsNotCreated()
{
    {
        VendorDataManager manager(missingPath(), VendorTextFixture::registry());
        // The manager starts without a database and leaves no file behind.
        QVERIFY(!manager.isDatabaseOpen());
        // Database-backed keys fall back, while built-in maker texts still answer.
        QCOMPARE(manager.getText(VendorDataManager::ErrorText, QStringLiteral("WR11-032"), QStringLiteral("12")),
                 QStringLiteral("[12]:locUnknownError"));
        QCOMPARE(manager.getText(VendorDataManager::StateText, QStringLiteral("TLX"), QStringLiteral("1")),
                 QStringLiteral("[1]:locUnknownState"));
        QCOMPARE(manager.getText(VendorDataManager::ErrorText, QStringLiteral("KACO"), QStringLiteral("10")),
                 QStringLiteral("locTstError10"));
    }
    QVERIFY(!QFile::exists(missingPath()));

    const QString programDefault = VendorDataManager::defaultDatabasePath();
    // The default path is plugins/wr2312.dat beside the running program.
    QCOMPARE(programDefault, QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/wr2312.dat"));
    // Skipped rather than failed, since a default manager would open a real database there.
    if (QFile::exists(programDefault))
        QSKIP("a vendor-text database lies beside the test program");
    {
        VendorDataManager manager;
        QVERIFY(!manager.isDatabaseOpen());
    }
    QVERIFY(!QFile::exists(programDefault));
}

void TstVendorDataManager::databaseIsReadOnly()
{
    QFile file(m_dbPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();

    {
        VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
        QVERIFY(manager.isDatabaseOpen());
        // false fetches the manager's connection by name without opening it again.
        QSqlQuery query(QSqlDatabase::database(manager.connectionName(), false));
        // Both a row deletion and a schema change must fail on the manager's connection.
        QVERIFY(!query.exec(QStringLiteral("DELETE FROM tbl_vendordata_sma")));
        QVERIFY(!query.exec(QStringLiteral("CREATE TABLE written (a)")));
    }

    QVERIFY(file.open(QIODevice::ReadOnly));
    // After the manager is gone, the file's bytes equal those read before.
    QCOMPARE(file.readAll(), content);
}

void TstVendorDataManager::managersKeepTheirOwnConnections()
{
    // Taken first so the end can show that each manager's connection is removed.
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    const auto smaText = [](VendorDataManager &manager) {
        return manager.getText(VendorDataManager::ErrorText, QStringLiteral("WR11-032"), QStringLiteral("12"));
    };
    auto first = std::make_unique<VendorDataManager>(m_dbPath, VendorTextFixture::registry());
    {
        VendorDataManager second(m_dbPath, VendorTextFixture::registry());
        // Two managers on one file get different connection names.
        QVERIFY(first->connectionName() != second.connectionName());
        QCOMPARE(smaText(*first), QStringLiteral("locTxt_E1 [12]"));
        QCOMPARE(smaText(second), QStringLiteral("locTxt_E1 [12]"));
    }
    // The second one's end leaves the first one's connection open.
    QVERIFY(first->isDatabaseOpen());
    QCOMPARE(smaText(*first), QStringLiteral("locTxt_E1 [12]"));

    auto third = std::make_unique<VendorDataManager>(m_dbPath, VendorTextFixture::registry());
    // Ending the first manager after the third has opened must leave the third answering.
    first.reset();
    QCOMPARE(smaText(*third), QStringLiteral("locTxt_E1 [12]"));
    third.reset();

    // With all managers gone, no connection they added remains.
    QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
}

void TstVendorDataManager::tablesAreMadeWhenFirstAsked()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/tst/tst_vendortexts_de.qm")));
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    {
        VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
        // Nothing is opened for a manager that is never asked, nor by a
        // language change before the first question.
        manager.retranslate();
        // Neither construction nor retranslate() added a connection.
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);

        // Tables made after a language change are made in that language.
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The first question makes the table, reading its texts in the language installed now.
        QCOMPARE(manager.getText(VendorDataManager::ErrorText, QStringLiteral("KACO"), QStringLiteral("10")),
                 QStringLiteral("Temperatur zu hoch"));
        QCOMPARE(manager.getText(VendorDataManager::StateText, QStringLiteral("WR11-032"), QStringLiteral("12")),
                 QStringLiteral("Einspeisen [12]"));
        // Exactly one connection was opened by these questions.
        QCOMPARE(QSqlDatabase::connectionNames().size(), connectionsBefore.size() + 1);
        // Removed inside the block so the translator is gone before the manager ends.
        QVERIFY(QCoreApplication::removeTranslator(&german));
    }
    // Destroying the manager removes its connection.
    QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
}

QTEST_GUILESS_MAIN(TstVendorDataManager)
#include "tst_vendordatamanager.moc"
