#pragma once

#include "pcpmessagecommonpclogentry.h"

// "PC_LOG_NEWEST": the newest power-control log entry.
class PcpMessageNewestPcLogEntry : public PcpMessageCommonPcLogEntry
{
public:
    static const QString GROUP_KEY;

    PcpMessageNewestPcLogEntry();

    QString groupKey() const override { return GROUP_KEY; }
};
