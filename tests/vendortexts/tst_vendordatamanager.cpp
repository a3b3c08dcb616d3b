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

private:
    QString missingPath() const { return m_dir.filePath(QStringLiteral("absent.dat")); }

    QTemporaryDir m_dir;
    QString m_dbPath;
};

void TstVendorDataManager::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_dbPath = m_dir.filePath(QStringLiteral("wr2312.dat"));
    QVERIFY(VendorTextFixture::writeDatabase(m_dbPath));
}

void TstVendorDataManager::registersEveryMakerKey()
{
    VendorDataManager manager(missingPath());
    const QStringList keys = manager.vendorKeys();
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
    const QVector<VendorKeyRegistry::Entry> entries = VendorKeyRegistry::entries();
    QCOMPARE(entries.size(), 483);
    QStringList keys;
    for (const VendorKeyRegistry::Entry &entry : entries)
        keys.append(entry.key);

    const QStringList head = {"KACO", "Schueco", "REFUSol", "Siemens", "SatconLC",
                              "Fronius", "SunPower", "SolarMax", "Wuerth", "PowerOne"};
    const QStringList tail = {"TLX", "ULX", "ABB-MB", "ConextMB", "GefranMB",
                              "IngeteamMB", "JemaMB", "SungrowMB", "ChintMB"};
    QCOMPARE(keys.mid(0, 10), head);
    QCOMPARE(keys.mid(474), tail);

    // The SMA device types in between: ascending ASCII order, no doubles,
    // "WR" and six of [0-9A-Z-] (only "WR12-60" has five), 43 four-character
    // groups.
    const QStringList sma = keys.mid(10, 464);
    QCOMPARE(sma, VendorKeyRegistry::smaDeviceTypeKeys());
    const QRegularExpression form(QStringLiteral("^WR[0-9A-Z-]{6}$"));
    QSet<QString> groups;
    for (int i = 0; i < sma.size(); ++i) {
        if (i > 0)
            QVERIFY2(sma.at(i - 1).toLatin1() < sma.at(i).toLatin1(), qPrintable(sma.at(i)));
        QVERIFY2(form.match(sma.at(i)).hasMatch() || sma.at(i) == QLatin1String("WR12-60"), qPrintable(sma.at(i)));
        groups.insert(sma.at(i).left(4));
    }
    QCOMPARE(groups.size(), 43);

    // Each entry makes a table of its own class, also where rows share one.
    std::unique_ptr<VendorData> first(entries.at(0).create());
    std::unique_ptr<VendorData> second(entries.at(1).create());
    QVERIFY(first != second);
    QCOMPARE(first->metaObject()->className(), "VendorDataKaco");
    std::unique_ptr<VendorData> last(entries.last().create());
    QCOMPARE(last->metaObject()->className(), "VendorDataMbChint");
}

void TstVendorDataManager::destroysEveryTableOnce()
{
    QHash<QObject *, int> destroyed;
    auto manager = std::make_unique<VendorDataManager>(missingPath());
    const QStringList keys = manager->vendorKeys();
    QSet<VendorData *> tables;
    for (const QString &key : keys) {
        VendorData *table = manager->vendorData(key);
        tables.insert(table);
        connect(table, &QObject::destroyed, this, [&destroyed](QObject *object) { ++destroyed[object]; });
    }
    QCOMPARE(tables.size(), 483); // no two keys share a table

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
    QTest::newRow("plain maker text, no code") << error << "KACO" << "10" << "locTstError10";
    QTest::newRow("plain maker state") << state << "KACO" << "0" << "locTstState0";
    QTest::newRow("code only in the state map") << error << "KACO" << "0" << "[0]:locUnknownError";
    QTest::newRow("code the maker lacks") << state << "KACO" << "9" << "[9]:locUnknownState";
    QTest::newRow("code with a leading zero") << error << "KACO" << "010" << "[010]:locUnknownError";
    QTest::newRow("SMA key through the database") << error << "WR11-032" << "12" << "locTxt_E1 [12]";
    QTest::newRow("SMA state through the database") << state << "WR11-032" << "12" << "locTxt_S1 [12]";
    QTest::newRow("SMA code without a row") << error << "WR11-032" << "99" << "[99]:locUnknownError";
    QTest::newRow("SMA non-numeric code") << error << "WR11-032" << "abc" << "[abc]:locUnknownError";
    QTest::newRow("SMA largest code") << error << "WR11-032" << "4294967295" << "locTxt_E1 [4294967295]";
    QTest::newRow("WR12-60") << error << "WR12-60" << "12" << "locTxt_E2 [12]";
    QTest::newRow("WR12-060 is not registered here") << error << "WR12-060" << "12" << "[12]:locUnknownError";
    QTest::newRow("TLX") << error << "TLX" << "5" << "DANFOSS_INV_ERROR_5 [5]";
    QTest::newRow("ULX, same code") << error << "ULX" << "5" << "DANFOSS_INV_ERROR_6 [5]";
    QTest::newRow("unregistered key, error") << error << "Nobody" << "7" << "[7]:locUnknownError";
    QTest::newRow("unregistered key, state") << state << "Nobody" << "7" << "[7]:locUnknownState";
    QTest::newRow("key in another case") << error << "kaco" << "10" << "[10]:locUnknownError";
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

    VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
    QVERIFY(manager.isDatabaseOpen());
    QCOMPARE(manager.getText(kind, vendorKey, code), expected);
}

