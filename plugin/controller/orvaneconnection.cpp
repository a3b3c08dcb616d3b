// Orvane: following the device (discovery, connection, removal) and moving
// values between the page and the device link.

#include "orvane.h"

#include <QPushButton>

#include "category.h"
#include "categoryview.h"
#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"
#include "imessageboxcommands.h"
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
            // Back to the page under the removed box, which connects.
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
    if (messageboxReceiver && view && view->isActive()) {
        if (internalUpdateData.busy || updateData.busy) {
            internalUpdateData.busy = false;
            updateData.busy = false;
            messageboxReceiver->closeMessagebox(false, true);
        }
        mbDeviceRemoved->setText(tr("locOrvaneRemovedMsg"));
        messageboxReceiver->showMessagebox(mbDeviceRemoved, false);
        removedShown = true;
    }
    // An update's long verification time-out must not outlive its device.
    if (IIoDevice *link = device())
        link->setReplyTimeout(-1);
    setStateDisconnected();
    invalidRevisionShown = false;
    deviceRevision = 0;
}

void Orvane::orvaneConnected()
{
    setStateConnected();
    if (selector)
        selector->setEnabled(true);
}

void Orvane::orvaneFailed()
{
    if (alreadyConnectedShown)
        return;
    if (mbAlreadyConnected) {
        mbAlreadyConnected->setText(tr("locOrvaneAlreadyConnected"));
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
    if (usbManager)
        view->setStatusText(tr("locDeviceConnected %1").arg(usbManager->friendlyName()));
    view->setEnabled(true);
    if (view->isActive())
        emit enableWizardButton(true);
    loadRevision();
}

void Orvane::setStateDisconnected()
{
    if (IIoDevice *link = device())
        link->closeDevice();
    if (view) {
        view->clearAllInputs();
        view->setStatusText(tr("locDeviceDisconnected"));
        view->setEnabled(false);
    }
    emit enableWizardButton(false);
}

void Orvane::loadRevision()
{
    if (IIoDevice *link = device()) {
        QVariantMap request;
        request.insert(QStringLiteral("DEVICE"), false);
        link->AddLoadRequest(request, cmdShowData, cmdListEmpty);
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

void Orvane::inputDataReceived(QVariant result)
{
    if (!view)
        return;
    const QVariantMap map = result.toMap();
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

void Orvane::loadCategory(Category *category)
{
    if (deviceRevision != 0)
        loadCategoryCommon(device(), false, category);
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
    if (!view)
        return;
    Category *current = view->currentCategory();
    if (current && current->hasCyclicInputs())
        reloadCategory(current);
}

void Orvane::saveCategory(Category *category)
{
    const bool sent = saveCategoryCommon(device(), category);
    if (sent && !wizardActive && mbDataSend && messageboxReceiver) {
        mbDataSend->setText(tr("locOrvaneDataSend"));
        keepQueuedRequests = true;
        messageboxReceiver->showMessagebox(mbDataSend, false);
        keepQueuedRequests = false;
    }
}

bool Orvane::saveCategoryCommon(IIoDevice *device, Category *category)
{
    if (!device || !category)
        return false;
    return category->requestSave(device, cmdShowData, cmdListEmpty);
}

void Orvane::leaveCategory(Category *category)
{
    // A running export's reads are no reads of the category left.
    if (keepQueuedRequests || exportRunning)
        return;
    leaveCategoryCommon(device(), category);
}

void Orvane::leaveCategoryCommon(IIoDevice *device, Category *)
{
    if (device)
        device->clearRequests();
}

void Orvane::saveInputValue(WizInput *input, QVariant value)
{
    IIoDevice *link = device();
    if (!link || !input)
        return;
    const QString group = link->groupForKey(input->key());
    if (!group.isEmpty()) {
        QVariantMap request;
        request.insert(group, false);
        request.insert(input->key(), value);
        link->AddLoadRequest(request, cmdShowData, cmdListEmpty);
    }
    if (input == startScanInput && wizardActive && view)
        view->onWizardHideFinished();
}

void Orvane::_messageboxDeviceResetMb()
{
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, true);
}

void Orvane::_messageboxDeviceResetMbNoCatReset()
{
    removedShown = false;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(false, false);
}

void Orvane::_messageboxDeviceDiscoveredAcceptClicked()
{
    if (!messageboxReceiver || !view)
        return;
    messageboxReceiver->closeMessagebox(false, true);
    messageboxReceiver->closeMessageboxAndShow(view, false);
}

void Orvane::orvaneAlreadyConnectedClicked()
{
    if (mbProgress)
        mbProgress->ackButton()->disconnect();
    if (!messageboxReceiver)
        return;
    // The first call takes the box away, the second the page under it.
    messageboxReceiver->closeMessagebox(false, true);
    messageboxReceiver->closeMessagebox(false, true);
}
