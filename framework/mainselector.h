#pragma once

#include "selector.h"

// The large entry tile of a plug-in on the host's main page. The image label
// switches between the normal, hover and pressed images.
class FRAMEWORK_EXPORT MainSelector : public Selector
{
    Q_OBJECT
public:
    MainSelector(QWidget *parent, QString name, QString normalImage, QString pressedImage, QString hoverImage);

private slots:
    void onEnter();
    void onLeave();
    void onPress();
};
