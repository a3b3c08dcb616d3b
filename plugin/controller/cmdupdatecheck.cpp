/*
 * Passes the reply that closes a firmware update to checkUpdate() on the controller.
 */
#include "cmdupdatecheck.h"

#include "orvane.h"

CmdUpdateCheck::CmdUpdateCheck(Orvane *controller) : controller(controller)
{
}

void CmdUpdateCheck::execute(QVariant result)
{
    controller->checkUpdate(result);
}
