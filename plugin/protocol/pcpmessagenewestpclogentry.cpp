/*
 * The shared power-control log-entry message, built with 0x13.
 */
#include "pcpmessagenewestpclogentry.h"

const QString PcpMessageNewestPcLogEntry::GROUP_KEY = QStringLiteral("PC_LOG_NEWEST");

PcpMessageNewestPcLogEntry::PcpMessageNewestPcLogEntry() : PcpMessageCommonPcLogEntry(0x13) {}
