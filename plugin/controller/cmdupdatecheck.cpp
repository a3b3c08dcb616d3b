#include "cmdupdatecheck.h"

#include "orvane.h"

CmdUpdateCheck::CmdUpdateCheck(Orvane *controller) : controller(controller)
{
}

void CmdUpdateCheck::execute(QVariant result)
{
    Orvane *target = controller;
    delete this;
    target->checkUpdate(result);
}
