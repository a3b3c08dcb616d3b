#include "mbdevicediscovered.h"

#include "ui_mbdevicediscovered.h"

// Wraps a designer form that has a text label and two buttons, and exposes the buttons so the
// owner can connect them. retranslate() applies the form's strings again and copies each button's
// new text into its accessible description.
MbDeviceDiscovered::MbDeviceDiscovered(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MbDeviceDiscovered>())
{
    ui->setupUi(this);
}

// Defined here, where the form class is complete, so the unique_ptr can delete it.
MbDeviceDiscovered::~MbDeviceDiscovered() = default;

QPushButton *MbDeviceDiscovered::acceptButton() const
{
    return ui->btnDeviceDiscoveredAccept;
}

QPushButton *MbDeviceDiscovered::declineButton() const
{
    return ui->btnDeviceDiscoveredDecline;
}

void MbDeviceDiscovered::setText(const QString &text)
{
    ui->lblDeviceDiscoveredText->setText(text);
}

void MbDeviceDiscovered::retranslate()
{
    ui->retranslateUi(this);
    ui->btnDeviceDiscoveredAccept->setAccessibleDescription(ui->btnDeviceDiscoveredAccept->text());
    ui->btnDeviceDiscoveredDecline->setAccessibleDescription(ui->btnDeviceDiscoveredDecline->text());
}
