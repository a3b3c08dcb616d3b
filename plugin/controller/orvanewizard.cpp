// Orvane: the installation wizard's hooks (preparation, start, end) and the
// notice about a firmware older than some rows need.

#include "orvane.h"

#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include "category.h"
#include "categoryview.h"
#include "cmdcontrollerresult.h"
#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"
#include "imessageboxcommands.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvaneusbmanager.h"
#include "wizinput.h"
#include "wizinputbutton.h"

namespace {

constexpr int WizardPrepareMs = 6000;
// How many reads of the search's progress in a row may go unanswered before
// the search is given up as not confirmed.
constexpr int SearchProgressMisses = 3;
// The progress a finished search reports.
constexpr int SearchDone = 101;
const QString StartScanGroup = QStringLiteral("STARTSCAN");
const QString ScanProgressGroup = QStringLiteral("SCANP");
const QString ScanProgressKey = QStringLiteral("ScanProgress");

// A step as the user knows it: its label, or else the caption of its button.
QString stepName(WizInput *step, const QString &fallback)
{
    QString name = QTextDocumentFragment::fromHtml(step->labelText()).toPlainText().trimmed();
    if (name.isEmpty()) {
        if (auto *button = step->findChild<QPushButton *>())
            name = button->text().remove(QLatin1Char('&')).trimmed();
    }
    return name.isEmpty() ? fallback : name;
}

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
        if (messageboxReceiver) {
            messageboxReceiver->showMessagebox(mbProgress, true);
            // Another box is up: without its own, the preparation would
            // later take that one away.
            if (!onMessagePage(mbProgress))
                return;
        }
    }
    flowTimer(QStringLiteral("wizardPrepareTimer"), WizardPrepareMs, &Orvane::doWizardShow)->start();
    wizardPrepareShown = true;
}

void Orvane::doWizardShow()
{
    if (!wizardPrepareShown)
        return;
    if (messageboxReceiver && onMessagePage(mbProgress))
        messageboxReceiver->closeMessagebox(false, true);
    // A device pulled during the preparation leaves a disconnected page: a
    // wizard there would write nothing and still report success at its end.
    if (view && deviceAvailable())
        view->onWizardShow();
    wizardPrepareShown = false;
    // Without a wizard nothing holds the notices that waited behind the box.
    noticesMayCome();
}

void Orvane::onWizardChange(bool active, bool finished)
{
    if (active) {
        dropWizardEnd();
        wizardNotes.clear();
        wizardWrites.clear();
        wizardNotApplied.clear();
        wizardNotConfirmed.clear();
        wizardNotSent.clear();
        wizardNotRead.clear();
        if (view && device()) {
            // Every group of every enabled category, twice, in page order.
            for (Category *category = view->firstCategory; category;
                 category = category->next(0, Category::CategoryEnabled)) {
                category->requestLoadAll(device(), cmdShowData, cmdListEmpty);
                category->requestLoadAll(device(), cmdShowData, cmdListEmpty);
            }
        }
        // The data flow reads it: no settings-sent box while the wizard runs.
        wizardActive = true;
        return;
    }
    // Notices that waited for the wizard may come now, before its own. One
    // that its device's removal ends is told of in the removed box.
    wizardActive = false;
    if (deviceGoing) {
        noticesMayCome();
        return;
    }
    if (finished) {
        // Success is told only once the last step's writes (a save, the
        // inverter search) are answered and the search it started has
        // finished; until then the writes must go out even when the page's
        // category is left.
        const QString stepNote = searchStepNote();
        if (!stepNote.isEmpty())
            wizardNotes << stepNote;
        wizardEnding = true;
        showWizardEnd();
    } else {
        // The last step's writes are still queued and must go out all the
        // same.
        showNotice(mbWizardExit, tr("locOrvaneWizardExit"));
    }
    noticesMayCome();
}

// The wizard's last step ends it with a write; its answer decides the notice.
ICommand *Orvane::wizardWrite(WizInput *step, const QString &group)
{
    if (!cmdWizardWrite)
        cmdWizardWrite = new CmdControllerResult(this, &Orvane::wizardWriteDone);
    IIoDevice *link = device();
    // A closed link drops the write: it never leaves.
    if (link && link->isOpen())
        wizardWrites.insert(group, stepName(step, group));
    else
        wizardNotes << tr("locWizardStepNotSent %1").arg(stepName(step, group));
    return cmdWizardWrite;
}