void TstVendorDataManager::retranslateFollowsTheLanguage()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/tst/tst_vendortexts_de.qm")));
    VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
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
    manager.retranslate();
    const QStringList after = {"Temperatur zu hoch", "Unbekannter Status [12]", "Einspeisen [12]",
                               "U-SNUBBER [5]"};
    QCOMPARE(texts(), after);
    manager.retranslate();
    QCOMPARE(texts(), after);

    QCoreApplication::removeTranslator(&german);
    manager.retranslate();
    QCOMPARE(texts(), before);
}

void TstVendorDataManager::tablesOfOneClassShareTheirTexts()
{
    VendorDataManager manager(m_dbPath, VendorTextFixture::registry());
    const auto errors = [&manager](const char *key) {
        return manager.vendorData(QString::fromLatin1(key))->errorTextMap();
    };
    QVERIFY(!errors("WR11-032").isEmpty());
    QVERIFY(errors("WR11-032").isSharedWith(errors("WR11-033")));
    QVERIFY(errors("WR11-032").isSharedWith(errors("WR12-60")));
    QVERIFY(errors("TLX").isSharedWith(errors("ULX")));

    manager.retranslate();
    QVERIFY(errors("WR11-032").isSharedWith(errors("WR12-60")));

    // A table built on its own still gets the same texts.
    TestSma single;
    QVERIFY(!single.errorTextMap().isSharedWith(errors("WR11-032")));
    QCOMPARE(single.errorTextMap(), errors("WR11-032"));
}

void TstVendorDataManager::missingDatabaseIsNotCreated()
{
    {
        VendorDataManager manager(missingPath(), VendorTextFixture::registry());
        QVERIFY(!manager.isDatabaseOpen());
        QCOMPARE(manager.getText(VendorDataManager::ErrorText, QStringLiteral("WR11-032"), QStringLiteral("12")),
                 QStringLiteral("[12]:locUnknownError"));
        QCOMPARE(manager.getText(VendorDataManager::StateText, QStringLiteral("TLX"), QStringLiteral("1")),
                 QStringLiteral("[1]:locUnknownState"));
        QCOMPARE(manager.getText(VendorDataManager::ErrorText, QStringLiteral("KACO"), QStringLiteral("10")),
                 QStringLiteral("locTstError10"));
    }
    QVERIFY(!QFile::exists(missingPath()));

    const QString programDefault = VendorDataManager::defaultDatabasePath();
    QCOMPARE(programDefault, QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/wr2312.dat"));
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
        QSqlQuery query(QSqlDatabase::database(manager.connectionName(), false));
        QVERIFY(!query.exec(QStringLiteral("DELETE FROM tbl_vendordata_sma")));
        QVERIFY(!query.exec(QStringLiteral("CREATE TABLE written (a)")));
    }

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TstVendorDataManager::managersKeepTheirOwnConnections()
{
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    const auto smaText = [](VendorDataManager &manager) {
        return manager.getText(VendorDataManager::ErrorText, QStringLiteral("WR11-032"), QStringLiteral("12"));
    };
    auto first = std::make_unique<VendorDataManager>(m_dbPath, VendorTextFixture::registry());
    {
        VendorDataManager second(m_dbPath, VendorTextFixture::registry());
        QVERIFY(first->connectionName() != second.connectionName());
        QCOMPARE(smaText(*first), QStringLiteral("locTxt_E1 [12]"));
        QCOMPARE(smaText(second), QStringLiteral("locTxt_E1 [12]"));
    }
    // The second one's end leaves the first one's connection open.
    QVERIFY(first->isDatabaseOpen());
    QCOMPARE(smaText(*first), QStringLiteral("locTxt_E1 [12]"));

    auto third = std::make_unique<VendorDataManager>(m_dbPath, VendorTextFixture::registry());
    first.reset();
    QCOMPARE(smaText(*third), QStringLiteral("locTxt_E1 [12]"));
    third.reset();

    QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
}

QTEST_GUILESS_MAIN(TstVendorDataManager)
#include "tst_vendordatamanager.moc"
