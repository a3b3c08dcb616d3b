/*
 * The shared error message, given 0x09 and the text registry.
 */
#include "pcpmessagenewesterror.h"

const QString PcpMessageNewestError::GROUP_KEY = QStringLiteral("ERROR_NEWEST");

PcpMessageNewestError::PcpMessageNewestError(VendorDataManager *vendorDataManager) : PcpMessageCommonError(0x09, vendorDataManager) {}
