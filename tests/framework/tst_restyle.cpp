/*
 * Checks the helpers in restyle.h. placeUnstyled runs a callback that reparents a widget tree, and
 * the tree must end up exactly as a plain reparent would leave it. postponePolish holds back the
 * polishing of given trees until they are shown. setVisibleLazily shows or hides widgets whose
 * parent has not been shown yet. buildTree and buildHost make matching trees and hosts, each with
 * style sheets, so both an ancestor's sheet and a widget's own sheet apply. describe flattens a
 * host into lines of text, and each comparison builds two identical copies and moves only one of
 * them the plain way.
 */
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

#include "restyle.h"

// A tree moved with placeUnstyled must end up exactly as one moved the plain
// way: same sheets, same sizes, same pixels.
class TestRestyle : public QObject
{
    Q_OBJECT
private slots:
    void looksLikeAPlainMove_data();
    void looksLikeAPlainMove();
    void postponedTreeIsPolishedWhenShown();
    void lazyShowKeepsWhatShowsWithTheParent();
};

namespace {

// A row like the category pages have: a framed group with a styled label,
// optionally inside a scroll area that styles its contents.
QWidget *buildTree(bool inScrollArea, bool polishLabel)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("row"));
    auto *rowLayout = new QHBoxLayout(row);
    auto *group = new QFrame(row);
    group->setObjectName(QStringLiteral("group"));
    group->setStyleSheet(QStringLiteral("#group {background-color: white; border: 4px solid #535353; "
                                        "border-radius: 9px;}"));
    auto *groupLayout = new QHBoxLayout(group);
    auto *label = new QLabel(QStringLiteral("Label text"), group);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("QLabel {padding: 6px; border: 2px solid blue; color: #ff0000;}"));
    groupLayout->addWidget(label);
    groupLayout->addWidget(new QLabel(QStringLiteral("plain"), group));
    rowLayout->addWidget(group);
    // Polishing the label here applies its sheet before any move, so the data rows cover both
    // polished and unpolished trees.
    if (polishLabel)
        label->ensurePolished();
    // Without a scroll area, the row itself is the tree to move.
    if (!inScrollArea)
        return row;
    auto *area = new QScrollArea;
    // The sheet sits on the scroll area and styles the contents widget by name, so it reaches the
    // row as an ancestor's sheet, not the row's own.
    area->setStyleSheet(QStringLiteral("#contents {background-color: rgb(200, 220, 240);}"));
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("contents"));
    area->setWidget(contents);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->addWidget(row);
    return area;
}

QWidget *buildHost(QVBoxLayout **layout)
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("host"));
    // The host's QLabel rule reaches every label placed under it, so a moved tree's labels change
    // font size when they arrive.
    host->setStyleSheet(QStringLiteral("#host {background-color: yellow;} QLabel {font-size: 15px;}"));
    host->resize(400, 300);
    *layout = new QVBoxLayout(host);
    return host;
}

QStringList describe(QWidget *root)
{
    QStringList lines;
    // The search is recursive, so two trees built by the same steps give their lines in matching
    // order.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Class, name, own sheet, size and size hint cover what a style sheet can change, and
        // frames add their frame width.
        QString line = QStringLiteral("%1 %2 %3 %4x%5 hint %6x%7")
                           .arg(QLatin1String(w->metaObject()->className()), w->objectName(), w->styleSheet())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->sizeHint().width())
                           .arg(w->sizeHint().height());
        if (auto *frame = qobject_cast<QFrame *>(w))
            line += QStringLiteral(" frame %1").arg(frame->frameWidth());
        lines << line;
    }
    return lines;
}

} // namespace

void TestRestyle::looksLikeAPlainMove_data()
{
    QTest::addColumn<bool>("inScrollArea");
    QTest::addColumn<bool>("polishLabel");
    QTest::newRow("row") << false << false;
    QTest::newRow("row with a polished label") << false << true;
    QTest::newRow("page with a row") << true << false;
    QTest::newRow("page with a polished label") << true << true;
}

