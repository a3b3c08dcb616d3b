/*
 * Builds a tile from a frame holding a stretching spacer, an image label and a caption label, and
 * turns clicks on either label into the clicked signal carrying the tile's name. The first image
 * is read at construction. The other two paths are stored and read by loadOptional on first
 * request, which then keeps and returns that pixmap.
 */
#include "selector.h"

#include <QSpacerItem>
#include <QVBoxLayout>

#include "clickablelabel.h"

namespace {

// An empty path leaves the image absent; a path that names no loadable image
// gives an empty one. Read once: the path is cleared.
const QPixmap *loadOptional(std::unique_ptr<QPixmap> &image, QString &path)
{
    // Once a pixmap exists, or the path was empty, later calls return the stored pointer, possibly
    // null, without reading again.
    if (!image && !path.isEmpty()) {
        image = std::make_unique<QPixmap>(path);
        path.clear();
    }
    return image.get();
}

} // namespace

Selector::Selector(QWidget *parent, QString name, QString image, QString image2, QString image3)
    : QWidget(parent)
    , name(name)
{
    frame = new QWidget(this);
    topLayout = new QVBoxLayout(this);
    verticalLayout = new QVBoxLayout(frame);
    clblImage = new ClickableLabel(this);
    clblText = new ClickableLabel(this);

    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setObjectName(QStringLiteral("topLayout"));
    setAccessibleName(name);

    frame->setObjectName(QStringLiteral("selector"));
    frame->setAccessibleName(QStringLiteral("selector") + name);

    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(5, 5, 5, 5);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    clblImage->setObjectName(QStringLiteral("clblImage"));
    clblImage->setAccessibleName(QStringLiteral("clblImage"));
    clblImage->setAlignment(Qt::AlignCenter);
    // The first image is read at once and shown; a path that loads nothing leaves an empty pixmap.
    image1 = std::make_unique<QPixmap>(image);
    clblImage->setPixmap(*image1);

    image2Path = image2;
    image3Path = image3;

    clblText->setObjectName(QStringLiteral("clblText"));
    clblText->setAccessibleName(QStringLiteral("clblText"));
    clblText->setMinimumSize(0, 20);
    clblText->setMaximumSize(QWIDGETSIZE_MAX, 40);
    clblText->setAlignment(Qt::AlignCenter);

    topLayout->addWidget(frame);
    // The expanding spacer above takes the spare height, so image and caption sit at the bottom of
    // the frame.
    verticalLayout->addItem(new QSpacerItem(127, 19, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->addWidget(clblImage, 0, Qt::AlignHCenter);
    verticalLayout->addWidget(clblText);

    connect(clblImage, &ClickableLabel::clicked, this, &Selector::clickCollector);
    connect(clblText, &ClickableLabel::clicked, this, &Selector::clickCollector);
}

Selector::~Selector() = default;

void Selector::setText(QString text)
{
    clblText->setText(text);
    // Reads back the label's text so the description matches what the label holds.
    clblText->setAccessibleDescription(clblText->text());
}

void Selector::clickCollector()
{
    emit clicked(name);
}

const QPixmap *Selector::secondImage()
{
    return loadOptional(image2, image2Path);
}

const QPixmap *Selector::thirdImage()
{
    return loadOptional(image3, image3Path);
}

void Selector::showImage(const QPixmap *image)
{
    // Null comes from a second or third image whose path was empty.
    if (image)
        clblImage->setPixmap(*image);
}
