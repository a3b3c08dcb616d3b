// Orvane: the reset of the device to its factory settings, sent only once
// the user has confirmed it.

#include "orvane.h"

#include "cmdlistempty.h"
#include "cmdshowdata.h"
#include "iiodevice.h"

void Orvane::factoryResetAccept()
{
    // Asked about the device that is gone, it is answered by nothing.
    if (!answerStands())
        return;
    if (IIoDevice *link = device()) {
        // The second entry only makes the request a write; nothing of it is sent.
        QVariantMap request;
        request.insert(QStringLiteral("FACTORYRESET"), false);
        request.insert(QStringLiteral("factoryReset"), false);
        link->AddLoadRequest(request, cmdShowData, cmdListEmpty);
    }
    factoryResetDecline();
}
