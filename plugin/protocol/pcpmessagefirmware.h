/*
 * Declares the firmware version message with its group key and its reply decoder.
 */
#pragma once

#include "pcpmessage.h"

// "FIRMWARE_VERSION": the firmware version text.
class PcpMessageFirmware : public PcpMessage
{
public:
    static const QString GROUP_KEY;

    PcpMessageFirmware();

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
};
