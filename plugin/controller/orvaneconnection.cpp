// Orvane: following the device (discovery, connection, removal) and moving
// values between the page and the device link.

#include "orvane.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

#include "category.h"
#include "categoryview.h"
#include "cmdcontrollerresult.h"
#include "cmdlistempty.h"
#include "cmdsaveresult.h"
#include "cmdshowdata.h"
#include "iiodevice.h"
#include "imessageboxcommands.h"
#include "ioorvanepcp.h"
#include "mainselector.h"
#include "mbdevicediscovered.h"
#include "mbdeviceremoved.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvaneusbmanager.h"
#include "wizinput.h"
#include "wizinputbutton.h"

namespace {

// The category of the last category load; never reset.
Category *lastLoadedCategory = nullptr;

const QString VersionKey = QStringLiteral("Version");
const QString DeviceGroup = QStringLiteral("DEVICE");

// The revision is the number after the last '.' of the version text, at
// most six digits of it: "1.00.001615" gives 1615.
quint16 revisionFromVersion(const QVariant &version)
{
    const QString text = version.toString();
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    const QString digits = (dot < 0 ? text : text.mid(dot + 1)).left(6);
    bool ok = false;
    const uint number = digits.toUInt(&ok, 10);
    return ok ? quint16(number) : quint16(0);
}

} // namespace

IIoDevice *Orvane::device() const
{
    return usbManager ? usbManager->device() : nullptr;
}

bool Orvane::removedBoxShown() const
{
    // The host makes a shown box a child of its message page and clears the
    // parent when it takes the box away.
    return removedShown && mbDeviceRemoved && mbDeviceRemoved->parentWidget();
}

void Orvane::initStep2()
{
    usbManager = new OrvaneUsbManager(nullptr);
    connect(usbManager, qOverload<>(&OrvaneUsbManager::deviceDiscovered), this, &Orvane::deviceDiscovered);
    connect(usbManager, qOverload<>(&OrvaneUsbManager::deviceRemoved), this, &Orvane::deviceRemoved);
    connect(usbManager->device(), &IIoDevice::connected, this, &Orvane::orvaneConnected);
    connect(usbManager->device(), &IIoDevice::connectionFailed, this, &Orvane::orvaneFailed);

    setStateDisconnected();
    if (selector)
        selector->setEnabled(true);
    if (view)
        connect(view, &CategoryView::onWizardShowRaised, this, &Orvane::onWizardShowRaised);
}

void Orvane::deviceDiscovered()
{
    if (!usbManager)
        return;
    IIoDevice *link = usbManager->device();
    const QString port = usbManager->portName();
    if (messageboxReceiver && view && !view->isActive()) {
        if (!link->probe(port)) {
            orvaneFailed();
        } else if (removedBoxShown()) {
            // Back to the page under the removed box, which connects; a
            // note in the box waits until the user has read it.
            if (removedNote.isEmpty())
                _messageboxDeviceResetMb();
        } else {
            mbDeviceDiscovered->setText(tr("locOrvaneDiscoveredMsg%1%2").arg(usbManager->friendlyName(), port));
            messageboxReceiver->showMessagebox(mbDeviceDiscovered, false);
            if (selector)
                selector->setEnabled(true);
        }
    }
    if (view && view->isActive() && usbManager)
        usbManager->device()->openDevice(usbManager->portName());
}

