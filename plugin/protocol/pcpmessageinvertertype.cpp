#include "pcpmessageinvertertype.h"

#include "inverterblocks.h"

const QString PcpMessageInverterType::GROUP_KEY = QStringLiteral("INV_TYPE");

PcpMessageInverterType::PcpMessageInverterType()
{
    classByte = 0x20;
    commandByte = 0x07;
    replyLen = 96;
    readLen = 0;
    writeLen = 96;
    valueKeys << QStringLiteral("InverterSomething");
}

void PcpMessageInverterType::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    // The three blocks of 33 bytes outrun the 96 payload bytes the device
    // sends: the last text ends with the payload, never in the checksum.
    const PayloadReader in(reply.left(payloadOffset + replyLen), payloadOffset);
    InverterBlocks::decodeTexts(out, valueKeys.at(0), in, 32, tr("locInvTypeNone"), false);
}
