// Orvane: the questions asked before a destructive command (factory reset,
// inverter removal) and the answers that only take a question away. The
// questions come silently: the page stays active and connected under them.

#include "orvane.h"

#include "categoryview.h"
#include "imessageboxcommands.h"
#include "mbdevicediscovered.h"

namespace {

void ask(IMessageboxCommands *receiver, CategoryView *view, MbDeviceDiscovered *box, const QString &text)
{
    if (!receiver || !view || !view->isActive() || !box)
        return;
    box->setText(text);
    receiver->showMessagebox(box, true);
}

} // namespace

void Orvane::factoryResetStep1(WizInput *, QVariant)
{
    ask(messageboxReceiver, view, mbFactoryReset, tr("locFactoryResetMsg"));
}

void Orvane::factoryResetDecline()
{
    if (!answerStands())
        return;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(true, true);
}

void Orvane::deleteInverter1ClickedStep1()
{
    ask(messageboxReceiver, view, mbDeleteInverter1, tr("locInverter1DeleteMsg"));
}

void Orvane::deleteInverter2ClickedStep1()
{
    ask(messageboxReceiver, view, mbDeleteInverter2, tr("locInverter2DeleteMsg"));
}

void Orvane::deleteInverter3ClickedStep1()
{
    ask(messageboxReceiver, view, mbDeleteInverter3, tr("locInverter3DeleteMsg"));
}

void Orvane::deleteInverterDecline()
{
    if (!answerStands())
        return;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(true, true);
}

void Orvane::messageboxPreUpdateCancelClicked()
{
    if (!answerStands())
        return;
    if (messageboxReceiver)
        messageboxReceiver->closeMessagebox(true, false);
}
