/*
 * Reads the three fixed-size inverter blocks of a reply by seeking to each block's offset, so a
 * text that ends early never shifts the blocks after it.
 */
#include "inverterblocks.h"

#include "resultmap.h"

namespace InverterBlocks {

void decodeTexts(QVariantMap &out, const QString &valueKey, PayloadReader in, int textBytes,
                 const QString &noneText, bool emptyIsNone)
{
    constexpr int inverterCount = 3;
    const int blockBytes = 1 + textBytes;
    for (int inverter = inverterCount - 1; inverter >= 0; --inverter) {
        // A block is one presence byte and textBytes of text: with textBytes 16, inverter index 2
        // starts at byte 34.
        in.seek(inverter * blockBytes);
        const bool present = in.u8() != 0;
        const QString text = present ? in.text(textBytes) : QString();
        ResultMap::insertMulti(out, valueKey, !present || (emptyIsNone && text.isEmpty()) ? noneText : text);
    }
}

} // namespace InverterBlocks
