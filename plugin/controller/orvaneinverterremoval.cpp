// Orvane: the removal of one of the device's three inverters, sent only once
// the user has confirmed it.

#include "orvane.h"

#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"

void Orvane::deleteInverterCommon(unsigned char n)
{
    IIoDevice *link = device();
    if (!link)
        return;
    // The device takes the inverter's number from the message group; the
    // values only make the request a write.
    QVariantMap request;
    request.insert(QStringLiteral("INV_DELETE_%1").arg(int(n)), false);
    request.insert(QStringLiteral("Inv%1Delete").arg(int(n)), false);
    link->AddLoadRequest(request, cmdShowData, cmdListEmpty);
}

void Orvane::deleteInverter1ClickedStep2()
{
    if (!answerStands())
        return;
    deleteInverterCommon(1);
    deleteInverterDecline();
}

void Orvane::deleteInverter2ClickedStep2()
{
    if (!answerStands())
        return;
    deleteInverterCommon(2);
    deleteInverterDecline();
}

void Orvane::deleteInverter3ClickedStep2()
{
    if (!answerStands())
        return;
    deleteInverterCommon(3);
    deleteInverterDecline();
}
