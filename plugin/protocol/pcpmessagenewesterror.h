/*
 * Declares the newest-error message, which only adds its own group key, returned by groupKey, to
 * the shared error message.
 */
#pragma once

#include "pcpmessagecommonerror.h"

// "ERROR_NEWEST": the newest fault-memory entry.
class PcpMessageNewestError : public PcpMessageCommonError
{
public:
    static const QString GROUP_KEY;

    explicit PcpMessageNewestError(VendorDataManager *vendorDataManager);

    QString groupKey() const override { return GROUP_KEY; }
};
