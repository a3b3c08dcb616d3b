/*
 * Checks that a VendorTextTable turns its entries into a map from code key to text translated
 * through the installed translators. It also checks that calls to texts() within one BuildScope,
 * nested scopes included, return one shared map. initTestCase loads the German catalogue once.
 * Each test installs it only around the calls that need it and removes it afterwards, so every
 * test starts untranslated.
 */
#include <QTranslator>
#include <QtTest>

#include "vendortexttable.h"

// Translating a maker table's entries, and sharing the result between the
// instances of one pass.
class TstVendorTextTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translatesEntriesUnderTheirCodeKeys();
    void sharesTextsWithinAScope();
    void nextScopeFollowsTheLanguage();

private:
    QTranslator m_german;
};

namespace {

const VendorTextTable &table()
{
    // Static, so every test reads the same table; texts() still rebuilds its map outside a scope,
    // as the translated results show.
    static const VendorTextTable entries("TstTable", {
        {"1", "locTstOne"},
        {"2", "locTstTwo"},
        {"1", "locTstTwo"}, // a repeated code key keeps the last text
        {"locTstOne"},      // no text key: the code key is translated
        {"3", "locTstThree"},
    });
    return entries;
}

} // namespace

void TstVendorTextTable::initTestCase()
{
    QVERIFY(m_german.load(QStringLiteral(":/tst/tst_vendortexts_de.qm")));
}

void TstVendorTextTable::translatesEntriesUnderTheirCodeKeys()
{
    const QMap<QString, QString> untranslated = {
        {QStringLiteral("1"), QStringLiteral("locTstTwo")},
        {QStringLiteral("2"), QStringLiteral("locTstTwo")},
        {QStringLiteral("locTstOne"), QStringLiteral("locTstOne")},
        {QStringLiteral("3"), QStringLiteral("locTstThree")},
    };
    // With no translator installed, each text key stands as its own text. "1" shows "locTstTwo"
    // because its second entry replaced the first.
    QCOMPARE(table().texts(), untranslated);

    QVERIFY(QCoreApplication::installTranslator(&m_german));
    const QMap<QString, QString> german = {
        {QStringLiteral("1"), QStringLiteral("zwei")},
        {QStringLiteral("2"), QStringLiteral("zwei")},
        {QStringLiteral("locTstOne"), QStringLiteral("eins")},
        {QStringLiteral("3"), QStringLiteral("locTstThree")}, // not in the catalogue
    };
    // The same table now answers in German without being rebuilt, so texts() translates at each
    // call made outside a scope.
    QCOMPARE(table().texts(), german);
    QCoreApplication::removeTranslator(&m_german);
}

void TstVendorTextTable::sharesTextsWithinAScope()
{
    QMap<QString, QString> first;
    QMap<QString, QString> second;
    {
        VendorTextTable::BuildScope scope;
        first = table().texts();
        {
            VendorTextTable::BuildScope inner;
            second = table().texts();
        }
        // The inner scope reuses the outer scope's map, so both copies and a fresh call share one
        // data block.
        QVERIFY(first.isSharedWith(second));
        QVERIFY(table().texts().isSharedWith(first));
    }
    // Once both scopes have ended, the shared map is no longer handed out and the next call builds
    // a new one.
    QVERIFY(!table().texts().isSharedWith(first));

    // A copy that is changed detaches; the others keep the shared texts.
    second.insert(QStringLiteral("9"), QStringLiteral("changed"));
    // The insert detached second, so first still holds only the four table codes.
    QVERIFY(!first.contains(QStringLiteral("9")));
}

void TstVendorTextTable::nextScopeFollowsTheLanguage()
{
    QMap<QString, QString> before;
    {
        VendorTextTable::BuildScope scope;
        before = table().texts();
    }
    QVERIFY(QCoreApplication::installTranslator(&m_german));
    QMap<QString, QString> after;
    {
        VendorTextTable::BuildScope scope;
        after = table().texts();
    }
    QCoreApplication::removeTranslator(&m_german);
    // The scope opened after installing the translator built German texts, so nothing from the
    // earlier scope carried over.
    QCOMPARE(before.value(QStringLiteral("2")), QStringLiteral("locTstTwo"));
    QCOMPARE(after.value(QStringLiteral("2")), QStringLiteral("zwei"));
}

QTEST_GUILESS_MAIN(TstVendorTextTable)
#include "tst_vendortexttable.moc"
