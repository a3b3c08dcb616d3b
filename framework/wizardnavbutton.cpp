/*
 * Keeps one image per navigation state other than none, and shows the current state's image scaled
 * to the label's size.
 */
#include "wizardnavbutton.h"

WizardNavButton::WizardNavButton(QWidget *parent)
    : ClickableLabel(parent)
{
}

WizardNavButton::~WizardNavButton() = default;

void WizardNavButton::setImage(int state, QString path)
{
    if (state < NavStepUp || state > NavPrevCategory)
        return;
    // States 1 to 4 map to slots 0 to 3.
    images[state - 1] = std::make_unique<QPixmap>(path);
}

void WizardNavButton::setState(int state)
{
    m_state = state;
    if (state == NavNone) {
        setPixmap(QPixmap());
    } else if (state >= NavStepUp && state <= NavPrevCategory) {
        // A state with no image set keeps the previous picture, though m_state still changes.
        if (const QPixmap *image = images[state - 1].get())
            setPixmap(image->scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
}
