#pragma once

#include "pcpmessage.h"

// "POWERCONTROL_LOCKn": whether the settings are locked by the device's
// switch. Three groups read the same byte so that three rows can show it.
class PcpMessagePowercontrolLock : public PcpMessage
{
public:
    PcpMessagePowercontrolLock(const QString &groupKey, const QString &valueKey);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;

    QString instanceGroupKey;
};
