#pragma once

#include "pcpmessagecommonerror.h"

// "ERROR_PREV": the entry before the one sent last.
class PcpMessagePrevError : public PcpMessageCommonError
{
public:
    static const QString GROUP_KEY;

    explicit PcpMessagePrevError(VendorDataManager *vendorDataManager);

    QString groupKey() const override { return GROUP_KEY; }
};
