/*
 * The shared error message, given 0x10 and the text registry.
 */
#include "pcpmessagepreverror.h"

const QString PcpMessagePrevError::GROUP_KEY = QStringLiteral("ERROR_PREV");

PcpMessagePrevError::PcpMessagePrevError(VendorDataManager *vendorDataManager) : PcpMessageCommonError(0x10, vendorDataManager) {}
