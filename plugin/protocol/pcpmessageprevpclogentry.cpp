/*
 * The shared power-control log-entry message, built with 0x14.
 */
#include "pcpmessageprevpclogentry.h"

const QString PcpMessagePrevPcLogEntry::GROUP_KEY = QStringLiteral("PC_LOG_PREV");

PcpMessagePrevPcLogEntry::PcpMessagePrevPcLogEntry() : PcpMessageCommonPcLogEntry(0x14) {}
