/*
 * Builds the notification panel from its form and passes text and accept button through to it.
 */
#include "mbnotify.h"

#include "ui_mbnotify.h"

MbNotify::MbNotify(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MbNotification)
{
    ui->setupUi(this);
    // Links in the message open externally instead of only emitting linkActivated.
    ui->lblMbNotificationText->setOpenExternalLinks(true);
}

MbNotify::~MbNotify() = default;

QPushButton *MbNotify::acceptButton() const
{
    return ui->btnAccept;
}

void MbNotify::setText(const QString &text)
{
    ui->lblMbNotificationText->setText(text);
}

QString MbNotify::text() const
{
    return ui->lblMbNotificationText->text();
}

void MbNotify::retranslate()
{
    ui->retranslateUi(this);
    // Copies the translated caption into the accessible description so screen readers follow the
    // language.
    ui->btnAccept->setAccessibleDescription(ui->btnAccept->text());
}
