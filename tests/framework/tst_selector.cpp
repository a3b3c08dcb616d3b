/*
 * Tests ClickableLabel and the two selector tiles built on it. The label must report enter, leave,
 * press and click for any mouse button and switch the pointer shape. CategorySelector must swap
 * its normal, selected and hover images and its background, and emit clicked with its name only
 * for clicks on its image or caption. MainSelector must swap its normal, hover and pressed images
 * and cope with missing ones. initTestCase writes every image once into a temporary directory,
 * each with its own width, so shownWidth tells which image a tile shows.
 */
#include <QtTest>

#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "categoryselector.h"
#include "clickablelabel.h"
#include "mainselector.h"

namespace {

// Writes an image whose width tells the tests which image a label shows.
QString writeImage(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    // Only the width is ever read back, so the fill colour just makes a valid PNG for the tiles to
    // load.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}

ClickableLabel *imageLabel(QWidget *tile)
{
    // Found by object name, so these names must match the ones the tiles give their image and
    // caption labels, or findChild returns null.
    return tile->findChild<ClickableLabel *>(QStringLiteral("clblImage"));
}

ClickableLabel *captionLabel(QWidget *tile)
{
    return tile->findChild<ClickableLabel *>(QStringLiteral("clblText"));
}

// Width of the shown image, 0 for none.
int shownWidth(QWidget *tile)
{
    // A label with no pixmap returns a null one, whose width is 0.
    return imageLabel(tile)->pixmap(Qt::ReturnByValue).width();
}

void send(QWidget *widget, QEvent::Type type)
{
    // sendEvent delivers at once, so the check that follows already sees the widget's reaction
    // without running an event loop.
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestSelector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void labelReportsAnyButton();
    void clickOnImageOrCaptionOnly();
    void categoryTileImages();
    void categoryTileTakesColumnWidth();
    void mainTileImages();

private:
    QTemporaryDir dir;
    QString small, big, over, normal, pressed, hover;
};

void TestSelector::initTestCase()
{
    QVERIFY(dir.isValid());
    // Widths 10, 20 and 30 are what the category tests expect for the normal, selected and hover
    // states.
    small = writeImage(dir, QStringLiteral("small"), 10, 10);
    big = writeImage(dir, QStringLiteral("big"), 20, 20);
    over = writeImage(dir, QStringLiteral("over"), 30, 30);
    // 181 by 108 is half the 362 by 216 image label of a MainSelector, so a scaled image and one
    // shown at its own size give different widths.
    normal = writeImage(dir, QStringLiteral("normal"), 181, 108);
    pressed = writeImage(dir, QStringLiteral("pressed"), 40, 40);
    hover = writeImage(dir, QStringLiteral("hover"), 50, 50);
}

void TestSelector::labelReportsAnyButton()
{
    ClickableLabel label;
    label.resize(40, 20);
    QStringList seen;
    connect(&label, &ClickableLabel::press, this, [&] { seen << QStringLiteral("press"); });
    connect(&label, &ClickableLabel::clicked, this, [&] { seen << QStringLiteral("clicked"); });
    connect(&label, &ClickableLabel::enter, this, [&] { seen << QStringLiteral("enter"); });
    connect(&label, &ClickableLabel::leave, this, [&] { seen << QStringLiteral("leave"); });

    send(&label, QEvent::Enter);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(&label, Qt::RightButton);
    // The release counts even when the pointer has left the label by then.
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(-10, -10));
    // The middle button counts as well: its press and release add press, then clicked.
    QTest::mouseClick(&label, Qt::MiddleButton);
    send(&label, QEvent::Leave);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);

    QCOMPARE(seen, (QStringList{"enter", "press", "clicked", "press", "clicked", "leave"}));
}

