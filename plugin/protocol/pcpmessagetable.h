#pragma once

#include <QList>
#include <QPair>
#include <QString>

class PcpMessage;
class VendorDataManager;

// The device's message groups, one message object each, in the order in which
// the link registers them. The caller owns the messages; the fault-memory and
// inverter-state messages keep the registry pointer for their texts.
namespace PcpMessageTable {

using Entry = QPair<QString, PcpMessage *>;

QList<Entry> create(VendorDataManager *vendorDataManager);

} // namespace PcpMessageTable
