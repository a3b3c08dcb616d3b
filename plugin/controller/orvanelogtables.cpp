// Orvane: the fault memory and the power-control log as tables, read one
// entry per request, and the marking of all faults as read.

#include "orvane.h"

#include <QTimer>

#include "cmdcontrollerresult.h"
#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"
#include "kivdatatable.h"
#include "wizinputbutton.h"
#include "wizinputtable.h"

#include <QTableWidget>

namespace {

constexpr int AcceptDelayMs = 1000;
// A first page: the newest entry and 99 before it.
constexpr int NewestPrevReads = 99;
// The device's cursor stays on the oldest entry read, so a further page
// goes on from there.
constexpr int MorePrevReads = 101;
constexpr int OlderPrevReads = 99;

const QString LogGroups[2][2] = {
    {QStringLiteral("ERROR_NEWEST"), QStringLiteral("ERROR_PREV")},
    {QStringLiteral("PC_LOG_NEWEST"), QStringLiteral("PC_LOG_PREV")},
};

} // namespace

void Orvane::abandonLogRead(int type)
{
    if (!logWalks[type].awaiting || !logReadCommand[type])
        return;
    retireCommand(logReadCommand[type]);
    logReadCommand[type] = nullptr;
}

void Orvane::loadErrorTable(Orvane::LogTableType type, Orvane::LogTableOperation operation, IIoDevice *device)
{
    WizInputtable *table = nullptr;
    switch (type) {
    case ErrorTable:
        table = errorTable;
        break;
    case PowercontrolTable:
        table = pcLogTable;
        break;
    }
    if (!device || !table)
        return;
    LogWalk &walk = logWalks[type];
    // A walk on another device is not this one's to continue.
    if (walk.device != device) {
        abandonLogRead(type);
        walk = LogWalk();
        walk.device = device;
        logWalkOrder.removeAll(int(type));
    }
    // A walk that lost a read must not be continued: the device may have
    // moved on past the entry it lost, and the table would skip it without a
    // word. It starts again at the newest entry and reads as far as the
    // continuation would have.
    const auto restart = [&](int prevReads) {
        abandonLogRead(type);
        table->clearRows();
        // A fresh walk: it does not wait for a read of the old one, which
        // may never be answered once its queue was dropped.
        walk.newestNext = true;
        walk.prevLeft = prevReads;
        walk.awaiting = false;
        logCursorLost[type] = false;
    };
    const int shownEntries = table->table()->tableWidget()->rowCount();
    switch (operation) {
    case LoadNewest:
        restart(NewestPrevReads);
        break;
    case LoadOlder:
        if (logCursorLost[type])
            restart(qMax(shownEntries - 1, 0) + OlderPrevReads);
        else
            walk.prevLeft += OlderPrevReads;
        break;
    case LoadMore:
        if (logCursorLost[type])
            restart(qMax(shownEntries - 1, 0) + MorePrevReads);
        else
            walk.prevLeft += MorePrevReads;
        break;
    default:
        return;
    }
    if (logStoppedEntries >= 0) {
        logStoppedEntries = -1;
        refreshStatus();
    }
    if (!logWalkOrder.contains(int(type)))
        logWalkOrder << int(type);
    continueLogWalks();
}

// Queues the next read of the walk in front, unless one of it is on its way.
// Each read is queued once the one before it was answered, so a walk that
// meets a silent device ends there instead of waiting out every read.
void Orvane::continueLogWalks()
{
    while (!logWalkOrder.isEmpty()) {
        const int type = logWalkOrder.constFirst();
        LogWalk &walk = logWalks[type];
        if (walk.awaiting)
            return;
        IIoDevice *link = walk.device;
        // A closed link drops what it is handed; the walk ends as the queued
        // reads would.
        if (link && link->isOpen() && (walk.newestNext || walk.prevLeft > 0)) {
            const QString group = walk.newestNext ? LogGroups[type][0] : LogGroups[type][1];
            if (walk.newestNext)
                walk.newestNext = false;
            else
                --walk.prevLeft;
            walk.awaiting = true;
            if (!logReadCommand[type])
                logReadCommand[type] = new CmdControllerResult(this, &Orvane::inputDataReceived);
            link->AddLoadRequest(QVariantMap{{group, false}}, logReadCommand[type], cmdListEmpty);
            return;
        }
        walk = LogWalk();
        logWalkOrder.removeFirst();
    }
}

// A log entry came in: the walk goes on, or ends at its first failed read
// with the entries it has.
bool Orvane::logReadReceived(const QString &group, bool ok)
{
    int type = -1;
    for (int t = 0; t < 2; ++t) {
        if (group == LogGroups[t][0] || group == LogGroups[t][1])
            type = t;
    }
    if (type < 0)
        return false;
    LogWalk &walk = logWalks[type];
    if (!walk.awaiting)
        return true;
    walk.awaiting = false;
    if (!ok) {
        // A read that never left did not move the device's cursor; still,
        // the walk ends with the line that held it back.
        logCursorLost[type] = true;
        walk.newestNext = false;
        walk.prevLeft = 0;
        WizInputtable *table = type == ErrorTable ? errorTable : pcLogTable;
        logStoppedEntries = table ? table->table()->tableWidget()->rowCount() : 0;
        logStoppedUnsent = !wasSent(resultOutcome(false));
    }
    continueLogWalks();
    return true;
}

void Orvane::stopLogWalks()
{
    // A read on its way is dropped with the queue, its entry with it.
    // It may also stay queued, on a link that was not busy: then its entry
    // must not pass for one of the next walk.
    for (int type = 0; type < 2; ++type) {
        if (logWalks[type].awaiting)
            logCursorLost[type] = true;
        abandonLogRead(type);
        logWalks[type] = LogWalk();
    }
    logWalkOrder.clear();
}

void Orvane::errorTableButtonClicked(WizInputtable::ButtonType type)
{
    if (type != WizInputtable::Newest && type != WizInputtable::Prev)
        return;
    if (IIoDevice *link = device())
        loadErrorTable(ErrorTable, type == WizInputtable::Newest ? LoadNewest : LoadMore, link);
}

void Orvane::powercontrolTableButtonClicked(WizInputtable::ButtonType type)
{
    if (type != WizInputtable::Newest && type != WizInputtable::Prev)
        return;
    if (IIoDevice *link = device())
        loadErrorTable(PowercontrolTable, type == WizInputtable::Newest ? LoadNewest : LoadMore, link);
}

// Runs before the view passes the press on as the acknowledgement write, so
// the reload that the timer starts queues behind that write.
void Orvane::acceptErrors(WizInput *, QVariant)
{
    flowTimer(QStringLiteral("acceptTimer"), AcceptDelayMs, &Orvane::acceptTimeout)->start();
    if (acceptErrorInput)
        acceptErrorInput->setEnabled(false);
    if (errorTable)
        errorTable->setButtonsEnabled(false);
}

void Orvane::acceptTimeout()
{
    if (errorTable)
        errorTable->click(WizInputtable::Newest);
}

// "All read" is usable exactly while the fault memory's buttons are.
void Orvane::errorTableButtonEnabled(bool enabled)
{
    if (acceptErrorInput)
        acceptErrorInput->setEnabled(enabled);
}
