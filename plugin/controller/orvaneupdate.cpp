// Orvane: the firmware ("*.fwi") and type-table ("*.tti") update. Both kinds
// read their file, have the device prepare (INIT), send the image in numbered
// 128-byte blocks, each echoed by the device before the next one goes, and on
// the user's word end with FINISH, whose reply carries the device's check
// code. Every step is queued from the reply handler of the step before, so
// one update request is outstanding at a time.

#include "orvane.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>

#include "categoryview.h"
#include "iiodevice.h"
#include "imessageboxcommands.h"
#include "mbdevicediscovered.h"
#include "mbnotify.h"
#include "mbprogress.h"
#include "orvaneusbmanager.h"

namespace {

// Unacknowledged INIT replies since the last acknowledged one, and the same
// for blocks. Shared by both kinds, which never run together.
int initRetryCount = 0;
int transmitRetryCount = 0;

// A failed step is sent again while its count is at most this.
constexpr int InitRepeats = 49;
constexpr int TransmitRepeats = 99;

constexpr int BlockBytes = 128;
// The block index travels in 16 bits; a longer image would overwrite its start.
constexpr qint64 MaxBlocks = 65536;
// A firmware file starts with a header that is not sent.
constexpr qint64 FirmwareHeaderBytes = 4608;
constexpr qint64 MinFirmwareFileBytes = FirmwareHeaderBytes + BlockBytes;
constexpr qint64 MaxFirmwareFileBytes = FirmwareHeaderBytes + MaxBlocks * BlockBytes + BlockBytes - 1;
// A type table states its length at offset 32; the file is that plus room,
// rounded to whole 512-byte sectors.
constexpr int TypeTableLengthOffset = 32;
constexpr qint64 MinTypeTableFileBytes = TypeTableLengthOffset + 4;
constexpr qint64 MaxTypeTableFileBytes = MaxBlocks * BlockBytes;

const QString PreUpdateGroup = QStringLiteral("PRE_UPDATE");
const QString PreUpdateKey = QStringLiteral("pre_update");
const QString TransmitGroup = QStringLiteral("TRANSMIT_UPDATE");
const QString TransmitKey = QStringLiteral("transmit");
const QString FinishGroup = QStringLiteral("FINISH_UPDATE");
const QString FinishKey = QStringLiteral("finish");

enum class FileVerdict { Read, Unreadable, WrongSize };

// Reads a whole update file of minBytes to maxBytes. Only plain files are
// opened: a pipe or a device node could block the GUI thread in open or read.
FileVerdict readUpdateFile(const QString &path, qint64 minBytes, qint64 maxBytes, QByteArray *bytes)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return FileVerdict::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileVerdict::Unreadable;
    const qint64 size = file.size();
    if (size < minBytes || size > maxBytes)
        return FileVerdict::WrongSize;
    *bytes = file.readAll();
    // A file that changed under us is not the file whose size was checked.
    if (file.error() != QFileDevice::NoError || bytes->size() != size)
        return FileVerdict::Unreadable;
    return FileVerdict::Read;
}

bool typeTableSizeFits(const QByteArray &file)
{
    if (file.size() < MinTypeTableFileBytes)
        return false;
    const quint32 length = qFromLittleEndian<quint32>(file.constData() + TypeTableLengthOffset);
    const quint32 expected = (length + 576u) - ((length + 64u) % 512u);
    return quint32(file.size()) == expected;
}

QVariantMap initRequest(bool internal)
{
    QVariantMap request;
    if (internal) {
        request.insert(QStringLiteral("INIT_INTERNAL_UPDATE"), false);
        request.insert(QStringLiteral("init_internal"), true);
    } else {
        request.insert(QStringLiteral("INIT_UPDATE"), false);
        request.insert(QStringLiteral("init"), true);
    }
    return request;
}

QVariantMap finishRequest(bool check)
{
    QVariantMap request;
    request.insert(FinishGroup, false);
    request.insert(FinishKey, check);
    return request;
}

// The reply flag of a step: the first entry of its result map.
bool acknowledged(const QVariant &result)
{
    const QVariantMap map = result.toMap();
    return !map.isEmpty() && map.cbegin().value().toBool();
}

