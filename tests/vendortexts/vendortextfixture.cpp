/*
 * Supplies the test subclasses, the SQLite file and the vendor key registry that the vendor text
 * tests run against. Each subclass constructor calls its own initTexts. For TestSma and
 * TestDanfoss this first lets the base class fill its texts, then replaces errorTexts and
 * stateTexts with maps from small static VendorTextTable objects; TestMaker only sets the maps.
 * writeDatabase fills tbl_vendordata_sma and, on request, tbl_vendordata_danfoss with rows built
 * to hit the matching rules the query tests check. registry maps vendor keys to factories for
 * these subclasses.
 */
#include "vendortextfixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "vendortexttable.h"

namespace {

const VendorTextTable &smaErrors()
{
    // Entries with one string use it as code key and text key alike, so this map is keyed by the
    // uuid values the database rows hold.
    static const VendorTextTable table("VendorDataSma", {
        {"locTxt_E1"}, {"locTxt_E2"}, {"locTxt_E3"},
    });
    return table;
}

const VendorTextTable &smaStates()
{
    static const VendorTextTable table("VendorDataSma", {
        {"locTxt_S1"},
    });
    return table;
}

const VendorTextTable &danfossErrors()
{
    static const VendorTextTable table("VendorDataDanfoss", {
        {"DANFOSS_INV_ERROR_5"}, {"DANFOSS_INV_ERROR_6"},
    });
    return table;
}

const VendorTextTable &danfossStates()
{
    static const VendorTextTable table("VendorDataDanfoss", {
        {"DANFOSS_INV_STATUS_1"},
    });
    return table;
}

const VendorTextTable &makerErrors()
{
    static const VendorTextTable table("TstMaker", {
        {"10", "locTstError10"},
    });
    return table;
}

// TestMaker's maps use numeric code keys instead, with code 10 present in both the error and the
// state map.
const VendorTextTable &makerStates()
{
    static const VendorTextTable table("TstMaker", {
        {"0", "locTstState0"}, {"10", "locTstError10"},
    });
    return table;
}

// One function pointer type fits every registry entry because each factory returns its newly
// allocated T as VendorData*.
template<class T>
VendorData *create()
{
    return new T;
}

} // namespace

TestSma::TestSma()
{
    // A virtual call made during construction would not reach further-derived overrides; the
    // qualified name states which initTexts runs.
    TestSma::initTexts();
}

void TestSma::initTexts()
{
    // The base version runs first, so its maps are replaced by the fixture maps rather than merged
    // with them.
    VendorDataSma::initTexts();
    errorTexts = smaErrors().texts();
    stateTexts = smaStates().texts();
}

TestDanfoss::TestDanfoss()
{
    TestDanfoss::initTexts();
}

void TestDanfoss::initTexts()
{
    VendorDataDanfoss::initTexts();
    errorTexts = danfossErrors().texts();
    stateTexts = danfossStates().texts();
}

TestMaker::TestMaker()
{
    TestMaker::initTexts();
}

void TestMaker::initTexts()
{
    // No base initTexts is called here, so the maker's maps hold only the entries listed above.
    errorTexts = makerErrors().texts();
    stateTexts = makerStates().texts();
}

bool VendorTextFixture::writeDatabase(const QString &path, bool withDanfossTable)
{
    // Each row gives uuid, nr, vendor key and typ in bind order. nr is given as text or as an
    // integer, so the file holds both forms, as in "007" against 13.
    const QVector<Row> smaRows = {
        {"locTxt_E1", QStringLiteral("12"), "WR11-032", "E"},
        {"locTxt_S1", QStringLiteral("12"), "WR11-032", "S"},
        {"locTxt_E3", 13, "WR11-032", "E"},
        {"locTxt_E2", QStringLiteral("007"), "WR11-032", "E"},
        {"locTxt_S1", QStringLiteral("20"), "WR11-032", "E"}, // names a state key
        {"locTxt_E1", QStringLiteral("21"), "WR11-032", "S"}, // names an error key
        {"locTxt_GONE", QStringLiteral("30"), "WR11-032", "E"},
        {"locTxt_E3", QStringLiteral("0"), "WR11-032", "E"},
        {"locTxt_S1", QStringLiteral("abc"), "WR11-032", "S"},
        {"locTxt_E1", QStringLiteral("4294967295"), "WR11-032", "E"},
        {"locTxt_E2", QStringLiteral("12"), "WR11-033", "E"},
        {"locTxt_E3", QStringLiteral("12"), "WR'Q", "E"},
        {"locTxt_E2", QStringLiteral("12"), "WR12-60", "E"},
        {"locTxt_E3", QStringLiteral("12"), "WR12-060", "E"},
    };
    const QVector<Row> danfossRows = {
        {"DANFOSS_INV_ERROR_5", 5, "TLX", "E"},
        {"DANFOSS_INV_ERROR_6", 5, "ULX", "E"},
        {"DANFOSS_INV_STATUS_1", 1, "TLX", "S"},
    };
    // Passing nullptr skips the Danfoss table entirely, which missingTableAnswersEmpty relies on.
    return writeDatabase(path, smaRows, withDanfossTable ? &danfossRows : nullptr);
}

bool VendorTextFixture::writeDatabase(const QString &path, const QVector<Row> &smaRows,
                                      const QVector<Row> *danfossRows)
{
    // A connection of its own, removed before returning, leaves the caller free to open the file
    // under another name.
    const QString connection = QStringLiteral("vendortextfixture");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        // ok is shared across both fills. Once a step fails, the && skips every later prepare and
        // exec, and the function reports false.
        auto fill = [&](const QString &table, const QVector<Row> &rows) {
            QSqlQuery query(db);
            // nr has no declared type, so SQLite stores each value with its own type: the integer
            // 13 as an integer and "007" as text.
            ok = ok && query.exec(QStringLiteral("CREATE TABLE %1 (uuid TEXT, nr, name TEXT, typ TEXT)").arg(table));
            ok = ok && query.prepare(QStringLiteral("INSERT INTO %1 (uuid, nr, name, typ) VALUES (?, ?, ?, ?)").arg(table));
            for (const Row &row : rows) {
                query.addBindValue(row.uuid);
                query.addBindValue(row.nr);
                query.addBindValue(row.name);
                query.addBindValue(row.typ);
                ok = ok && query.exec();
            }
        };
        fill(QStringLiteral("tbl_vendordata_sma"), smaRows);
        if (danfossRows)
            fill(QStringLiteral("tbl_vendordata_danfoss"), *danfossRows);
        db.close();
    }
    // Runs after the block so that db has already been destroyed and no handle to the connection
    // remains.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Three SMA device keys share the TestSma factory and two Danfoss keys share the TestDanfoss one,
// while KACO yields a TestMaker.
QVector<VendorKeyRegistry::Entry> VendorTextFixture::registry()
{
    return {
        {QStringLiteral("KACO"), &create<TestMaker>},
        {QStringLiteral("WR11-032"), &create<TestSma>},
        {QStringLiteral("WR11-033"), &create<TestSma>},
        {QStringLiteral("WR12-60"), &create<TestSma>},
        {QStringLiteral("TLX"), &create<TestDanfoss>},
        {QStringLiteral("ULX"), &create<TestDanfoss>},
    };
}