void Orvane::deviceRemoved()
{
    // Nothing asked, told or started about the device that went may reach
    // the next one. What was told of it and what the pull cut go into the
    // removed box, named before the flows forget them.
    const QStringList cut = cutFlowNotes();
    QStringList waiting;
    for (const PendingNotice &notice : qAsConst(pendingNotices)) {
        if (notice.box)
            waiting << notice.text;
    }
    pendingNotices.clear();
    watchBoxesLeaving(false);
    ++deviceSession;
    deviceRevision = 0;

    deviceGoing = true;
    const QString told = withdrawDeviceBoxes();
    // A wizard can set nothing more on a page without its device.
    if (wizardPrepareShown) {
        if (auto *timer = findChild<QTimer *>(QStringLiteral("wizardPrepareTimer"), Qt::FindDirectChildrenOnly))
            timer->stop();
        wizardPrepareShown = false;
    }
    if (view && view->isWizardActive())
        view->onWizardHideExited();
    deviceGoing = false;
    QStringList notes;
    if (!told.isEmpty())
        notes << told;
    notes << waiting << cut;
    // The page the withdrawn box gave back is not the next device's yet.
    identityKnown = false;
    identityFailed = false;
    categoryAfterIdentity = nullptr;

    // Every flow that waits for the device gives up: the requests that the
    // link fails after this reach none of them.
    dropRestore();
    dropWizardEnd();
    dropExport();
    saveAwaited.clear();
    stopLogWalks();
    updateStarting = false;
    internalUpdateData.busy = false;
    updateData.busy = false;
    if (mbProgress)
        mbProgress->ackButton()->disconnect();
    // An update's long verification time-out must not outlive its device.
    if (IIoDevice *link = device())
        link->setReplyTimeout(-1);

    // A removed box still up from an earlier pull stays, and what it had to
    // tell with it.
    if (!removedBoxShown() && messageboxReceiver && view && view->isActive()) {
        removedNote.clear();
        mbDeviceRemoved->setText(removedText());
        messageboxReceiver->showMessagebox(mbDeviceRemoved, false);
        removedShown = true;
    }
    if (!notes.isEmpty())
        tellOfRemovedDevice(notes.join(QLatin1Char('\n')));
    setStateDisconnected();
    invalidRevisionShown = false;
    releaseRetiredCommands();
}

void Orvane::tellOfRemovedDevice(const QString &note)
{
    if (removedBoxShown()) {
        removedNote = removedNote.isEmpty() ? note : removedNote + QLatin1Char('\n') + note;
        mbDeviceRemoved->setText(removedText());
        return;
    }
    // The page is hidden, or a box of someone else's is up: what happened
    // to the device must be learnt all the same.
    showNotice(mbDataSend, note);
}

QString Orvane::removedText() const
{
    const QString text = tr("locOrvaneRemovedMsg");
    return removedNote.isEmpty() ? text : text + QLatin1Char('\n') + removedNote;
}

QStringList Orvane::cutFlowNotes() const
{
    QStringList notes;
    if (updateData.busy || internalUpdateData.busy)
        notes << tr("locRemovedUpdateCut");
    // A flow that waits for the user's file, or a confirmed update for the
    // device's readiness, has done nothing yet.
    if (!fileChoiceCut.isEmpty())
        notes << fileChoiceCut;
    else if (updateStarting)
        notes << tr("locUpdateNotBegun");
    if (wizardSearchAwaited || !wizardWrites.isEmpty())
        notes << tr("locRemovedSearchCut");
    else if (wizardPrepareShown || wizardActive || wizardEnding || (view && view->isWizardActive()))
        notes << tr("locOrvaneWizardExit");
    if (!saveAwaited.isEmpty()) {
        QStringList groups = saveAwaited;
        groups.removeDuplicates();
        notes << tr("locRemovedSettingsCut %1").arg(settingNames(savedCategory, groups));
    }
    if (!restoreQueue.isEmpty()) {
        QStringList groups = restoreQueue;
        groups.removeDuplicates();
        notes << tr("locRemovedImportCut %1").arg(groups.join(QStringLiteral(", ")));
    }
    // A backup cut short is no backup; what the user was told already stands.
    if (exportRunning && !exportReported)
        notes << tr("locBackupReadFailed");
    return notes;
}

QString Orvane::withdrawDeviceBoxes()
{
    if (!messageboxReceiver)
        return QString();
    // Each goes as its own answer or end takes it away; the host shows one
    // at a time. What a box told of work done on the device is returned.
    QString told;
    if (onMessagePage(mbProgress)) {
        if (updateData.busy || internalUpdateData.busy) {
            messageboxReceiver->closeMessagebox(false, true);
        } else {
            // The wizard's preparation, or an update's failed check, which
            // stays until read.
            if (!wizardPrepareShown)
                told = mbProgress->text();
            messageboxReceiver->closeMessagebox(true, true);
        }
    } else if (onMessagePage(mbFactoryReset) || onMessagePage(mbDeleteInverter1) || onMessagePage(mbDeleteInverter2)
               || onMessagePage(mbDeleteInverter3)) {
        messageboxReceiver->closeMessagebox(true, true);
    } else if (onMessagePage(mbPreUpdate)) {
        messageboxReceiver->closeMessagebox(true, false);
    } else if (onMessagePage(mbDeviceDiscovered) || onMessagePage(mbInvalidRevision)) {
        messageboxReceiver->closeMessagebox(false, true);
    } else if (onMessagePage(mbAlreadyConnected)) {
        // The port it was about is gone; the next one that fails tells anew.
        alreadyConnectedShown = false;
        messageboxReceiver->closeMessagebox(false, true);
    } else {
        for (MbNotify *notice : {mbDataSend, mbWizardExit, mbWizardFinished}) {
            if (onMessagePage(notice)) {
                told = notice->text();
                messageboxReceiver->closeMessagebox(false, false);
                break;
            }
        }
    }
    return told;
}

