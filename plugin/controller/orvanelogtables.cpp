// Orvane: the fault memory and the power-control log as tables, read one
// entry per request, and the marking of all faults as read.

#include "orvane.h"

#include <QTimer>

#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"
#include "wizinputbutton.h"
#include "wizinputtable.h"

namespace {

constexpr int AcceptDelayMs = 1000;
// A first page: the newest entry and 99 before it.
constexpr int NewestPrevReads = 99;
// The device's cursor stays on the oldest entry read, so a further page
// goes on from there.
constexpr int MorePrevReads = 101;
constexpr int OlderPrevReads = 99;

void queueReads(IIoDevice *device, const QString &group, int count, ICommand *resultCommand,
                ICommand *queueEmptyCommand)
{
    for (int i = 0; i < count; ++i)
        device->AddLoadRequest(QVariantMap{{group, false}}, resultCommand, queueEmptyCommand);
}

} // namespace

void Orvane::loadErrorTable(Orvane::LogTableType type, Orvane::LogTableOperation operation, IIoDevice *device)
{
    WizInputtable *table = nullptr;
    QString newest;
    QString prev;
    switch (type) {
    case ErrorTable:
        table = errorTable;
        newest = QStringLiteral("ERROR_NEWEST");
        prev = QStringLiteral("ERROR_PREV");
        break;
    case PowercontrolTable:
        table = pcLogTable;
        newest = QStringLiteral("PC_LOG_NEWEST");
        prev = QStringLiteral("PC_LOG_PREV");
        break;
    }
    if (!device || !table)
        return;
    switch (operation) {
    case LoadNewest:
        table->clearRows();
        queueReads(device, newest, 1, cmdShowData, cmdListEmpty);
        queueReads(device, prev, NewestPrevReads, cmdShowData, cmdListEmpty);
        break;
    case LoadOlder:
        queueReads(device, prev, OlderPrevReads, cmdShowData, cmdListEmpty);
        break;
    case LoadMore:
        queueReads(device, prev, MorePrevReads, cmdShowData, cmdListEmpty);
        break;
    }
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