void dropAckConnections(MbProgress *box)
{
    if (box)
        box->ackButton()->disconnect();
}

// Enables the progress box's button for one slot.
void armAck(Orvane *orvane, void (Orvane::*slot)())
{
    if (MbProgress *box = orvane->mbProgress) {
        box->setAckEnabled(true);
        QObject::connect(box->ackButton(), &QPushButton::clicked, orvane, slot);
    }
}

IIoDevice *linkOf(const Orvane *orvane)
{
    return orvane->usbManager ? orvane->usbManager->device() : nullptr;
}

// The file is read and the kind's data set: show the progress and have the
// device prepare.
void startUpdate(Orvane *orvane, Orvane::UpdateData *data, bool internal)
{
    // Each update gets its full share of repeats, whatever the last one used.
    initRetryCount = 0;
    transmitRetryCount = 0;
    if (MbProgress *box = orvane->mbProgress) {
        // An update that ended with the device's removal may have left the button armed.
        dropAckConnections(box);
        box->setBusyStyle(internal);
        box->setText(internal ? Orvane::tr("locInternalUpdateProgressStep1") : Orvane::tr("locUpdateProgressStep1"));
        box->setValue(0);
        box->setMaximum(data->blockCount);
        box->setAckEnabled(false);
        orvane->messageboxReceiver->showMessagebox(box, true);
        // A box of someone else's is up: an update that nobody can follow
        // or end is not started, and the user, who confirmed it, learns so
        // once that box is gone.
        if (!box->parentWidget()) {
            data->busy = false;
            orvane->showNotice(orvane->mbDataSend, Orvane::tr("locUpdateNotStarted"));
            return;
        }
    }
    if (IIoDevice *link = linkOf(orvane))
        link->AddLoadRequest(initRequest(internal), data->initCommand, nullptr);
}

// The first steps of both check handlers; answers the result as a map.
QVariantMap endUpdateCheck(Orvane *orvane, const QVariant &result)
{
    dropAckConnections(orvane->mbProgress);
    if (orvane->mbProgress)
        orvane->mbProgress->setMaximum(100);
    if (IIoDevice *link = linkOf(orvane))
        link->setReplyTimeout(-1); // the link's default, the device's 50 ms
    return result.toMap();
}

// Without a handled check code the box would stay up with nothing to press,
// and the host keeps its navigation locked while a box is shown.
void showUpdateCheckFailure(Orvane *orvane, const QString &text)
{
    if (text.isEmpty() || !orvane->mbProgress)
        return;
    orvane->mbProgress->setText(text);
    armAck(orvane, &Orvane::endUpdateCheckFailure);
}

// The update file that the user picks; empty when none.
QString pickUpdateFile(Orvane *orvane, const QString &caption, const QString &pattern)
{
    const QString filter = caption + QLatin1Char(' ') + pattern;
    if (orvane->chooseUpdateFile)
        return orvane->chooseUpdateFile(orvane->view, caption, filter);
    return QFileDialog::getOpenFileName(orvane->view, caption, QString(), filter);
}

} // namespace

QString Orvane::askForFile(const QString &cutNote, const std::function<QString()> &dialog)
{
    // A dialog over a page without its device would be disabled with it.
    if (!pageHoldsDevice()) {
        showNotice(mbDataSend, cutNote);
        return QString();
    }
    const quint64 session = deviceSession;
    // A notice put up under the dialog would take the page, and the link
    // with it, from the flow the dialog is for.
    choosingFile = true;
    fileChoiceCut = cutNote;
    const QString path = dialog();
    choosingFile = false;
    fileChoiceCut.clear();
    noticesMayCome();
    // The dialog ran the event loop. The device may have gone: the flow was
    // for that one, and the removed box has told what its going cut. Or a
    // box took the page and closed the link: the dialog gave way as the page
    // was disabled, or a file chosen all the same cannot be used.
    if (session != deviceSession)
        return QString();
    if (!pageHoldsDevice()) {
        showNotice(mbDataSend, cutNote);
        return QString();
    }
    return path;
}

bool Orvane::pageHoldsDevice() const
{
    IIoDevice *link = device();
    return view && view->isActive() && pageConnected && deviceAvailable() && link && link->isOpen();
}