void Orvane::orvaneConnected()
{
    setStateConnected();
    if (selector)
        selector->setEnabled(true);
}

// Why the port did not open, in the user's words. A port this user may not
// open (the usual first run on Linux) would otherwise pass for one in use.
static QString openFailureText(IIoDevice *device, const QString &port)
{
    const auto *link = qobject_cast<IoOrvanePcp *>(device);
    if (!link || link->openError() != QextSerialPort::OpenDenied)
        return Orvane::tr("locOrvaneAlreadyConnected");
    const QString group = QextSerialPort::nodeGroup(port);
    if (group.isEmpty())
        return Orvane::tr("locOrvanePortDenied %1").arg(port);
    return Orvane::tr("locOrvanePortDeniedGroup %1 %2").arg(port, group);
}

void Orvane::orvaneFailed()
{
    if (alreadyConnectedShown)
        return;
    if (mbAlreadyConnected) {
        mbAlreadyConnected->setText(openFailureText(device(), usbManager ? usbManager->portName() : QString()));
        if (messageboxReceiver)
            messageboxReceiver->showMessagebox(mbAlreadyConnected, false);
    }
    if (selector)
        selector->setEnabled(false);
    alreadyConnectedShown = true;
}

void Orvane::setStateConnected()
{
    if (!view)
        return;
    pageConnected = true;
    // The identity is asked for below; until it fails again it is not lost.
    identityFailed = false;
    identityUnusable = false;
    lineNotQuiet = false;
    categoryAfterIdentity = nullptr;
    refreshStatus();
    view->setEnabled(true);
    if (view->isActive())
        emit enableWizardButton(true);
    loadRevision();
}

void Orvane::setStateDisconnected()
{
    withdrawDialogs();
    if (IIoDevice *link = device())
        link->closeDevice();
    if (view) {
        view->clearAllInputs();
        // Nothing on the page is the device's until it is read: a cleared
        // row would show a default as if the device held it.
        markUnknown(QString());
        view->setStatusText(tr("locDeviceDisconnected"));
        view->setEnabled(false);
    }
    // The cleared page holds nothing of the device any more: its log tables
    // are read afresh with their category, also when the page comes back on it.
    pageConnected = false;
    lastLoadedCategory = nullptr;
    lineNotQuiet = false;
    readGroups.clear();
    failedReads.clear();
    logStoppedEntries = -1;
    saveNote.clear();
    emit enableWizardButton(false);
}

void Orvane::withdrawDialogs()
{
    if (!view)
        return;
    // A dialog over a page that is disabled is disabled with it, and being
    // modal it holds the whole window, the box that tells why included. It
    // gives way as cancelled; one it opened goes first.
    const QList<QDialog *> dialogs = view->findChildren<QDialog *>();
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it) {
        if ((*it)->isVisible())
            (*it)->reject();
    }
}

// The connected status names what went wrong with the device's answers:
// an identity that never came, reads that failed, a log walk that ended.
void Orvane::refreshStatus()
{
    if (!view || !usbManager || !pageConnected)
        return;
    const QString name = usbManager->friendlyName();
    if (lineNotQuiet) {
        view->setStatusText(tr("locDeviceLineNotQuiet %1").arg(name));
        return;
    }
    if (deviceRevision == 0 && identityFailed) {
        view->setStatusText(identityUnusable ? tr("locDeviceAnswerUnusable %1").arg(name)
                                             : tr("locDeviceNoAnswer %1").arg(name));
        return;
    }
    QString text = tr("locDeviceConnected %1").arg(name);
    if (!failedReads.isEmpty())
        text += QLatin1Char(' ') + tr("locReadFailedNote");
    if (logStoppedEntries >= 0) {
        text += QLatin1Char(' ')
                + (logStoppedUnsent ? tr("locLogNotSentNote %1") : tr("locLogStoppedNote %1")).arg(logStoppedEntries);
    }
    if (!saveNote.isEmpty())
        text += QLatin1Char(' ') + saveNote;
    view->setStatusText(text);
}

