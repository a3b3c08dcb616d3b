/*
 * Passes the idle-queue result to requestListEmpty() on the controller.
 */
#include "cmdlistempty.h"

#include "orvane.h"

CmdListEmpty::CmdListEmpty(Orvane *controller) : controller(controller)
{
}

void CmdListEmpty::execute(QVariant result)
{
    controller->requestListEmpty(result);
}
