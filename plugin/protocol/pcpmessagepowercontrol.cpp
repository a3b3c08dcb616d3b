#include "pcpmessagepowercontrol.h"

#include "resultmap.h"

const QString PcpMessagePowercontrol::GROUP_KEY = QStringLiteral("POWERCONTROL");

PcpMessagePowercontrol::PcpMessagePowercontrol()
{
    classByte = 0x10;
    commandByte = 0x02;
    replyLen = 16;
    readLen = 0;
    writeLen = 16;
    valueKeys << QStringLiteral("PcSelector");
}

namespace {

// Payload bytes of the selector's levels in request-list order: no signal,
// reduction levels 0 to 3 (relay patterns 0, 1, 2, 4 and 8). Every other byte
// but the variant holds the level for an invalid signal.
const int levelBytes[] = {0, 1, 2, 4, 8};
constexpr int InvalidSignalByte = 15; // one of the ten copies; the one a read takes
constexpr int VariantByte = 14;       // 0 four relays, 1 three relays, 2 fixed limit
constexpr int SelectorValues = 7;     // five levels, invalid-signal level, variant
constexpr int PercentPerStep = 10;

} // namespace

void PcpMessagePowercontrol::decode(QVariantMap &out, const QByteArray &reply, bool ok)
{
    out.insert(GROUP_KEY, ok);
    if (!ok)
        return;
    // Levels are unsigned percentages; 0xFF reads as step 25, not as a
    // negative number widened.
    PayloadReader in = payload(reply);
    QVariantList selector;
    for (int byte : levelBytes) {
        in.seek(byte);
        selector << int(in.u8() / PercentPerStep);
    }
    in.seek(InvalidSignalByte);
    selector << int(in.u8() / PercentPerStep);
    in.seek(VariantByte);
    selector << int(in.u8());
    // In request order, so the row's setValues reads them back to front.
    ResultMap::insertInOrder(out, valueKeys.at(0), selector);
}

bool PcpMessagePowercontrol::canEncode(const QVariantMap &request) const
{
    return request.value(valueKeys.at(0)).toList().size() == SelectorValues;
}

QByteArray PcpMessagePowercontrol::encode(const QVariantMap &request)
{
    if (!canEncode(request))
        return {};
    const QVariantList selector = request.value(valueKeys.at(0)).toList();
    const auto percent = [&selector](int index) { return quint8(selector.at(index).toUInt() * PercentPerStep); };
    PayloadWriter out(writeLen, percent(5));
    int index = 0;
    for (int byte : levelBytes)
        out.setU8(byte, percent(index++));
    out.setU8(VariantByte, quint8(selector.at(6).toUInt()));
    return out.data();
}
