#include "mainselector.h"

#include <QSpacerItem>
#include <QVBoxLayout>

#include "clickablelabel.h"

MainSelector::MainSelector(QWidget *parent, QString name, QString normalImage, QString pressedImage,
                           QString hoverImage)
    : Selector(parent, name, normalImage, pressedImage, hoverImage)
{
    clblImage->setFixedSize(362, 216);
    // Second stretch below the caption keeps image and caption in the middle.
    verticalLayout->addItem(new QSpacerItem(127, 19, QSizePolicy::Minimum, QSizePolicy::Expanding));
    clblImage->setPixmap(image1->scaled(clblImage->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    clblText->setFont(QFont(QStringLiteral("Arial"), 16));

    connect(clblImage, &ClickableLabel::enter, this, &MainSelector::onEnter);
    connect(clblImage, &ClickableLabel::leave, this, &MainSelector::onLeave);
    connect(clblImage, &ClickableLabel::press, this, &MainSelector::onPress);
}

void MainSelector::onEnter()
{
    showImage(thirdImage());
}

void MainSelector::onLeave()
{
    showImage(image1.get());
}

// Releasing changes nothing: the pressed image stays until the pointer leaves.
void MainSelector::onPress()
{
    showImage(secondImage());
}
