#pragma once

#include <QVariant>
#include <QVariantMap>

#include "framework_export.h"

// Result maps carry several values under one key (QMap multi-entries).
// QMap::insertMulti is deprecated in Qt 5.15 but is the format's own
// semantics; all code goes through these helpers so the use stays here.
namespace ResultMap {

// Adds one more value under key; QMap::values(key) lists the newest first.
FRAMEWORK_EXPORT void insertMulti(QVariantMap &map, const QString &key, const QVariant &value);

// Inserts values so that QMap::values(key) gives them in the order given.
FRAMEWORK_EXPORT void insertList(QVariantMap &map, const QString &key, const QVariantList &values);

// Inserts values in the order given, so QMap::values(key) lists them reversed.
FRAMEWORK_EXPORT void insertInOrder(QVariantMap &map, const QString &key, const QVariantList &values);

// All values under key, newest insertion first (QMap::values(key)).
FRAMEWORK_EXPORT QVariantList values(const QVariantMap &map, const QString &key);

// Merges every entry of from into map, keeping multi-entries.
FRAMEWORK_EXPORT void unite(QVariantMap &map, const QVariantMap &from);

} // namespace ResultMap