void Orvane::wizardWriteDone(QVariant result)
{
    const QVariantMap map = result.toMap();
    bool ok = false;
    const QString group = groupOfResult(map, &ok);
    if (group == ScanProgressGroup) {
        inputDataReceived(result);
        searchProgressReceived(map, ok);
        return;
    }
    resultReceived(result, true);
    if (!wizardWrites.contains(group))
        return;
    const QString name = wizardWrites.take(group);
    const IoOrvanePcp::Outcome outcome = resultOutcome(ok);
    if (ok && group == StartScanGroup) {
        // Started is not done: the device may go before it has searched.
        wizardSearchAwaited = true;
        wizardSearchMisses = 0;
        wizardSearchStep = name;
        wizardSearchTimer()->start();
        readSearchProgress();
        return;
    }
    if (!ok) {
        if (outcome == IoOrvanePcp::Outcome::Refused)
            wizardNotes << tr("locWizardStepNotDone %1").arg(name);
        else if (wasSent(outcome))
            wizardNotes << tr("locWizardStepNotConfirmed %1").arg(name);
        else
            wizardNotes << tr("locWizardStepNotSent %1").arg(name);
    }
    showWizardEnd();
}

QTimer *Orvane::wizardSearchTimer()
{
    return flowTimer(QStringLiteral("wizardSearchTimer"), searchProgressMs, &Orvane::readSearchProgress);
}

void Orvane::readSearchProgress()
{
    QTimer *timer = wizardSearchTimer();
    if (!wizardSearchAwaited) {
        timer->stop();
        return;
    }
    if (!timer->isActive())
        timer->start();
    // One read at a time; none while the page's link is closed: the next
    // turn of the timer asks once it is open again.
    IIoDevice *link = device();
    if (!link || !link->isOpen() || linkCarries(cmdWizardWrite))
        return;
    link->AddLoadRequest(QVariantMap{{ScanProgressGroup, true}}, cmdWizardWrite, cmdListEmpty);
}

void Orvane::searchProgressReceived(const QVariantMap &result, bool ok)
{
    if (!wizardSearchAwaited)
        return;
    if (!ok) {
        if (++wizardSearchMisses < SearchProgressMisses)
            return;
        wizardNotes << tr("locWizardStepNotConfirmed %1").arg(wizardSearchStep);
    } else {
        wizardSearchMisses = 0;
        if (result.value(ScanProgressKey).toInt() < SearchDone)
            return;
    }
    wizardSearchAwaited = false;
    wizardSearchTimer()->stop();
    showWizardEnd();
}

// Once nothing of the wizard is awaited any more: the notice at its end.
void Orvane::showWizardEnd()
{
    if (!wizardEnding || !saveAwaited.isEmpty() || !wizardWrites.isEmpty() || wizardSearchAwaited)
        return;
    const auto names = [](const QMap<QString, QString> &byGroup) {
        QStringList list = byGroup.values();
        list.removeDuplicates();
        return list.join(QStringLiteral(", "));
    };
    QStringList notes;
    if (!wizardNotApplied.isEmpty())
        notes << tr("locSettingsNotApplied %1").arg(names(wizardNotApplied));
    if (!wizardNotConfirmed.isEmpty())
        notes << tr("locSettingsNotConfirmed %1").arg(names(wizardNotConfirmed));
    if (!wizardNotSent.isEmpty())
        notes << tr("locSettingsNotSent %1").arg(names(wizardNotSent));
    if (!wizardNotRead.isEmpty())
        notes << tr("locSettingsNotRead %1").arg(names(wizardNotRead));
    notes << wizardNotes;
    dropWizardEnd();
    showNotice(mbWizardFinished, notes.isEmpty() ? tr("locOrvaneWizardFinished") : notes.join(QLatin1Char('\n')));
}

// Nothing of an ended wizard is awaited any more: the notice is shown, or
// its device went away, and with it the writes still on their way.
void Orvane::dropWizardEnd()
{
    if (!wizardEnding)
        return;
    wizardEnding = false;
    wizardSearchAwaited = false;
    wizardSearchMisses = 0;
    wizardSearchTimer()->stop();
    wizardNotes.clear();
    wizardWrites.clear();
    wizardNotApplied.clear();
    wizardNotConfirmed.clear();
    wizardNotSent.clear();
    wizardNotRead.clear();
}

// The inverter search is the wizard's last step, offered while the page's
// lock is open and no search runs. When a value that decides this was not
// read, the wizard may have dropped a step it would have offered.
QString Orvane::searchStepNote() const
{
    IIoDevice *link = device();
    if (!link || !view || !startScanInput)
        return QString();
    if (startScanInput->state & (WizInput::WizardEnabled | WizInput::WizardCurrent))
        return QString();
    for (const char *key : {"PowerControlLock1", "ScanProgress"}) {
        WizInput *master = view->findInput(QLatin1String(key));
        if (!master || (master->state & WizInput::BlockedByMaster))
            return QString();
        if (master->isValueUnknown() || !readGroups.contains(link->groupForKey(master->key())))
            return tr("locWizardStepNotOffered %1").arg(stepName(startScanInput, startScanInput->key()));
    }
    return QString();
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
    if (!answerStands())
        return;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, true);
}
