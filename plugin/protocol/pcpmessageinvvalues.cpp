/*
 * Turns the 27-byte inverter values reply into AC power and energy entries for each inverter and
 * the two plant totals. decode walks three blocks of BlockBytes. It writes the "none" text for an
 * absent inverter and passes each value of a present one to decodeValue. decodeValue adds the
 * value to a running sum and returns a weight. The weights are added up, and their total decides
 * whether the totals show the sums, the not-connected text or "none".
 */
#include "pcpmessageinvvalues.h"

#include "resultmap.h"

const QString PcpMessageInvValues::GROUP_KEY = QStringLiteral("INV_VALUES");

namespace {

constexpr int BlockBytes = 9;            // presence, AC power (W), energy (Wh)
constexpr int InverterCount = 3;
constexpr quint32 NotConnected = 0xFFFFFFFF;
constexpr int NumberWeight = 5;
constexpr int NotConnectedWeight = -2;

} // namespace

PcpMessageInvValues::PcpMessageInvValues()
{
    classByte = 0x20;
    commandByte = 0x01;
    // Three blocks of BlockBytes each, 3 × 9 = 27; each block is a presence byte, then four bytes
    // of AC power, then four of energy.
    replyLen = 27;
    readLen = 0;
    writeLen = 0;
    valueKeys << QStringLiteral("InverterAc") << QStringLiteral("InverterEnergy") << QStringLiteral("TotalAc") << QStringLiteral("TotalEnergy");
}

int PcpMessageInvValues::decodeValue(QVariantMap &out, int keyIndex, quint32 *sum, QByteArray fourBytes)
{
    PayloadReader in(fourBytes, 0);
    const quint32 v = in.u32le();
    if (v == NotConnected) {
        ResultMap::insertMulti(out, valueKeys.at(keyIndex), tr("locInvNotConnected"));
        return NotConnectedWeight;
    }
    *sum += v;
    ResultMap::insertMulti(out, valueKeys.at(keyIndex), uint(v));
    return NumberWeight;
}

void PcpMessageInvValues::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    const QString none = tr("locInvValueNone");
    quint32 acSum = 0;
    quint32 energySum = 0;
    // Example: inverter 1 reports two numbers (2 × 5 = 10) and inverters 2 and 3 report not
    // connected (4 × −2 = −8). The total of 2 is positive, so the totals are inverter 1's values
    // alone. If all three are absent, the total stays 0 and the totals read "none".
    int weight = 0;
    PayloadReader in = payload(reply);
    // Inverter 3 first, so that the values list inverter 1 first.
    for (int inverter = InverterCount - 1; inverter >= 0; --inverter) {
        // Seeking before each block keeps the offsets right, even though a skipped inverter leaves
        // its value bytes unread.
        in.seek(inverter * BlockBytes);
        if (in.u8() == 0) {
            ResultMap::insertMulti(out, valueKeys.at(0), none);
            ResultMap::insertMulti(out, valueKeys.at(1), none);
            continue;
        }
        weight += decodeValue(out, 0, &acSum, in.bytes(4));
        weight += decodeValue(out, 1, &energySum, in.bytes(4));
    }
    // The weight tells whether numbers or not-connected marks prevailed.
    if (weight == 0) {
        out.insert(valueKeys.at(2), none);
        out.insert(valueKeys.at(3), none);
    } else if (weight < 0) {
        out.insert(valueKeys.at(2), tr("locInvNotConnected"));
        out.insert(valueKeys.at(3), tr("locInvNotConnected"));
    } else {
        out.insert(valueKeys.at(2), uint(acSum));
        out.insert(valueKeys.at(3), uint(energySum));
    }
}
