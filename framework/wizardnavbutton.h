#pragma once

#include <array>
#include <memory>

#include <QPixmap>

#include "clickablelabel.h"

// A wizard arrow of the category view: shows the image of its navigation
// state. The state also decides what a click or key does, so it is kept even
// when the state has no image.
class FRAMEWORK_EXPORT WizardNavButton : public ClickableLabel
{
public:
    enum NavState { NavNone = 0, NavStepUp = 1, NavStepDown = 2, NavNextCategory = 3, NavPrevCategory = 4 };

    explicit WizardNavButton(QWidget *parent = nullptr);
    ~WizardNavButton() override;

    void setImage(int state, QString path);
    void setState(int state);
    int state() const { return m_state; }

private:
    int m_state = NavNone;
    std::array<std::unique_ptr<QPixmap>, 4> images;
};
