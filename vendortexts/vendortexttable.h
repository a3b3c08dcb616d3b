#pragma once

#include <vector>

#include <QMap>
#include <QString>

#include "framework_export.h"

// One compiled-in entry of a maker table. An entry of one key uses it as
// code key and as text key (the tables whose codes lead to their keys
// through the database).
struct VendorTextEntry
{
    constexpr VendorTextEntry(const char *codeKey, const char *text)
        : code(codeKey), textKey(text) {}
    constexpr VendorTextEntry(const char *key)
        : code(key), textKey(key) {}

    const char *code;
    const char *textKey;
};

// The fixed entry list of one maker table map and its translation step.
//
// A maker class may have many instances with identical texts (one per SMA
// device type). Inside a BuildScope every instance gets the same implicitly
// shared map, so the entries are translated once per scope instead of once
// per instance. Outside a scope every call translates afresh.
class FRAMEWORK_EXPORT VendorTextTable
{
public:
    // The entries' strings must outlive the table (literals, as a rule).
    VendorTextTable(const char *context, std::vector<VendorTextEntry> entries);
    ~VendorTextTable();

    // The entries' translations in context, stored under their code keys in
    // entry order (a repeated code key keeps the last entry's text).
    QMap<QString, QString> texts() const;

    int size() const { return int(m_entries.size()); }
    const char *context() const { return m_context; }

    // Marks one pass over many tables in one language (building or
    // retranslating a registry). Scopes may nest; the shared maps are
    // dropped when the outermost one ends, so the next pass translates anew.
    class FRAMEWORK_EXPORT BuildScope
    {
    public:
        BuildScope();
        ~BuildScope();

    private:
        Q_DISABLE_COPY(BuildScope)
    };

private:
    Q_DISABLE_COPY(VendorTextTable)

    QMap<QString, QString> translate() const;
    void dropShared() const;

    const char *m_context;
    std::vector<VendorTextEntry> m_entries;
    mutable QMap<QString, QString> m_shared;
    mutable bool m_hasShared = false;
};
