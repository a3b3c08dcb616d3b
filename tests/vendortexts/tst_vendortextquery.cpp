/*
 * Checks that the SMA and Danfoss VendorData subclasses' errorText and stateText turn a code and a
 * vendor key into a text by way of a row in an SQLite file, and answer an empty string whenever no
 * row, key or table fits. initTestCase writes the file through VendorTextFixture and opens it
 * under the connection "tst-query", which lookup then uses for every data row. cleanupTestCase
 * closes and drops that connection. The other two tests work on their own databases: none or an
 * invalid one, and a file written without the Danfoss table.
 */
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include "vendortextfixture.h"

// The SMA and Danfoss lookups: from a code through a database row to a text.
class TstVendorTextQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lookup_data();
    void lookup();
    void closedDatabaseAnswersEmpty();
    void missingTableAnswersEmpty();

private:
    // The temporary directory holds both database files and goes away with the test object, after
    // cleanupTestCase has closed the connection.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void TstVendorTextQuery::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("wr2312.dat"));
    QVERIFY(VendorTextFixture::writeDatabase(path));
    // A named connection keeps this handle apart from the one VendorTextFixture::writeDatabase
    // opens and removes while writing the file.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst-query"));
    m_db.setDatabaseName(path);
    QVERIFY(m_db.open());
}

void TstVendorTextQuery::cleanupTestCase()
{
    m_db.close();
    // The handle is reset before removeDatabase because Qt warns, and treats the connection as
    // still in use, while any QSqlDatabase copy of it exists.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tst-query"));
}

void TstVendorTextQuery::lookup_data()
{
    QTest::addColumn<bool>("danfoss");
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("vendorKey");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // Expected texts end with the code as it was asked, in brackets, so "007" gives "locTxt_E2
    // [007]". The row holds "007", yet "7" finds the same row, and "13" finds the integer 13, so
    // codes match by number. A blank, sign, point or non-digit makes a code match nothing.
    const QString sma = QStringLiteral("WR11-032");
    QTest::newRow("error row") << false << false << sma << "12" << "locTxt_E1 [12]";
    QTest::newRow("state row of the same nr") << false << true << sma << "12" << "locTxt_S1 [12]";
    QTest::newRow("nr stored as integer") << false << false << sma << "13" << "locTxt_E3 [13]";
    QTest::newRow("nr stored as 007") << false << false << sma << "7" << "locTxt_E2 [7]";
    QTest::newRow("code with leading zeros") << false << false << sma << "007" << "locTxt_E2 [007]";
    QTest::newRow("no row") << false << false << sma << "99" << "";
    QTest::newRow("state asked, only an error row") << false << true << sma << "7" << "";
    // Rows 20 and 21 name a text of the other kind, and row 30 names a uuid absent from the
    // fixture's maps. Each must answer empty, so the text comes from the map of the asked kind,
    // keyed by the row's uuid.
    QTest::newRow("E row naming a state key") << false << false << sma << "20" << "";
    QTest::newRow("S row naming an error key") << false << true << sma << "21" << "";
    QTest::newRow("uuid missing from the map") << false << false << sma << "30" << "";
    QTest::newRow("code 0") << false << false << sma << "0" << "locTxt_E3 [0]";
    QTest::newRow("non-numeric nr is not 0") << false << true << sma << "0" << "";
    QTest::newRow("non-numeric code is not 0") << false << false << sma << "abc" << "";
    QTest::newRow("empty code") << false << false << sma << "" << "";
    QTest::newRow("code with a blank") << false << false << sma << " 12" << "";
    QTest::newRow("code with a sign") << false << false << sma << "+12" << "";
    QTest::newRow("code with a point") << false << false << sma << "12.0" << "";
    QTest::newRow("largest 32-bit code") << false << false << sma << "4294967295" << "locTxt_E1 [4294967295]";
    QTest::newRow("code beyond 64 bits") << false << false << sma << "99999999999999999999" << "";
    QTest::newRow("rows go by device type") << false << false << "WR11-033" << "12" << "locTxt_E2 [12]";
    QTest::newRow("another device type's row") << false << false << "WR11-033" << "7" << "";
    // WR12-60 and WR12-060 each find only their own row, so vendor keys compare as text, unlike
    // codes.
    QTest::newRow("WR12-60") << false << false << "WR12-60" << "12" << "locTxt_E2 [12]";
    QTest::newRow("WR12-060") << false << false << "WR12-060" << "12" << "locTxt_E3 [12]";
    // The quote in "WR'Q" must reach the query as a plain value. The key on the next line must
    // find no row rather than widen the condition.
    QTest::newRow("quote in the maker key") << false << false << "WR'Q" << "12" << "locTxt_E3 [12]";
    QTest::newRow("key that would alter the query") << false << false << "x' OR '1'='1" << "12" << "";
    QTest::newRow("TLX") << true << false << "TLX" << "5" << "DANFOSS_INV_ERROR_5 [5]";
    QTest::newRow("ULX, same code") << true << false << "ULX" << "5" << "DANFOSS_INV_ERROR_6 [5]";
    QTest::newRow("TLX state") << true << true << "TLX" << "1" << "DANFOSS_INV_STATUS_1 [1]";
    QTest::newRow("TLX state, only an error row") << true << true << "TLX" << "5" << "";
    // An SMA key finds nothing here because each subclass reads only its own table.
    QTest::newRow("SMA key in the Danfoss table") << true << false << sma << "12" << "";
}

