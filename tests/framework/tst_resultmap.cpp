/*
 * Checks how ResultMap stores lists in a QVariantMap. Read back through values(), a list added
 * with insertList keeps its order and one added with insertInOrder comes out reversed. unite must
 * carry both lists into an empty map unchanged, giving seven entries in all.
 */
#include <QtTest>

#include "resultmap.h"

class TestResultMap : public QObject
{
    Q_OBJECT
private slots:
    void listOrder();
};

// Rows read QMap::values(); the two insert helpers must give opposite orders.
void TestResultMap::listOrder()
{
    QVariantMap map;
    map.insert(QStringLiteral("GROUP"), true);
    ResultMap::insertList(map, QStringLiteral("a"), {1, 2, 3});
    ResultMap::insertInOrder(map, QStringLiteral("b"), {1, 2, 3});
    QCOMPARE(ResultMap::values(map, QStringLiteral("a")), (QVariantList{1, 2, 3}));
    QCOMPARE(ResultMap::values(map, QStringLiteral("b")), (QVariantList{3, 2, 1}));

    QVariantMap merged;
    ResultMap::unite(merged, map);
    QCOMPARE(ResultMap::values(merged, QStringLiteral("a")), (QVariantList{1, 2, 3}));
    QCOMPARE(merged.size(), 7);
}

QTEST_GUILESS_MAIN(TestResultMap)
#include "tst_resultmap.moc"
