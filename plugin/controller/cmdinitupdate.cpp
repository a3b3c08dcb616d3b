/*
 * Passes the reply to a firmware update's first request to initUpdate().
 */
#include "cmdinitupdate.h"

#include "orvane.h"

CmdInitUpdate::CmdInitUpdate(Orvane *controller) : controller(controller)
{
}

void CmdInitUpdate::execute(QVariant result)
{
    controller->initUpdate(result);
}