void TestSelector::clickOnImageOrCaptionOnly()
{
    CategorySelector tile(nullptr, QStringLiteral("Network"), small, big, over);
    tile.resize(150, 87);
    tile.show();
    // Waits until the tile is mapped, so the simulated clicks reach its child widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QSignalSpy spy(&tile, &Selector::clicked);

    QTest::mouseClick(captionLabel(&tile), Qt::LeftButton);
    QTest::mouseClick(imageLabel(&tile), Qt::LeftButton);
    QWidget *frame = tile.findChild<QWidget *>(QStringLiteral("selector"));
    // Point (2, 2) of the frame and (1, 1) of the tile lie outside both labels, so these two
    // clicks must emit nothing; only the caption and image clicks count.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(1, 1));

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Network"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Network"));
}

void TestSelector::categoryTileImages()
{
    CategorySelector tile(nullptr, QStringLiteral("Device"), small, big, over);
    QCOMPARE(shownWidth(&tile), 10);
    // An unselected tile has a transparent background; selecting it turns the background white.
    QVERIFY(tile.styleSheet().contains(QLatin1String("background-color:transparent")));

    send(imageLabel(&tile), QEvent::Enter);
    QCOMPARE(shownWidth(&tile), 30);
    send(imageLabel(&tile), QEvent::Leave);
    QCOMPARE(shownWidth(&tile), 10);

    tile.setSelected(true);
    QCOMPARE(shownWidth(&tile), 20);
    QVERIFY(tile.styleSheet().contains(QLatin1String("background-color:white")));
    // While the tile is selected, hovering leaves the selected image in place.
    send(imageLabel(&tile), QEvent::Enter);
    send(imageLabel(&tile), QEvent::Leave);
    QCOMPARE(shownWidth(&tile), 20);

    tile.setSelected(false);
    QCOMPARE(shownWidth(&tile), 10);
}

void TestSelector::categoryTileTakesColumnWidth()
{
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    auto *tile = new CategorySelector(&column, QStringLiteral("Home"), small, big, over);
    layout->addWidget(tile);
    column.setFixedWidth(150);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    // The tile keeps a height of 87 while its width follows the column, never beyond the column's
    // 150.
    QCOMPARE(tile->height(), 87);
    QVERIFY(tile->width() <= 150);
    QCOMPARE(captionLabel(tile)->height(), 20);
}

void TestSelector::mainTileImages()
{
    // No pressed image, and a hover path to a file that does not exist, to cover both kinds of
    // missing image.
    MainSelector tile(nullptr, QStringLiteral("pravik"), normal, QString(), dir.filePath("missing.png"));
    QCOMPARE(imageLabel(&tile)->size(), QSize(362, 216));
    QCOMPARE(shownWidth(&tile), 362); // scaled to the label at first

    // A missing hover image shows an empty label; a pressed image that was
    // never given leaves what is shown.
    send(imageLabel(&tile), QEvent::Enter);
    QCOMPARE(shownWidth(&tile), 0);
    QTest::mousePress(imageLabel(&tile), Qt::LeftButton);
    QCOMPARE(shownWidth(&tile), 0);
    send(imageLabel(&tile), QEvent::Leave);
    // After leaving, the normal image comes back at its own 181 width, not the 362 it was scaled
    // to at first.
    QCOMPARE(shownWidth(&tile), 181);

    MainSelector full(nullptr, QStringLiteral("pravik"), normal, pressed, hover);
    send(imageLabel(&full), QEvent::Enter);
    QCOMPARE(shownWidth(&full), 50);
    QTest::mousePress(imageLabel(&full), Qt::LeftButton);
    QCOMPARE(shownWidth(&full), 40);
    QTest::mouseRelease(imageLabel(&full), Qt::LeftButton);
    QCOMPARE(shownWidth(&full), 40); // stays until the pointer leaves
    send(imageLabel(&full), QEvent::Leave);
    QCOMPARE(shownWidth(&full), 181);

    // The caption switches no images.
    send(captionLabel(&full), QEvent::Enter);
    QCOMPARE(shownWidth(&full), 181);
}

QTEST_MAIN(TestSelector)
#include "tst_selector.moc"
