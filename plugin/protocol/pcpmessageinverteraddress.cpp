#include "pcpmessageinverteraddress.h"

#include "inverterblocks.h"

const QString PcpMessageInverterAddress::GROUP_KEY = QStringLiteral("INV_ADDRESS");

PcpMessageInverterAddress::PcpMessageInverterAddress()
{
    classByte = 0x20;
    commandByte = 0x08;
    replyLen = 48;
    readLen = 0;
    writeLen = 48;
    valueKeys << QStringLiteral("InverterAddr");
}

void PcpMessageInverterAddress::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    // The three blocks of 17 bytes outrun the 48 payload bytes the device
    // sends: the last text ends with the payload, never in the checksum.
    const PayloadReader in(reply.left(payloadOffset + replyLen), payloadOffset);
    InverterBlocks::decodeTexts(out, valueKeys.at(0), in, 16, tr("locInvNone"), false);
}