void Orvane::loadRevision()
{
    if (IIoDevice *link = device()) {
        if (!cmdIdentity)
            cmdIdentity = new CmdControllerResult(this, &Orvane::inputDataReceived);
        QVariantMap request;
        request.insert(DeviceGroup, false);
        link->AddLoadRequest(request, cmdIdentity, cmdListEmpty);
    }
}

void Orvane::enterCategoryView()
{
    if (usbManager && !usbManager->portName().isEmpty()) {
        emit enableWizardButton(true);
        usbManager->device()->openDevice(usbManager->portName());
    } else {
        setStateDisconnected();
    }
}

void Orvane::leaveCategoryView()
{
    if (IIoDevice *link = device())
        link->closeDevice();
    setStateDisconnected();
    alreadyConnectedShown = false;
}

// The group key of a device result and its flag: the one key that is no
// value key. Empty when there is no link to tell them apart.
QString Orvane::groupOfResult(const QVariantMap &result, bool *ok) const
{
    IIoDevice *link = device();
    if (!link)
        return QString();
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        if (it.value().type() == QVariant::Bool && link->groupForKey(it.key()).isEmpty()) {
            *ok = it.value().toBool();
            return it.key();
        }
    }
    return QString();
}

// Nothing such a row shows is the device's, and no slave may act on it.
void Orvane::markUnknown(const QString &group)
{
    IIoDevice *link = device();
    if (!link || !view)
        return;
    for (Category *category = view->firstCategory; category; category = category->nextItem) {
        for (WizInput *input = category->firstInput; input; input = input->nextItem) {
            if (input->isNotLoadable())
                continue;
            const QString owner = link->groupForKey(input->key());
            if (group.isEmpty() ? !owner.isEmpty() : owner == group)
                input->setValueUnknown(true);
        }
    }
}

void Orvane::inputDataReceived(QVariant result)
{
    resultReceived(result, false);
}

void Orvane::resultReceived(const QVariant &result, bool write)
{
    if (!view)
        return;
    const QVariantMap map = result.toMap();
    bool ok = false;
    QString group = groupOfResult(map, &ok);
    // A result that comes while the page holds no device (it went, or a box
    // took the page away) tells nothing of the device the page shows next:
    // that one is read afresh.
    if (!pageConnected)
        group.clear();
    const IoOrvanePcp::Outcome outcome = resultOutcome(ok);
    if (!group.isEmpty()) {
        if (outcome == IoOrvanePcp::Outcome::LineNotQuiet)
            lineNotQuiet = true;
        else if (wasSent(outcome))
            lineNotQuiet = false;
        if (ok) {
            readGroups.insert(group);
            failedReads.remove(group);
        } else if (!write) {
            failedReads.insert(group);
        }
    }
    // Rows of the shown page that a value of this result may reveal; the
    // wizard shows every category.
    QList<WizInput *> hidden;
    for (Category *category = view->firstCategory; category; category = category->nextItem) {
        if (category != view->currentCategory() && !view->isWizardActive())
            continue;
        for (WizInput *input = category->firstInput; input; input = input->nextItem) {
            if (!(input->state & WizInput::Shown))
                hidden << input;
        }
    }
    showValues(map);

    // A log walk goes on with its next read, or ends here.
    bool logEntry = false;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().type() == QVariant::Bool && logReadReceived(it.key(), it.value().toBool()))
            logEntry = true;
    }
    if (group.isEmpty())
        return;
    // A write that never left changed nothing on the device: the rows keep
    // what the user set, to be sent again. One that went may have been set.
    if (!ok && (!write || wasSent(outcome)))
        markUnknown(group);
    if (group == DeviceGroup) {
        if (ok) {
            identityKnown = true;
            identityFailed = false;
            // Selected while the identity was asked again: read it now.
            Category *waiting = categoryAfterIdentity;
            categoryAfterIdentity = nullptr;
            if (waiting && waiting == view->currentCategory() && deviceRevision != 0 && view->isActive())
                loadCategoryCommon(device(), false, waiting);
        } else if (!identityKnown) {
            identityFailed = true;
            identityUnusable =
                outcome == IoOrvanePcp::Outcome::Refused || outcome == IoOrvanePcp::Outcome::Unusable;
            categoryAfterIdentity = nullptr;
        }
    }
    if (ok && !logEntry)
        readRevealedRows(hidden);
    refreshStatus();
}