// The firmware start, once the device has said it is ready.
void Orvane::chooseFirmware()
{
    // The device went meanwhile, or the flow ended otherwise.
    if (!updateStarting)
        return;
    QString path;
    if (!updateData.busy) {
        path = askForFile(tr("locUpdateNotBegun"), [this] {
            return pickUpdateFile(this, tr("locUpdateDialog"), QStringLiteral("(*.fwi)"));
        });
    }
    updateStarting = false;
    if (path.isEmpty() || !messageboxReceiver) {
        noticesMayCome();
        return;
    }

    QByteArray file;
    switch (readUpdateFile(path, MinFirmwareFileBytes, MaxFirmwareFileBytes, &file)) {
    case FileVerdict::Unreadable:
        showNotice(mbDataSend, tr("locUpdateFileUnreadable"));
        return;
    case FileVerdict::WrongSize:
        showNotice(mbDataSend, tr("locUpdateFileInvalid"));
        return;
    case FileVerdict::Read:
        break;
    }

    updateData.busy = true;
    updateData.image = file.mid(FirmwareHeaderBytes);
    updateData.blockCount = updateData.image.size() / BlockBytes;
    updateData.blockIndex = 0;
    startUpdate(this, &updateData, false);
    noticesMayCome();
}

void Orvane::doUpdate(WizInput *, QVariant)
{
    if (!mbPreUpdate || !messageboxReceiver)
        return;
    mbPreUpdate->setText(tr("locPreUpdateMb"));
    messageboxReceiver->showMessagebox(mbPreUpdate, true);
}

void Orvane::messageboxPreUpdateOkClicked()
{
    if (!answerStands())
        return;
    IIoDevice *link = device();
    // From here to its progress box the update holds the message page: a
    // notice that waited behind the question would take the box's place.
    if (link && link->isOpen() && updateData.preCheckCommand && !updateData.busy)
        updateStarting = true;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(true, false);
    if (!link || !updateData.preCheckCommand)
        return;
    QVariantMap request;
    request.insert(PreUpdateGroup, false);
    link->AddLoadRequest(request, updateData.preCheckCommand, nullptr);
}

void Orvane::preUpdate(QVariant result)
{
    if (updateData.busy || !device() || !result.toMap().contains(PreUpdateKey)) {
        if (updateStarting) {
            updateStarting = false;
            noticesMayCome();
        }
        return;
    }
    // The file dialog runs an event loop of its own; not inside the link's
    // reply handling. Until it is up, the readiness read is over all the
    // same and the notices still wait.
    choosingFile = updateStarting;
    QTimer::singleShot(0, this, [this] {
        choosingFile = false;
        chooseFirmware();
    });
}

void Orvane::doInternalUpdate(WizInput *, QVariant)
{
    if (internalUpdateData.busy || !device())
        return;
    const QString path = askForFile(tr("locUpdateNotBegun"), [this] {
        return pickUpdateFile(this, tr("locInternalUpdateDialog"), QStringLiteral("(*.tti)"));
    });
    if (path.isEmpty() || !messageboxReceiver)
        return;

    QByteArray file;
    const FileVerdict verdict = readUpdateFile(path, MinTypeTableFileBytes, MaxTypeTableFileBytes, &file);
    if (verdict == FileVerdict::Unreadable) {
        showNotice(mbDataSend, tr("locUpdateFileUnreadable"));
        return;
    }
    if (verdict == FileVerdict::WrongSize || !typeTableSizeFits(file)) {
        showNotice(mbDataSend, tr("locTtiInvalid"));
        return;
    }

    internalUpdateData.busy = true;
    internalUpdateData.image = file;
    internalUpdateData.blockCount = file.size() / BlockBytes;
    internalUpdateData.blockIndex = 0;
    startUpdate(this, &internalUpdateData, true);
    noticesMayCome();
}

void Orvane::initUpdate(QVariant result)
{
    initUpdateCommon(result, tr("locUpdateProgressErrorStep1"), tr("locUpdateProgressStep2"), &updateData, false);
}

void Orvane::initInternalUpdate(QVariant result)
{
    initUpdateCommon(result, tr("locInternalUpdateProgressErrorStep1"), tr("locInternalUpdateProgressStep2"),
                     &internalUpdateData, true);
}

