/*
 * Keeps the controller pointer and passes each restore result to loadBackupStep2().
 */
#include "cmdimport.h"

#include "orvane.h"

CmdImport::CmdImport(Orvane *controller) : controller(controller)
{
}

void CmdImport::execute(QVariant result)
{
    controller->loadBackupStep2(result);
}
