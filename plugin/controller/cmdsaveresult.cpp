/*
 * Passes each category-save write acknowledgement to saveResultReceived() on the controller.
 */
#include "cmdsaveresult.h"

#include "orvane.h"

CmdSaveResult::CmdSaveResult(Orvane *controller) : controller(controller)
{
}

void CmdSaveResult::execute(QVariant result)
{
    controller->saveResultReceived(result);
}
