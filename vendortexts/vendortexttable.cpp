/*
 * Each table's translated map is kept between texts() calls while a BuildScope is open, so a table
 * translates its entries at most once per scope; outside any scope every call translates afresh. A
 * table that caches joins a file-wide list, which the outermost scope walks at its end to drop the
 * cached maps, and a destroyed table takes itself off that list.
 */
#include "vendortexttable.h"

#include <utility>

#include <QCoreApplication>
#include <QVector>

namespace {

int scopeDepth = 0;
// Tables holding a shared map for the current scope; cleared with it.
QVector<const VendorTextTable *> sharingTables;

} // namespace

VendorTextTable::VendorTextTable(const char *context, std::vector<VendorTextEntry> entries)
    : m_context(context)
    , m_entries(std::move(entries))
{
}

VendorTextTable::~VendorTextTable()
{
    // Without this removal, the outermost scope's end would call dropShared on a destroyed table.
    if (m_hasShared)
        sharingTables.removeAll(this);
}

QMap<QString, QString> VendorTextTable::texts() const
{
    if (scopeDepth == 0)
        return translate();
    if (!m_hasShared) {
        m_shared = translate();
        m_hasShared = true;
        sharingTables.append(this);
    }
    return m_shared;
}

QMap<QString, QString> VendorTextTable::translate() const
{
    QMap<QString, QString> map;
    for (const VendorTextEntry &entry : m_entries) {
        map.insert(QString::fromLatin1(entry.code), QCoreApplication::translate(m_context, entry.textKey));
    }
    return map;
}

void VendorTextTable::dropShared() const
{
    m_shared = QMap<QString, QString>();
    m_hasShared = false;
}

VendorTextTable::BuildScope::BuildScope()
{
    ++scopeDepth;
}

VendorTextTable::BuildScope::~BuildScope()
{
    // Inner scopes only decrement; the cached maps outlive them until depth returns to 0.
    if (--scopeDepth > 0)
        return;
    for (const VendorTextTable *table : qAsConst(sharingTables))
        table->dropShared();
    sharingTables.clear();
}
