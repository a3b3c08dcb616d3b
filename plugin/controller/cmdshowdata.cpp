/*
 * Passes each ordinary read or write result to inputDataReceived() on the controller.
 */
#include "cmdshowdata.h"

#include "orvane.h"

CmdShowData::CmdShowData(Orvane *controller) : controller(controller)
{
}

void CmdShowData::execute(QVariant result)
{
    controller->inputDataReceived(result);
}
