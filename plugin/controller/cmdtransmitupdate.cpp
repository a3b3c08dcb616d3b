/*
 * Passes the reply to each firmware block to transmitUpdate() on the controller.
 */
#include "cmdtransmitupdate.h"

#include "orvane.h"

CmdTransmitUpdate::CmdTransmitUpdate(Orvane *controller) : controller(controller)
{
}

void CmdTransmitUpdate::execute(QVariant result)
{
    controller->transmitUpdate(result);
}