void TestRestyle::looksLikeAPlainMove()
{
    QFETCH(bool, inScrollArea);
    QFETCH(bool, polishLabel);

    QVBoxLayout *plainLayout = nullptr;
    QVBoxLayout *heldLayout = nullptr;
    QScopedPointer<QWidget> plainHost(buildHost(&plainLayout));
    QScopedPointer<QWidget> heldHost(buildHost(&heldLayout));
    QWidget *plainTree = buildTree(inScrollArea, polishLabel);
    QWidget *heldTree = buildTree(inScrollArea, polishLabel);

    plainLayout->addWidget(plainTree);
    // The held tree reaches its layout only inside placeUnstyled's callback, while the plain tree
    // goes straight in.
    placeUnstyled(heldTree, [heldLayout, heldTree] { heldLayout->addWidget(heldTree); });

    // The sheets are all back where they were.
    QCOMPARE(heldTree->findChild<QWidget *>(QStringLiteral("group"))->styleSheet(),
             plainTree->findChild<QWidget *>(QStringLiteral("group"))->styleSheet());
    QCOMPARE(heldTree->findChild<QWidget *>(QStringLiteral("label"))->styleSheet(),
             plainTree->findChild<QWidget *>(QStringLiteral("label"))->styleSheet());
    // With inScrollArea the root is the scroll area, whose own sheet must also come back
    // unchanged.
    QCOMPARE(heldTree->styleSheet(), plainTree->styleSheet());

    plainHost->show();
    heldHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(plainHost.data()));
    QVERIFY(QTest::qWaitForWindowExposed(heldHost.data()));
    // Lets pending polish and layout events run before sizes and pixels are read.
    QCoreApplication::processEvents();

    QCOMPARE(describe(heldHost.data()), describe(plainHost.data()));
    // The two grabs must match pixel for pixel, including background, borders and fonts.
    QCOMPARE(heldHost->grab().toImage(), plainHost->grab().toImage());
}

// Only the postponed tree waits; every other widget is polished at the next
// turn of the event loop as before, and the tree is polished once shown.
void TestRestyle::postponedTreeIsPolishedWhenShown()
{
    QScopedPointer<QWidget> page(buildTree(true, false));
    QScopedPointer<QWidget> other(buildTree(false, false));
    QWidget *label = page->findChild<QWidget *>(QStringLiteral("label"));
    QWidget *otherLabel = other->findChild<QWidget *>(QStringLiteral("label"));

    // Only page is postponed. other is built the same way and must be polished by the next
    // processEvents.
    postponePolish({page.data()});
    QCoreApplication::processEvents();
    QVERIFY(otherLabel->testAttribute(Qt::WA_WState_Polished));
    QVERIFY(other->testAttribute(Qt::WA_WState_Polished));
    QVERIFY(!label->testAttribute(Qt::WA_WState_Polished));
    QVERIFY(!page->testAttribute(Qt::WA_WState_Polished));

    // Showing the postponed tree must polish it rather than leave it waiting.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    QVERIFY(label->testAttribute(Qt::WA_WState_Polished));
}

// A field never hidden shows with its parent without being polished ahead;
// one hidden before is shown again; hiding always hides.
void TestRestyle::lazyShowKeepsWhatShowsWithTheParent()
{
    QWidget parent;
    auto *fresh = new QLabel(QStringLiteral("fresh"), &parent);
    auto *hidden = new QLabel(QStringLiteral("hidden"), &parent);
    auto *gone = new QLabel(QStringLiteral("gone"), &parent);
    // Only hidden is hidden explicitly before the parent shows; fresh and gone never were.
    hidden->hide();

    setVisibleLazily(fresh, true);
    setVisibleLazily(hidden, true);
    setVisibleLazily(gone, false);
    // While the parent is not shown, setVisibleLazily must not polish the widget ahead of time.
    QVERIFY(!fresh->testAttribute(Qt::WA_WState_Polished));

    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(fresh->isVisible());
    QVERIFY(hidden->isVisible());
    QVERIFY(!gone->isVisible());

    // With the parent shown the call acts at once.
    setVisibleLazily(gone, true);
    QVERIFY(gone->isVisible());
}

QTEST_MAIN(TestRestyle)
#include "tst_restyle.moc"