void Orvane::showValues(const QVariantMap &map)
{
    QString runKey;
    QVariantList run;
    auto flush = [&] {
        if (run.size() == 1)
            view->setInputValue(runKey, run.constFirst());
        else if (run.size() > 1)
            view->setInputValues(runKey, run);
    };
    // Values under one key come out item 1 first: the decoders insert them
    // in reverse.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key() != runKey && !run.isEmpty()) {
            flush();
            run.clear();
        }
        runKey = it.key();
        run << it.value();
    }
    flush();
    if (runKey == VersionKey && run.size() == 1)
        deviceRevision = revisionFromVersion(run.constFirst());
}

// A row that a value just revealed was not part of its category's read:
// read it now, not only on the next visit.
void Orvane::readRevealedRows(const QList<WizInput *> &hiddenBefore)
{
    IIoDevice *link = device();
    if (!link || !view || !view->isActive() || !link->isOpen())
        return;
    QStringList groups;
    for (WizInput *input : hiddenBefore) {
        if (!(input->state & WizInput::Shown) || input->isNotLoadable() || !input->isSupported(deviceRevision))
            continue;
        const QString group = link->groupForKey(input->key());
        if (!group.isEmpty() && !readGroups.contains(group) && !groups.contains(group)) {
            groups << group;
            link->AddLoadRequest(QVariantMap{{group, input->isCyclic()}}, cmdShowData, cmdListEmpty);
        }
    }
}

void Orvane::loadCategory(Category *category)
{
    if (deviceRevision != 0) {
        loadCategoryCommon(device(), false, category);
        return;
    }
    // The identity asked for the category before is still on its way: this
    // one is read once it came.
    if (categoryAfterIdentity && linkCarries(cmdIdentity) && category && view && !view->isWizardActive()) {
        categoryAfterIdentity = category;
        return;
    }
    // The identity went unanswered: ask again, and read the category once
    // it is known. Without it no row can be tested against the firmware.
    IIoDevice *link = device();
    if (identityFailed && link && link->isOpen() && category && view && !view->isWizardActive()) {
        identityFailed = false;
        categoryAfterIdentity = category;
        loadRevision();
        refreshStatus();
    }
}

void Orvane::reloadCategory(Category *category)
{
    loadCategoryCommon(device(), true, category);
}

void Orvane::loadCategoryCommon(IIoDevice *device, bool onlyCyclic, Category *category)
{
    if (!device || !category || !view || view->isWizardActive())
        return;
    category->requestLoad(onlyCyclic, device, cmdShowData, cmdListEmpty);
    // A log table is read afresh only when its category is reached from
    // another one, not on a poll or a return to the same category.
    if (category != lastLoadedCategory) {
        if (category == view->findCategory(QStringLiteral("Device")))
            loadErrorTable(ErrorTable, LoadNewest, device);
        else if (category == view->findCategory(QStringLiteral("PowerControl")))
            loadErrorTable(PowercontrolTable, LoadNewest, device);
    }
    lastLoadedCategory = category;
}

void Orvane::requestListEmpty(QVariant)
{
    // Requests queued before a box took the page away open the port again
    // to go out; that is no reason to go on polling a page nobody sees.
    if (!view || !view->isActive())
        return;
    // Without an identity every row with a minimum revision would count as
    // too new for the device, which is not known to be so.
    if (deviceRevision == 0 && !identityKnown)
        return;
    Category *current = view->currentCategory();
    if (current && current->hasCyclicInputs())
        reloadCategory(current);
}

void Orvane::saveCategory(Category *category)
{
    const bool sent = saveCategoryCommon(device(), category);
    // Nothing to wait for: only what was left out is to be told.
    if (!sent && saveAwaited.isEmpty() && !saveSkippedGroups.isEmpty())
        finishSave();
}

