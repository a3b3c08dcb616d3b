#pragma once

#include "pcpmessage.h"

class VendorDataManager;

// One fault-memory entry; the newest and the previous entry share the layout.
class PcpMessageCommonError : public PcpMessage
{
    Q_OBJECT
public:
    // The text registry belongs to the link.
    PcpMessageCommonError(quint8 commandByte, VendorDataManager *vendorDataManager);

    void decode(QVariantMap &out, const QByteArray &reply, bool ok) override;
    QByteArray encode(const QVariantMap &request) override;
    virtual QString groupKey() const = 0;

protected:
    VendorDataManager *vendorDataManager;
};
