#include "vendordatamanager.h"

#include <QCoreApplication>

#include "vendordata.h"
#include "vendorkeyregistry.h"
#include "vendortexttable.h"

namespace {

// Every manager has a connection of its own, so a second manager does not
// take over (and then close) the connection of the first.
QString newConnectionName()
{
    static quint64 count = 0;
    return QStringLiteral("toolhost-vendortexts-%1").arg(++count);
}

} // namespace

VendorDataManager::VendorDataManager(QObject *parent)
    : VendorDataManager(defaultDatabasePath(), parent)
{
}

VendorDataManager::VendorDataManager(const QString &databasePath, QObject *parent)
    : VendorDataManager(databasePath, VendorKeyRegistry::entries(), parent)
{
}

VendorDataManager::VendorDataManager(const QString &databasePath,
                                     const QVector<VendorKeyRegistry::Entry> &keys,
                                     QObject *parent)
    : QObject(parent), databasePath(databasePath), entries(keys)
{
}

VendorDataManager::~VendorDataManager()
{
    if (!registry)
        return;
    const QString connection = registry->db.connectionName();
    if (registry->db.isOpen())
        registry->db.close();
    qDeleteAll(registry->vendors);
    registry.reset();
    QSqlDatabase::removeDatabase(connection);
}

VendorDataManager::Registry &VendorDataManager::built() const
{
    if (registry)
        return *registry;
    registry = std::make_unique<Registry>();
    QSqlDatabase &db = registry->db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newConnectionName());
    db.setDatabaseName(databasePath);
    // The program only reads the file; read-only also keeps a missing file
    // from being created as a new, empty database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // A file that cannot be opened only leaves the database makers on their
    // fallback texts.
    db.open();

    // A key listed twice keeps its first table; the registry has no doubles.
    VendorTextTable::BuildScope scope;
    for (const VendorKeyRegistry::Entry &entry : entries) {
        if (!registry->vendors.contains(entry.key))
            registry->vendors.insert(entry.key, entry.create());
    }
    return *registry;
}

QString VendorDataManager::defaultDatabasePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/wr2312.dat");
}

QString VendorDataManager::getText(int kind, const QString &vendorKey, const QString &code)
{
    QString result;
    Registry &tables = built();
    if (VendorData *vendor = tables.vendors.value(vendorKey)) {
        if (kind == ErrorText)
            result = vendor->errorText(code, vendorKey, &tables.db);
        else if (kind == StateText)
            result = vendor->stateText(code, vendorKey, &tables.db);
    }
    if (result.isEmpty()) {
        if (kind == ErrorText)
            result = tr("[%1]:locUnknownError").arg(code);
        else if (kind == StateText)
            result = tr("[%1]:locUnknownState").arg(code);
    }
    return result;
}

void VendorDataManager::retranslate()
{
    // Tables not made yet will be made in the language installed then.
    if (!registry)
        return;
    VendorTextTable::BuildScope scope;
    const QMap<QString, VendorData *> tables = registry->vendors;
    for (VendorData *table : tables)
        table->initTexts();
}