bool Orvane::saveCategoryCommon(IIoDevice *device, Category *category)
{
    // A closed link drops what it is handed: nothing would be answered.
    if (!device || !category || !device->isOpen())
        return false;
    if (!cmdSaveResult)
        cmdSaveResult = new CmdSaveResult(this);
    // A group that was not read holds blanks or defaults, not the device's
    // settings: writing it back would overwrite them.
    QStringList sent;
    QStringList skipped;
    const bool any = category->requestSave(
        device, cmdSaveResult, cmdListEmpty, [this](const QString &group) { return readGroups.contains(group); },
        &skipped, &sent);
    if (saveAwaited.isEmpty()) {
        saveFailedGroups.clear();
        saveUnconfirmedGroups.clear();
        saveUnsentGroups.clear();
        saveSkippedGroups.clear();
    }
    saveAwaited << sent;
    for (const QString &group : qAsConst(skipped)) {
        if (!saveSkippedGroups.contains(group))
            saveSkippedGroups << group;
    }
    savedCategory = category;
    return any;
}

void Orvane::saveResultReceived(QVariant result)
{
    resultReceived(result, true);
    bool ok = false;
    const QString group = groupOfResult(result.toMap(), &ok);
    if (!saveAwaited.removeOne(group))
        return;
    // The last answer of a group tells what the device holds: a write taken
    // after one refused or unanswered is set, whatever the earlier try said.
    saveFailedGroups.removeAll(group);
    saveUnconfirmedGroups.removeAll(group);
    saveUnsentGroups.removeAll(group);
    const IoOrvanePcp::Outcome outcome = resultOutcome(ok);
    if (ok) {
        wizardNotApplied.remove(group);
        wizardNotConfirmed.remove(group);
        wizardNotSent.remove(group);
        wizardNotRead.remove(group);
    } else if (outcome == IoOrvanePcp::Outcome::Refused) {
        saveFailedGroups << group;
    } else if (!wasSent(outcome)) {
        saveUnsentGroups << group;
    } else {
        // No answer is no refusal: the device may have taken it.
        saveUnconfirmedGroups << group;
    }
    if (saveAwaited.isEmpty())
        finishSave();
}

// Every write of the save has been answered: tell the user what was
// applied, and what was not.
void Orvane::finishSave()
{
    Category *category = savedCategory;
    const QStringList failed = saveFailedGroups;
    const QStringList unconfirmed = saveUnconfirmedGroups;
    const QStringList unsent = saveUnsentGroups;
    const QStringList skipped = saveSkippedGroups;
    saveFailedGroups.clear();
    saveUnconfirmedGroups.clear();
    saveUnsentGroups.clear();
    saveSkippedGroups.clear();

    QStringList notes;
    if (!failed.isEmpty())
        notes << tr("locSettingsNotApplied %1").arg(settingNames(category, failed));
    if (!unconfirmed.isEmpty())
        notes << tr("locSettingsNotConfirmed %1").arg(settingNames(category, unconfirmed));
    if (!unsent.isEmpty())
        notes << tr("locSettingsNotSent %1").arg(settingNames(category, unsent));
    if (!skipped.isEmpty())
        notes << tr("locSettingsNotRead %1").arg(settingNames(category, skipped));

    // What the device refused or did not confirm is read again: the page
    // must not go on showing values that it may not hold. What was never
    // sent stays as the user set it, to be sent again.
    if (IIoDevice *link = device()) {
        for (const QString &group : failed + unconfirmed)
            link->AddLoadRequest(QVariantMap{{group, false}}, cmdShowData, cmdListEmpty);
    }

    if (wizardActive || wizardEnding) {
        // The wizard tells it at its end, which may be waiting for this.
        // The last save of a group tells what became of it.
        const auto note = [this, category](QMap<QString, QString> &kind, const QStringList &groups) {
            for (const QString &group : groups) {
                for (QMap<QString, QString> *other : {&wizardNotApplied, &wizardNotConfirmed, &wizardNotSent})
                    other->remove(group);
                kind.insert(group, settingNames(category, {group}));
            }
        };
        note(wizardNotApplied, failed);
        note(wizardNotConfirmed, unconfirmed);
        note(wizardNotSent, unsent);
        for (const QString &group : skipped)
            wizardNotRead.insert(group, settingNames(category, {group}));
        saveNote = notes.join(QLatin1Char(' '));
        refreshStatus();
        showWizardEnd();
        return;
    }
    saveNote.clear();
    showNotice(mbDataSend, notes.isEmpty() ? tr("locOrvaneDataSend") : notes.join(QLatin1Char('\n')));
}

