/*
 * Checks that IIterator's next and prev walk a doubly linked chain and return the expected item,
 * or null, for each row of the data table. A row sets a direction, a mode and a mask. walk builds
 * a fresh six-item chain for each row and links every item to its neighbours. It then makes one
 * call from the chosen item and compares the index of the item found.
 */
#include <QtTest>

#include "iiterator.h"

namespace {

struct Item : IIterator<Item>
{
    // Set only by the test, so a found item can be reported by its position in the chain.
    int index = 0;
};

} // namespace

class TestIIterator : public QObject
{
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
};

// Chain of six items; the bits are chosen so that adjacent, distant, partial
// and superset matches can be told apart.
static const uchar chainStates[] = {0x01, 0x02, 0x0A, 0x04, 0x05, 0x08};

void TestIIterator::walk_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    // A null result is mapped to -1 in walk before comparing, so -1 here means the walk must find
    // nothing.
    QTest::addColumn<int>("expected"); // index, -1 for null

    QTest::newRow("last: next mode 0, no mask") << 5 << true << 0 << 0x00 << -1;
    QTest::newRow("last: next mode 1, mask held by none after") << 5 << true << 1 << 0x08 << -1;
    QTest::newRow("first: prev, no mask") << 0 << false << 0 << 0x00 << -1;
    QTest::newRow("first: prev, mask") << 0 << false << 0 << 0x01 << -1;

    QTest::newRow("mode 0: adjacent with more bits matches") << 1 << true << 0 << 0x08 << 2;
    QTest::newRow("mode 0: adjacent lacks, later holds") << 0 << true << 0 << 0x08 << -1;
    QTest::newRow("mode 1: skips rows without the bit") << 0 << true << 1 << 0x08 << 2;
    QTest::newRow("mode 1: chain ends first") << 3 << true << 1 << 0x02 << -1;
    QTest::newRow("other mode: adjacent holds") << 1 << true << 2 << 0x08 << 2;
    QTest::newRow("other mode: adjacent lacks") << 0 << true << 2 << 0x08 << -1;

    QTest::newRow("next mask 0 mode 0: adjacent whatever state") << 2 << true << 0 << 0x00 << 3;
    QTest::newRow("next mask 0 mode 1: adjacent whatever state") << 2 << true << 1 << 0x00 << 3;
    QTest::newRow("prev mask 0: adjacent whatever state") << 3 << false << 0 << 0x00 << 2;

    QTest::newRow("multi-bit: next needs all bits") << 0 << true << 1 << 0x05 << 4;
    QTest::newRow("multi-bit: prev needs all bits") << 5 << false << 0 << 0x05 << 4;
    QTest::newRow("multi-bit: either bit is not enough") << 3 << false << 0 << 0x05 << -1;
    QTest::newRow("prev: nearest holder") << 5 << false << 0 << 0x02 << 2;
}

void TestIIterator::walk()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(int, expected);

    // A new chain for each row keeps each call independent of earlier rows. The first item's
    // prevItem and the last item's nextItem are never assigned here.
    Item items[6];
    for (int i = 0; i < 6; ++i) {
        items[i].index = i;
        items[i].state = chainStates[i];
        if (i > 0) {
            // Both links are set for each pair, so the chain can be walked from any item in either
            // direction.
            items[i - 1].nextItem = &items[i];
            items[i].prevItem = &items[i - 1];
        }
    }

    // Only next takes a mode. Rows with forward false pass their mode column to nothing.
    Item *found = forward ? items[from].next(mode, uchar(mask)) : items[from].prev(uchar(mask));
    QCOMPARE(found ? found->index : -1, expected);
}

QTEST_GUILESS_MAIN(TestIIterator)
#include "tst_iiterator.moc"