void TstVendorTextQuery::lookup()
{
    QFETCH(bool, danfoss);
    QFETCH(bool, state);
    QFETCH(QString, vendorKey);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    TestSma smaTable;
    TestDanfoss danfossTable;
    // The cast gives both operands of the conditional the type VendorData&; without it TestDanfoss
    // and TestSma share no common type.
    VendorData &table = danfoss ? static_cast<VendorData &>(danfossTable) : smaTable;
    // Both tables are built fresh for each data row. Each reads from the m_db connection opened in
    // initTestCase.
    const QString text = state ? table.stateText(code, vendorKey, &m_db) : table.errorText(code, vendorKey, &m_db);
    QCOMPARE(text, expected);
}

void TstVendorTextQuery::closedDatabaseAnswersEmpty()
{
    TestSma sma;
    TestDanfoss danfoss;
    QSqlDatabase invalid;
    // Runs the same three lookups with a null pointer and with a default-constructed QSqlDatabase,
    // which is invalid and not open; each must answer an empty string.
    for (QSqlDatabase *db : {static_cast<QSqlDatabase *>(nullptr), &invalid}) {
        QCOMPARE(sma.errorText(QStringLiteral("12"), QStringLiteral("WR11-032"), db), QString());
        QCOMPARE(sma.stateText(QStringLiteral("12"), QStringLiteral("WR11-032"), db), QString());
        QCOMPARE(danfoss.errorText(QStringLiteral("5"), QStringLiteral("TLX"), db), QString());
    }
}

void TstVendorTextQuery::missingTableAnswersEmpty()
{
    // This second file has only tbl_vendordata_sma, so a Danfoss lookup must answer empty while an
    // SMA lookup on the same connection still finds its text.
    const QString path = m_dir.filePath(QStringLiteral("smaonly.dat"));
    QVERIFY(VendorTextFixture::writeDatabase(path, false));
    {
        // The block ends db's lifetime before removeDatabase, so no handle to "tst-smaonly" is
        // left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst-smaonly"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        TestDanfoss danfoss;
        TestSma sma;
        QCOMPARE(danfoss.errorText(QStringLiteral("5"), QStringLiteral("TLX"), &db), QString());
        QCOMPARE(sma.errorText(QStringLiteral("12"), QStringLiteral("WR11-032"), &db), QStringLiteral("locTxt_E1 [12]"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst-smaonly"));
}

QTEST_GUILESS_MAIN(TstVendorTextQuery)
#include "tst_vendortextquery.moc"
