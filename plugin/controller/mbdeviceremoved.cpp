/*
 * Wraps a designer form with a text label and one OK button. retranslate() also copies the
 * button's translated text into its accessible description.
 */
#include "mbdeviceremoved.h"

#include "ui_mbdeviceremoved.h"

MbDeviceRemoved::MbDeviceRemoved(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::MbDeviceRemoved>())
{
    ui->setupUi(this);
}

// Defaulted here so the unique_ptr sees the complete form class when it deletes it.
MbDeviceRemoved::~MbDeviceRemoved() = default;

QPushButton *MbDeviceRemoved::acceptButton() const
{
    return ui->btnOrvaneRemoved;
}

void MbDeviceRemoved::setText(const QString &text)
{
    ui->lblDeviceRemovedText->setText(text);
}

void MbDeviceRemoved::retranslate()
{
    ui->retranslateUi(this);
    ui->btnOrvaneRemoved->setAccessibleDescription(ui->btnOrvaneRemoved->text());
}