void Orvane::initUpdateCommon(QVariant result, QString errorText, QString progressText, Orvane::UpdateData *data,
                              bool internal)
{
    // A reply that comes after the update was abandoned (the device went)
    // must not start it again.
    if (!data || !data->busy)
        return;
    IIoDevice *link = device();
    if (acknowledged(result)) {
        initRetryCount = 0;
        if (mbProgress) {
            mbProgress->setText(progressText);
            mbProgress->setValue(data->blockIndex);
        }
        if (link)
            link->AddLoadRequest(internal ? buildInternalUpdateTransmitData() : buildUpdateTransmitData(),
                                 data->transmitCommand, nullptr);
    } else if (initRetryCount > InitRepeats) {
        if (mbProgress)
            mbProgress->setText(errorText);
        armAck(this, internal ? &Orvane::messageboxInternalUpdateErrorClicked : &Orvane::messageboxUpdateErrorClicked);
        ++initRetryCount;
    } else {
        if (link)
            link->AddLoadRequest(initRequest(internal), data->initCommand, nullptr);
        ++initRetryCount;
    }
}

QVariant Orvane::buildUpdateTransmitData()
{
    return buildUpdateTransmitDataCommon(TransmitGroup, TransmitKey, &updateData);
}

QVariant Orvane::buildInternalUpdateTransmitData()
{
    return buildUpdateTransmitDataCommon(TransmitGroup, TransmitKey, &internalUpdateData);
}

QVariant Orvane::buildUpdateTransmitDataCommon(QString groupKey, QString valueKey, Orvane::UpdateData *data)
{
    const quint16 index = quint16(data->blockIndex);
    QByteArray block;
    block.reserve(2 + BlockBytes);
    block.append(char(index >> 8));
    block.append(char(index & 0xFF));
    block.append(data->image.mid(data->blockIndex * BlockBytes, BlockBytes));
    QVariantMap request;
    request.insert(groupKey, false);
    request.insert(valueKey, block);
    return request;
}

void Orvane::transmitUpdate(QVariant result)
{
    transmitUpdateCommon(result, tr("locUpdateProgressErrorStep2"), tr("locUpdateProgressStep3"), &updateData, false);
}

void Orvane::transmitInternalUpdate(QVariant result)
{
    transmitUpdateCommon(result, tr("locInternalUpdateProgressErrorStep2"), tr("locInternalUpdateProgressStep3"),
                         &internalUpdateData, true);
}

void Orvane::transmitUpdateCommon(QVariant result, QString errorText, QString doneText, Orvane::UpdateData *data,
                                  bool internal)
{
    if (!data || !data->busy)
        return;
    dropAckConnections(mbProgress);
    if (acknowledged(result)) {
        transmitRetryCount = 0;
        const int next = data->blockIndex + 1;
        data->blockIndex = next;
        if (next < data->blockCount) {
            if (mbProgress)
                mbProgress->setValue(next);
            if (IIoDevice *link = device())
                link->AddLoadRequest(internal ? buildInternalUpdateTransmitData() : buildUpdateTransmitData(),
                                     data->transmitCommand, nullptr);
        } else if (mbProgress) {
            mbProgress->setText(doneText);
            mbProgress->setValue(next);
            armAck(this, internal ? &Orvane::messageboxInternalUpdateFinishedClicked
                                  : &Orvane::messageboxUpdateFinishedClicked);
        }
    } else if (transmitRetryCount <= TransmitRepeats) {
        if (internal)
            updateInternalTimeout();
        else
            updateTimeout();
        ++transmitRetryCount;
    } else {
        if (mbProgress)
            mbProgress->setText(errorText);
        armAck(this, internal ? &Orvane::messageboxInternalUpdateErrorClicked : &Orvane::messageboxUpdateErrorClicked);
        ++transmitRetryCount;
    }
}

void Orvane::updateTimeout()
{
    if (IIoDevice *link = device())
        link->AddLoadRequest(buildUpdateTransmitData(), updateData.transmitCommand, nullptr);
}

