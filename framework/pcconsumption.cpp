#include "pcconsumption.h"

#include "ui_pcconsumption.h"

PcConsumption::PcConsumption(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PcConsumption)
{
    ui->setupUi(this);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &PcConsumption::slot_currentIndexChanged);
}

PcConsumption::~PcConsumption() = default;

void PcConsumption::slot_currentIndexChanged(int index)
{
    // Index 2 would be a meter without pulses; the row offers only two meters.
    const bool pulsed = index != 2;
    ui->lineEdit_2->setVisible(pulsed);
    ui->lblS0PulseConstant->setVisible(pulsed);
}
