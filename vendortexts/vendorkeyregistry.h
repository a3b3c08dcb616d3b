#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "framework_export.h"

class VendorData;

// The fixed list of maker keys that a VendorDataManager registers, in the
// order in which it creates their tables. Keys outside it get only the
// manager's fallback texts.
namespace VendorKeyRegistry {

struct Entry
{
    QString key;
    VendorData *(*create)(); // a new table of the key's maker class
};

FRAMEWORK_EXPORT QVector<Entry> entries();

// The SMA device-type keys in registration order (ascending ASCII).
FRAMEWORK_EXPORT QStringList smaDeviceTypeKeys();

} // namespace VendorKeyRegistry
