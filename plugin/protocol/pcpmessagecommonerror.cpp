#include "pcpmessagecommonerror.h"

PcpMessageCommonError::PcpMessageCommonError(quint8 commandByte, VendorDataManager *vendorDataManager)
    : vendorDataManager(vendorDataManager)
{
    classByte = 0x40;
    this->commandByte = commandByte;
    replyLen = 59;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("Error");
}

void PcpMessageCommonError::decode(QVariantMap &out, const QByteArray &, bool ok)
{
    // The payload is not decoded yet; the result carries the group flag alone.
    out.insert(groupKey(), ok);
}

QByteArray PcpMessageCommonError::encode(const QVariantMap &)
{
    return {};
}
