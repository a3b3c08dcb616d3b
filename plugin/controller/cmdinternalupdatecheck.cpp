#include "cmdinternalupdatecheck.h"

#include "orvane.h"

CmdInternalUpdateCheck::CmdInternalUpdateCheck(Orvane *controller) : controller(controller)
{
}

void CmdInternalUpdateCheck::execute(QVariant result)
{
    Orvane *target = controller;
    delete this;
    target->checkInternalUpdate(result);
}
