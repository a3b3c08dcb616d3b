#include "triplelabel.h"

#include "ui_triplelabel.h"

#include "restyle.h"

TripleLabel::TripleLabel(int mode, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_TripleLabel)
{
    ui->setupUi(this);
    const QList<QLabel *> labels = {ui->lblFirstValue, ui->lblSecondValue, ui->lblThirdValue};
    const QList<QPushButton *> buttons = {ui->btnFirst, ui->btnSecond, ui->btnThird};
    for (QLabel *label : labels) {
        // Inverter texts are shown as they came, never read as markup.
        label->setTextFormat(Qt::PlainText);
        keepTextColourWhenDisabled(label);
        if (mode == FramedLabels)
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    if (mode == PlainLabels || mode == FramedLabels || mode == Buttons) {
        // Labels never hidden show with the row; shown now, each would be
        // styled long before the row is placed.
        for (QLabel *label : labels)
            setVisibleLazily(label, mode != Buttons);
        for (QPushButton *button : buttons)
            button->setVisible(mode == Buttons);
    }
}

TripleLabel::~TripleLabel() = default;

QLabel *TripleLabel::label(int index) const
{
    switch (index) {
    case 2:
        return ui->lblSecondValue;
    case 3:
        return ui->lblThirdValue;
    default:
        return ui->lblFirstValue;
    }
}

QPushButton *TripleLabel::button(int index) const
{
    switch (index) {
    case 2:
        return ui->btnSecond;
    case 3:
        return ui->btnThird;
    default:
        return ui->btnFirst;
    }
}
