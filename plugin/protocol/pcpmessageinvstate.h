#pragma once

#include "pcpmessage.h"

class VendorDataManager;

// "INV_STATES": the last state of each inverter, as a text of its maker.
class PcpMessageInvState : public PcpMessage
{
    Q_OBJECT
public:
    static const QString GROUP_KEY;

    // The text registry belongs to the link.
    explicit PcpMessageInvState(VendorDataManager *vendorDataManager);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    // The text of one state code under valueKeys[keyIndex].
    void decodeState(QVariantMap &out, int keyIndex, QByteArray fourBytes, QString vendorKey);

protected:
    VendorDataManager *vendorDataManager;
};
