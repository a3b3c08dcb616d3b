/*
 * Calls the stored controller member with each result; a null handler, which abandon() can leave,
 * drops the result.
 */
#include "cmdcontrollerresult.h"

#include "orvane.h"

CmdControllerResult::CmdControllerResult(Orvane *controller, Handler handler)
    : QObject(controller), controller(controller), handler(handler)
{
}

void CmdControllerResult::execute(QVariant result)
{
    if (handler)
        (controller->*handler)(result);
}
