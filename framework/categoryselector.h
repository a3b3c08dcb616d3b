#pragma once

#include "selector.h"

// The tile of one category in a category view's column: small image while
// unselected, big image in a white frame while selected.
class FRAMEWORK_EXPORT CategorySelector : public Selector
{
    Q_OBJECT
public:
    CategorySelector(QWidget *parent, QString name, QString smallImage, QString bigImage, QString overImage);

    void setSelected(bool selected);
    bool isSelected() const { return selected; }

private slots:
    void onEnter();
    void onLeave();

private:
    bool selected = false;
};