void Orvane::showNotice(MbNotify *box, const QString &text)
{
    if (!box || !messageboxReceiver)
        return;
    pendingNotices.append({box, text});
    showPendingNotice();
}

void Orvane::showPendingNotice()
{
    noticeRetryPosted = false;
    // The host drops a box asked for while another is up; one being put up
    // is not up yet.
    while (!pendingNotices.isEmpty() && !boxShown() && keepQueueDepth == 0 && !flowHoldsMessagePage()) {
        const PendingNotice notice = pendingNotices.takeFirst();
        if (!notice.box || !messageboxReceiver)
            continue;
        notice.box->setText(notice.text);
        ++keepQueueDepth;
        messageboxReceiver->showMessagebox(notice.box, false);
        --keepQueueDepth;
        if (!onMessagePage(notice.box)) {
            // Not taken: a box of someone else's is up.
            pendingNotices.prepend(notice);
            break;
        }
    }
    watchBoxesLeaving(!pendingNotices.isEmpty());
}

void Orvane::noticesMayCome()
{
    if (noticeRetryPosted || pendingNotices.isEmpty())
        return;
    noticeRetryPosted = true;
    // Whoever takes a box away finishes doing so first.
    QMetaObject::invokeMethod(this, &Orvane::showPendingNotice, Qt::QueuedConnection);
}

void Orvane::watchBoxesLeaving(bool watch)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (watch == watchingBoxes || !app)
        return;
    watchingBoxes = watch;
    if (watch)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
}

bool Orvane::eventFilter(QObject *watched, QEvent *event)
{
    // Every way a box goes (its own button, a flow that ends, the device's
    // removal, a box of the host's or of another plug-in) ends with the host
    // taking it off its message page.
    if (event->type() == QEvent::ParentChange && watched->isWidgetType()
        && !static_cast<QWidget *>(watched)->parentWidget())
        noticesMayCome();
    return IVarnoPlugin::eventFilter(watched, event);
}

bool Orvane::flowHoldsMessagePage() const
{
    return wizardPrepareShown || wizardActive || updateStarting || choosingFile || updateData.busy
           || internalUpdateData.busy;
}

QList<QWidget *> Orvane::boxes() const
{
    return {mbDeviceRemoved, mbDeviceDiscovered, mbProgress,        mbAlreadyConnected, mbDataSend,
            mbWizardExit,    mbWizardFinished,   mbInvalidRevision, mbFactoryReset,     mbDeleteInverter1,
            mbDeleteInverter2, mbDeleteInverter3, mbPreUpdate};
}

bool Orvane::onMessagePage(const QWidget *box)
{
    // The host makes a shown box a child of its message page and clears the
    // parent when it takes the box away.
    return box && box->parentWidget();
}

bool Orvane::boxShown() const
{
    const QList<QWidget *> all = boxes();
    return std::any_of(all.cbegin(), all.cend(), onMessagePage);
}

bool Orvane::answerStands() const
{
    const auto *button = qobject_cast<const QWidget *>(sender());
    if (!button)
        return true;
    const QList<QWidget *> all = boxes();
    for (const QWidget *box : all) {
        if (box && box->isAncestorOf(button))
            return onMessagePage(box);
    }
    return true;
}

bool Orvane::linkCarries(const ICommand *command) const
{
    const auto *link = qobject_cast<const IoOrvanePcp *>(device());
    return link && link->carries(command);
}

IoOrvanePcp::Outcome Orvane::resultOutcome(bool ok) const
{
    if (const auto *link = qobject_cast<const IoOrvanePcp *>(device()))
        return link->resultOutcome();
    return ok ? IoOrvanePcp::Outcome::Answered : IoOrvanePcp::Outcome::Unanswered;
}

bool Orvane::wasSent(IoOrvanePcp::Outcome outcome)
{
    return outcome != IoOrvanePcp::Outcome::NotSent && outcome != IoOrvanePcp::Outcome::LineNotQuiet;
}

void Orvane::retireCommand(CmdControllerResult *command)
{
    if (!command)
        return;
    command->abandon(&Orvane::retiredCommandRan);
    retiredCommands << command;
    releaseRetiredCommands();
}

