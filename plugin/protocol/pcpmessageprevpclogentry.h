#pragma once

#include "pcpmessagecommonpclogentry.h"

// "PC_LOG_PREV": the log entry before the one sent last.
class PcpMessagePrevPcLogEntry : public PcpMessageCommonPcLogEntry
{
public:
    static const QString GROUP_KEY;

    PcpMessagePrevPcLogEntry();

    QString groupKey() const override { return GROUP_KEY; }
};
