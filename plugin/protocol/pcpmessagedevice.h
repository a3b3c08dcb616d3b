#pragma once

#include "pcpmessage.h"

// "DEVICE": the device's serial number, firmware version and driver text.
// Read only.
class PcpMessageDevice : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    static constexpr int SerialBytes = 20;  // payload 0-19
    static constexpr int VersionBytes = 16; // payload 20-35
    static constexpr int DriverBytes = 20;  // payload 36-55, the rest of the reply

    PcpMessageDevice();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
