#include "pcpmessageinvstate.h"

#include "resultmap.h"
#include "vendordatamanager.h"

const QString PcpMessageInvState::GROUP_KEY = QStringLiteral("INV_STATES");

namespace {

constexpr int BlockBytes = 38;
constexpr int VendorKeyByte = 1;  // within the block; byte 0 is not used
constexpr int VendorKeyBytes = 33; // maker key, Latin-1, zero-terminated
constexpr int StateCodeByte = 34;  // 32 bits, little-endian
constexpr int InverterCount = 3;
constexpr quint32 NoInverter = 0;
constexpr quint32 NoState = 0xFFFFFFFF;

} // namespace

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

void PcpMessageInvState::decodeState(QVariantMap &out, int keyIndex, QByteArray fourBytes, QString vendorKey)
{
    PayloadReader in(fourBytes, 0);
    const quint32 code = in.u32le();
    QString text;
    if (code == NoState) {
        text = QStringLiteral("---");
    } else if (vendorDataManager) {
        text = vendorDataManager->getText(VendorDataManager::StateText, vendorKey, QString::number(code));
    } else {
        // Without a registry every maker is unknown: the registry's own fallback.
        text = VendorDataManager::tr("[%1]:locUnknownState").arg(code);
    }
    ResultMap::insertMulti(out, valueKeys.at(keyIndex), text);
}

void PcpMessageInvState::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    const QString none = tr("locInvStateNone");
    PayloadReader in = payload(reply);
    // Inverter 3 first, so that the texts list inverter 1 first.
    for (int inverter = InverterCount - 1; inverter >= 0; --inverter) {
        const int block = inverter * BlockBytes;
        in.seek(block + StateCodeByte);
        const QByteArray code = in.bytes(4);
        if (PayloadReader(code, 0).u32le() == NoInverter) {
            ResultMap::insertMulti(out, valueKeys.at(0), none);
            continue;
        }
        // The maker key ends at its field even when the device sends no zero.
        in.seek(block + VendorKeyByte);
        decodeState(out, 0, code, in.text(VendorKeyBytes));
    }
}