void Orvane::retiredCommandRan(QVariant)
{
    releaseRetiredCommands();
}

void Orvane::releaseRetiredCommands()
{
    for (auto it = retiredCommands.begin(); it != retiredCommands.end();) {
        if (linkCarries(*it)) {
            ++it;
            continue;
        }
        // It may be the command that is running now.
        (*it)->deleteLater();
        it = retiredCommands.erase(it);
    }
}

// The settings of the given groups as the user knows them: their rows'
// labels, or the heading above a row that has none.
QString Orvane::settingNames(Category *category, const QStringList &groups) const
{
    IIoDevice *link = device();
    QStringList names;
    if (category && link) {
        QString heading;
        for (WizInput *input = category->firstInput; input; input = input->nextItem) {
            const QString label = QTextDocumentFragment::fromHtml(input->labelText()).toPlainText().trimmed();
            if (input->isReadOnly()) {
                if (!label.isEmpty())
                    heading = label;
                continue;
            }
            if (!groups.contains(link->groupForKey(input->key())))
                continue;
            const QString name = label.isEmpty() ? heading : label;
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    }
    if (names.isEmpty())
        names = groups;
    return names.join(QStringLiteral(", "));
}

void Orvane::leaveCategory(Category *category)
{
    // A running export's reads are no reads of the category left, and the
    // writes of a save, a restore or the wizard's end still on their way
    // must reach the device; so must what was queued before a notice that
    // is being shown.
    if (keepQueueDepth > 0 || !wizardWrites.isEmpty() || exportRunning || !saveAwaited.isEmpty()
        || !restoreQueue.isEmpty())
        return;
    leaveCategoryCommon(device(), category);
}

void Orvane::leaveCategoryCommon(IIoDevice *device, Category *)
{
    if (!device)
        return;
    const bool identityAwaited = linkCarries(cmdIdentity);
    device->clearRequests();
    // The reads of a walk are dropped with the queue.
    stopLogWalks();
    // So may be the identity read: then it counts as failed, and the next
    // category asks again.
    if (identityAwaited && !linkCarries(cmdIdentity)) {
        categoryAfterIdentity = nullptr;
        identityFailed = !identityKnown;
    }
    // So may be the readiness read of a confirmed update: it ends there,
    // and the user, who confirmed it, learns so.
    if (updateStarting && !choosingFile && !linkCarries(updateData.preCheckCommand)) {
        updateStarting = false;
        // Not from in here: a box that takes the page leaves it before the
        // host counts that box as up.
        pendingNotices.append({mbDataSend, tr("locUpdateNotBegun")});
        noticesMayCome();
    }
    releaseRetiredCommands();
}

void Orvane::saveInputValue(WizInput *input, QVariant value)
{
    IIoDevice *link = device();
    if (!link || !input)
        return;
    // The search start ends the wizard, whose notice waits for its answer.
    const bool endsWizard = input == startScanInput && wizardActive && view;
    const QString group = link->groupForKey(input->key());
    if (!group.isEmpty()) {
        QVariantMap request;
        request.insert(group, false);
        request.insert(input->key(), value);
        link->AddLoadRequest(request, endsWizard ? wizardWrite(input, group) : cmdShowData, cmdListEmpty);
    }
    if (endsWizard)
        view->onWizardHideFinished();
}

void Orvane::_messageboxDeviceResetMb()
{
    if (!answerStands())
        return;
    removedNote.clear();
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, true);
}

void Orvane::_messageboxDeviceResetMbNoCatReset()
{
    if (!answerStands())
        return;
    removedShown = false;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, false);
}

void Orvane::_messageboxDeviceDiscoveredAcceptClicked()
{
    if (!answerStands())
        return;
    if (!messageboxReceiver || !view)
        return;
    messageboxReceiver->closeMessagebox(false, true);
    messageboxReceiver->closeMessageboxAndShow(view, false);
}

void Orvane::orvaneAlreadyConnectedClicked()
{
    if (!answerStands())
        return;
    if (mbProgress)
        mbProgress->ackButton()->disconnect();
    if (!messageboxReceiver)
        return;
    // The first call takes the box away, the second the page under it.
    messageboxReceiver->closeMessagebox(false, true);
    messageboxReceiver->closeMessagebox(false, true);
}
