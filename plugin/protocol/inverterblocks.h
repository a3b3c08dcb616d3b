#pragma once

#include <QString>
#include <QVariantMap>

#include "payloadreader.h"

// The identity replies of the three inverters (serial numbers, types, bus
// addresses): per inverter a presence byte and a text field.
namespace InverterBlocks {

// Inserts the three texts under valueKey, inverter 3 first, so that the
// values list inverter 1 first. An absent inverter gets noneText, and so
// does a present one with an empty text when emptyIsNone. Each text ends at
// a zero byte, at its field's end or at the end of in, whichever is first.
void decodeTexts(QVariantMap &out, const QString &valueKey, PayloadReader in, int textBytes,
                 const QString &noneText, bool emptyIsNone);

} // namespace InverterBlocks
