/*
 * Keeps the controller pointer and passes each export read result to saveBackupStep2().
 */
#include "cmdexport.h"

#include "orvane.h"

CmdExport::CmdExport(Orvane *controller) : controller(controller)
{
}

void CmdExport::execute(QVariant result)
{
    controller->saveBackupStep2(result);
}
