/*
 * Wraps the deprecated QMap multi-entry calls with their deprecation warning silenced, so callers
 * can keep several values per key.
 */
#include "resultmap.h"

namespace ResultMap {

void insertMulti(QVariantMap &map, const QString &key, const QVariant &value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    map.insertMulti(key, value);
#pragma GCC diagnostic pop
}

void insertList(QVariantMap &map, const QString &key, const QVariantList &values)
{
    // Inserting from the back puts the first element in last, so it is listed first: [a, b]
    // inserts b then a, and values gives [a, b].
    for (auto it = values.crbegin(); it != values.crend(); ++it)
        insertMulti(map, key, *it);
}

void insertInOrder(QVariantMap &map, const QString &key, const QVariantList &values)
{
    for (const QVariant &v : values)
        insertMulti(map, key, v);
}

QVariantList values(const QVariantMap &map, const QString &key)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return map.values(key);
#pragma GCC diagnostic pop
}

void unite(QVariantMap &map, const QVariantMap &from)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    map.unite(from);
#pragma GCC diagnostic pop
}

} // namespace ResultMap
