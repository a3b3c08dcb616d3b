/*
 * Passes the reply to each type-table block transfer to transmitInternalUpdate() on the
 * controller.
 */
#include "cmdtransferinternalupdate.h"

#include "orvane.h"

CmdTransferInternalUpdate::CmdTransferInternalUpdate(Orvane *controller) : controller(controller)
{
}

void CmdTransferInternalUpdate::execute(QVariant result)
{
    controller->transmitInternalUpdate(result);
}
