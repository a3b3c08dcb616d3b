/*
 * Passes the reply to a type-table update's first request to initInternalUpdate().
 */
#include "cmdinitinternalupdate.h"

#include "orvane.h"

CmdInitInternalUpdate::CmdInitInternalUpdate(Orvane *controller) : controller(controller)
{
}

void CmdInitInternalUpdate::execute(QVariant result)
{
    controller->initInternalUpdate(result);
}
