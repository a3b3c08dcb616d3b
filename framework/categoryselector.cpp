#include "categoryselector.h"

#include "clickablelabel.h"

CategorySelector::CategorySelector(QWidget *parent, QString name, QString smallImage, QString bigImage,
                                   QString overImage)
    : Selector(parent, name, smallImage, bigImage, overImage)
{
    // The largest widget size as a minimum means no minimum: the tile is 87
    // pixels high and as wide as its column.
    setMinimumSize(QWIDGETSIZE_MAX, 87);
    setMaximumSize(QWIDGETSIZE_MAX, 87);
    setSelected(false);
    clblText->setFont(QFont(QStringLiteral("Arial"), 10));
    clblText->setMinimumSize(QWIDGETSIZE_MAX, 20);
    clblText->setMaximumSize(QWIDGETSIZE_MAX, 20);

    connect(clblImage, &ClickableLabel::enter, this, &CategorySelector::onEnter);
    connect(clblImage, &ClickableLabel::leave, this, &CategorySelector::onLeave);
}

void CategorySelector::setSelected(bool selected)
{
    const QString sheet = selected
        ? QStringLiteral("#selector {background-color:white; border-radius: 9px; border-width: 1px; "
                         "border-style: inset; border-color: #535353;}")
        : QStringLiteral("#selector {background-color:transparent; border-radius: 9px; "
                         "border-width: 1px; border-style: inset; border-color: #535353;}");
    showImage(selected ? secondImage() : image1.get());
    // The same sheet again would restyle the tile for nothing.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    this->selected = selected;
}

void CategorySelector::onEnter()
{
    if (!selected)
        showImage(thirdImage());
}

void CategorySelector::onLeave()
{
    if (!selected)
        showImage(image1.get());
}
