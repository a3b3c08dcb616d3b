/*
 * Builds the progress panel from its form, passes text, acknowledge state and bar range through to
 * its widgets, and restyles the bar between a plain gradient and a busy band.
 */
#include "mbprogress.h"

#include "ui_mbprogress.h"

namespace {

// Frame part of the bar's style sheet; setBusyStyle appends one of the two chunk rules to it.
const char barFrame[] =
    "QProgressBar:horizontal { border: 1px solid gray; "
    "border-radius: 3px; "
    "background: white; "
    "padding: 1px; "
    "text-align: center;} ";

const char normalChunk[] =
    "QProgressBar::chunk:horizontal { "
    "background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, "
    "stop: 0 CornflowerBlue, stop: 1 LightSkyBlue);}";

// A band that fades out at both ends reads as motion while the bar runs busy.
const char busyChunk[] =
    "QProgressBar::chunk:horizontal { "
    "background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, "
    "stop: 0 White, stop: 0.3 CornflowerBlue, stop: 0.7 CornflowerBlue, stop: 1 White);}";

} // namespace

MbProgress::MbProgress(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MbProgress)
{
    ui->setupUi(this);
    // Gives the bar its frame and normal chunk at once, before any flow switches it to busy.
    setBusyStyle(false);
}

MbProgress::~MbProgress() = default;

QPushButton *MbProgress::ackButton() const
{
    return ui->pbtnAckn;
}

void MbProgress::setText(const QString &text)
{
    ui->lblMbProgressText->setText(text);
}

QString MbProgress::text() const
{
    return ui->lblMbProgressText->text();
}

void MbProgress::setAckEnabled(bool enabled)
{
    ui->pbtnAckn->setEnabled(enabled);
}

void MbProgress::setMaximum(int maximum)
{
    ui->wpbMessageProgress->setMaximum(maximum);
}

void MbProgress::setValue(int value)
{
    ui->wpbMessageProgress->setValue(value);
}

void MbProgress::setBusyStyle(bool busy)
{
    // The whole sheet is replaced on each call, so switching back and forth leaves no earlier
    // chunk rule behind.
    ui->wpbMessageProgress->setStyleSheet(QLatin1String(barFrame)
                                          + QLatin1String(busy ? busyChunk : normalChunk));
}

void MbProgress::retranslate()
{
    ui->retranslateUi(this);
    // Copies the translated caption into the accessible description so screen readers follow the
    // language.
    ui->pbtnAckn->setAccessibleDescription(ui->pbtnAckn->text());
}
