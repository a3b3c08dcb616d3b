#include "pcpmessageinvstate.h"

const QString PcpMessageInvState::GROUP_KEY = QStringLiteral("INV_STATES");

PcpMessageInvState::PcpMessageInvState(VendorDataManager *vendorDataManager)
    : vendorDataManager(vendorDataManager)
{
    classByte = 0x20;
    commandByte = 0x09;
    replyLen = 114;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("InverterStatus");
}

void PcpMessageInvState::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(GROUP_KEY, ok);
}