void Orvane::updateInternalTimeout()
{
    if (IIoDevice *link = device())
        link->AddLoadRequest(buildInternalUpdateTransmitData(), internalUpdateData.transmitCommand, nullptr);
}

void Orvane::messageboxUpdateFinishedClicked()
{
    if (!answerStands())
        return;
    IIoDevice *link = device();
    if (!link)
        return;
    // The device checks the whole image before it answers.
    link->setReplyTimeout(updateCheckTimeoutMs);
    if (mbProgress) {
        mbProgress->setText(tr("locStartingUpdateCheck"));
        mbProgress->setAckEnabled(false);
        mbProgress->setMaximum(0);
        mbProgress->setValue(0);
        mbProgress->setBusyStyle(true);
    }
    link->AddLoadRequest(finishRequest(true), updateData.checkCommand, nullptr);
}

void Orvane::messageboxInternalUpdateFinishedClicked()
{
    if (!answerStands())
        return;
    dropAckConnections(mbProgress);
    IIoDevice *link = device();
    if (!link)
        return;
    link->setReplyTimeout(updateCheckTimeoutMs);
    link->AddLoadRequest(finishRequest(true), internalUpdateData.checkCommand, nullptr);
}

void Orvane::checkUpdate(QVariant result)
{
    // The update was given up (its device went): nothing is left to tell.
    if (!updateData.busy)
        return;
    QString failure;
    const QVariantMap map = endUpdateCheck(this, result);
    const auto code = map.constFind(FinishKey);
    if (code == map.cend()) {
        // No valid reply within the check's time-out.
        failure = tr("locUpdateCheckTimeoutFailure");
    } else {
        switch (code->toInt()) {
        case 0:
            if (messageboxReceiver && view)
                messageboxReceiver->closeMessageboxAndShow(view, true);
            break;
        case 1:
            failure = tr("locUpdateCheckOemFailure");
            break;
        case 2:
            failure = tr("locUpdateCheckCrcFailure");
            break;
        case 3:
            failure = tr("locUpdateCheckTimeoutFailure");
            break;
        default:
            failure = tr("locUpdateCheckUnknownFailure %1").arg(code->toInt());
            break;
        }
    }
    showUpdateCheckFailure(this, failure);
    updateData.busy = false;
}

void Orvane::checkInternalUpdate(QVariant result)
{
    if (!internalUpdateData.busy)
        return;
    QString failure;
    const QVariantMap map = endUpdateCheck(this, result);
    const auto code = map.constFind(FinishKey);
    if (code == map.cend()) {
        failure = tr("locUpdateInternalCheckTimeoutFailure");
    } else {
        switch (code->toInt()) {
        case 0:
            if (messageboxReceiver && view)
                messageboxReceiver->closeMessageboxAndShow(view, false);
            break;
        case 2:
            failure = tr("locUpdateInternalCheckCrcFailure");
            break;
        case 3:
            failure = tr("locUpdateInternalCheckTimeoutFailure");
            break;
        default:
            // The box still says the update went well: it must not stay.
            failure = tr("locUpdateCheckUnknownFailure %1").arg(code->toInt());
            break;
        }
    }
    showUpdateCheckFailure(this, failure);
    internalUpdateData.busy = false;
}

void Orvane::endUpdateCheckFailure()
{
    if (!answerStands())
        return;
    updateData.busy = false;
    dropAckConnections(mbProgress);
    if (messageboxReceiver && view)
        messageboxReceiver->closeMessageboxAndShow(view, true);
}

void Orvane::messageboxUpdateErrorClicked()
{
    if (!answerStands())
        return;
    messageboxUpdateErrorClickedCommon(&updateData);
}

void Orvane::messageboxInternalUpdateErrorClicked()
{
    if (!answerStands())
        return;
    messageboxUpdateErrorClickedCommon(&internalUpdateData);
}

void Orvane::messageboxUpdateErrorClickedCommon(Orvane::UpdateData *data)
{
    dropAckConnections(mbProgress);
    if (messageboxReceiver && view)
        messageboxReceiver->closeMessageboxAndShow(view, false);
    // Tells the device to drop what it received.
    if (IIoDevice *link = device())
        link->AddLoadRequest(finishRequest(false), nullptr, nullptr);
    if (data)
        data->busy = false;
}
