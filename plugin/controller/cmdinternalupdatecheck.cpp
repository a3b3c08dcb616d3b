/*
 * Passes the reply that closes a type-table update to checkInternalUpdate() on the controller.
 */
#include "cmdinternalupdatecheck.h"

#include "orvane.h"

CmdInternalUpdateCheck::CmdInternalUpdateCheck(Orvane *controller) : controller(controller)
{
}

void CmdInternalUpdateCheck::execute(QVariant result)
{
    controller->checkInternalUpdate(result);
}
