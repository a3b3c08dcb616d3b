// Orvane: the installation wizard's hooks (preparation, start, end) and the
// notice about a firmware older than some rows need.

#include "orvane.h"

#include <QTimer>

#include "category.h"
#include "categoryview.h"
#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"
#include "imessageboxcommands.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvaneusbmanager.h"

namespace {

constexpr int WizardPrepareMs = 6000;

} // namespace

// The flows' delays are child timers by name, so that tests can shorten
// them; a new interval restarts a timer that is waiting.
QTimer *Orvane::flowTimer(const QString &name, int ms, void (Orvane::*slot)())
{
    auto *timer = findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(this);
        timer->setObjectName(name);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        connect(timer, &QTimer::timeout, this, slot);
    }
    return timer;
}

// A device port is taken: the page can reach a device.
bool Orvane::deviceAvailable() const
{
    return usbManager && !usbManager->portName().isEmpty();
}

void Orvane::onWizardShowRaised()
{
    if (wizardPrepareShown)
        return;
    if (mbProgress) {
        mbProgress->setBusyStyle(true);
        mbProgress->setText(tr("locPreWizardText"));
        mbProgress->setValue(0);
        mbProgress->setMaximum(0);
        mbProgress->setAckEnabled(false);
        // Silent: the page stays active and keeps reading under the box.
        if (messageboxReceiver)
            messageboxReceiver->showMessagebox(mbProgress, true);
    }
    flowTimer(QStringLiteral("wizardPrepareTimer"), WizardPrepareMs, &Orvane::doWizardShow)->start();
    wizardPrepareShown = true;
}

void Orvane::doWizardShow()
{
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, true);
    // A device pulled during the preparation leaves a disconnected page: a
    // wizard there would write nothing and still report success at its end.
    if (view && deviceAvailable())
        view->onWizardShow();
    wizardPrepareShown = false;
}

void Orvane::onWizardChange(bool active, bool finished)
{
    if (active) {
        if (view && device()) {
            // Every group of every enabled category, twice, in page order.
            for (Category *category = view->firstCategory; category;
                 category = category->next(0, Category::CategoryEnabled)) {
                category->requestLoadAll(device(), cmdShowData, cmdListEmpty);
                category->requestLoadAll(device(), cmdShowData, cmdListEmpty);
            }
        }
    } else {
        MbNotify *box = finished ? mbWizardFinished : mbWizardExit;
        if (box && messageboxReceiver) {
            box->setText(finished ? tr("locOrvaneWizardFinished") : tr("locOrvaneWizardExit"));
            // The box takes the page away and leaves its category: the last
            // step's writes (a save, the inverter scan) are still queued and
            // must go out all the same.
            keepQueuedRequests = true;
            messageboxReceiver->showMessagebox(box, false);
            keepQueuedRequests = false;
        }
    }
    // The data flow reads it: no settings-sent box while the wizard runs.
    wizardActive = active;
}

void Orvane::slot_InvalidRevision()
{
    // The export leaves such rows out of the backup; a notice would take the
    // page away and the link with it while the export queues its reads. The
    // flag stays clear, so the category's own load still tells.
    if (exportWalking)
        return;
    if (invalidRevisionShown || !view || !view->isActive())
        return;
    if (mbInvalidRevision) {
        mbInvalidRevision->setText(tr("locInvalidRevision"));
        if (messageboxReceiver)
            messageboxReceiver->showMessagebox(mbInvalidRevision, false);
    }
    // Once per connection, also when the host had another box up.
    invalidRevisionShown = true;
}

void Orvane::slot_MbInvalidRevisionClicked()
{
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, true);
}
