/*
 * A push-button row that holds and loads no value: its caption comes from the extras, and each
 * click asks the owner to save at once through saveValue(this, true).
 */
#include "wizinputbutton.h"

#include <QHBoxLayout>
#include <QPushButton>

WizInputButton::WizInputButton(QWidget *parent, QString key, bool wizardStep, uchar initialState,
                               int hidden)
    : WizInput(parent, key, wizardStep, new QPushButton(QStringLiteral("...")), initialState, 1, 0, 0,
               hidden, 0)
    , button(static_cast<QPushButton *>(editor))
{
    button->setFlat(false);
    button->setAutoFillBackground(true);
    button->setAutoDefault(true);
    button->setAccessibleName(QStringLiteral("button"));
    // Equal minimum and maximum fix the button at 142 pixels; the stretch added below takes the
    // rest of the row.
    button->setMinimumWidth(142);
    button->setMaximumWidth(142);
    horizontalLayout_2->addStretch(5);
    connect(button, &QPushButton::clicked, this, &WizInputButton::clicked);
}

void WizInputButton::setValue(QVariant)
{
}

void WizInputButton::setValues(QList<QVariant>)
{
}

void WizInputButton::clear()
{
}

void WizInputButton::setExtendedTexts(QString text, QString description, QString wizardText,
                                      QVariant extras)
{
    WizInput::setTexts(text, description, wizardText);
    const QVariantMap map = extras.toMap();
    if (map.isEmpty())
        return;
    // QVariantMap is ordered by key, so the caption is the value under the smallest key, not the
    // first one inserted.
    button->setText(map.first().toString());
    button->setAccessibleDescription(button->text());
}

void WizInputButton::clicked()
{
    emit saveValue(this, true);
}
