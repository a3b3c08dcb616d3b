/*
 * Tests VersionList::parse on raw reply bytes. Each row gives a body and the expected entries,
 * flattened to name|version|link strings for comparison. The rows pin down these rules: the list
 * is the root's first child element, and each package must have exactly the element children name,
 * version and link, in that order and with that case. Texts are kept unstripped with entities
 * decoded, and malformed, oversized or entity-expanding input gives no entries at all.
 */
#include <QtTest>

#include "versionlist.h"

class TestVersionList : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

// One entry per line "name|version|link".
static QStringList flatten(const QList<VersionList::Entry> &entries)
{
    QStringList lines;
    for (const VersionList::Entry &e : entries)
        lines << e.name + '|' + e.version + '|' + e.link;
    return lines;
}

void TestVersionList::parse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("one entry")
        << QByteArray("<r><list><e><name>pravik</name><version>1.2</version><link>http://x/y</link></e></list></r>")
        << QStringList{"pravik|1.2|http://x/y"};
    QTest::newRow("any tags, indented, two entries")
        << QByteArray("<?xml version=\"1.0\"?>\n<doc>\n <packages>\n"
                      "  <p><name>a</name><version>1</version><link>l1</link></p>\n"
                      "  <p><name>b</name><version>2</version><link>l2</link></p>\n"
                      " </packages>\n</doc>\n")
        << QStringList{"a|1|l1", "b|2|l2"};
    // Whitespace inside texts is kept and an empty link is allowed, so " a " stays " a ".
    QTest::newRow("texts kept as they are")
        << QByteArray("<r><l><e><name> a </name><version>1.0 </version><link></link></e></l></r>")
        << QStringList{" a |1.0 |"};
    // The first child <l/> is empty, so the entry in the second <l> is ignored.
    QTest::newRow("only the first child is the list")
        << QByteArray("<r><l/><l><e><name>a</name><version>1</version><link>x</link></e></l></r>")
        << QStringList{};
    // A malformed package is skipped, and the valid one after it is still returned.
    QTest::newRow("wrong order skipped, next kept")
        << QByteArray("<r><l><e><version>1</version><name>a</name><link>x</link></e>"
                      "<e><name>b</name><version>2</version><link>y</link></e></l></r>")
        << QStringList{"b|2|y"};
    QTest::newRow("fourth child")
        << QByteArray("<r><l><e><name>a</name><version>1</version><link>x</link><extra/></e></l></r>")
        << QStringList{};
    // Character data where name should be makes the whole entry invalid.
    QTest::newRow("text child in place of an element")
        << QByteArray("<r><l><e>a<version>1</version><link>x</link></e></l></r>")
        << QStringList{};
    QTest::newRow("tags compared with case")
        << QByteArray("<r><l><e><Name>a</Name><version>1</version><link>x</link></e></l></r>")
        << QStringList{};
    // Comments among the list's children are skipped instead of rejecting the list.
    QTest::newRow("comment in the list is no entry")
        << QByteArray("<r><l><!-- c --><e><name>a</name><version>1</version><link>x</link></e></l></r>")
        << QStringList{"a|1|x"};
    QTest::newRow("entity text decoded")
        << QByteArray("<r><l><e><name>a</name><version>1</version><link>x?a=1&amp;b=&lt;2&gt;</link></e></l></r>")
        << QStringList{"a|1|x?a=1&b=<2>"};
    QTest::newRow("no list") << QByteArray("<r/>") << QStringList{};
    QTest::newRow("empty body") << QByteArray() << QStringList{};
    QTest::newRow("not xml") << QByteArray("HTTP garbage {\"json\": true}") << QStringList{};
    // The missing root end tag discards even the complete entry before it, since a document-level
    // error yields no entries.
    QTest::newRow("unclosed")
        << QByteArray("<r><l><e><name>a</name><version>1</version><link>x</link></e></l>")
        << QStringList{};
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<r>", 6) << QStringList{};
    // Each entity repeats the previous one ten times, so &g; would expand the 10-character a to
    // 10^7 characters; parse must return nothing.
    QTest::newRow("entity bomb")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                      "<r><l><e><name>a</name><version>1</version><link>&g;</link></e></l></r>")
        << QStringList{};

    // The link alone is maxReplyBytes long, so the markup around it pushes the body over the cap.
    QByteArray big("<r><l><e><name>a</name><version>1</version><link>");
    big += QByteArray(VersionList::maxReplyBytes, 'x');
    big += "</link></e></l></r>";
    QTest::newRow("over the size cap") << big << QStringList{};
}

void TestVersionList::parse()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, entries);
    QCOMPARE(flatten(VersionList::parse(body)), entries);
}

QTEST_GUILESS_MAIN(TestVersionList)
#include "tst_versionlist.moc"
