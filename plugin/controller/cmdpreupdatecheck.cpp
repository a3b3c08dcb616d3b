/*
 * Passes the pre-update check's reply to preUpdate() on the controller.
 */
#include "cmdpreupdatecheck.h"

#include "orvane.h"

CmdPreUpdateCheck::CmdPreUpdateCheck(Orvane *controller) : controller(controller)
{
}

void CmdPreUpdateCheck::execute(QVariant result)
{
    controller->preUpdate(result);
}
