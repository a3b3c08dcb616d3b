#pragma once

#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "framework_export.h"
#include "vendorkeyregistry.h"

class VendorData;

// The inverter text registry: one maker table per maker key, and the
// vendor-text database through which the SMA and Danfoss tables find their
// texts. Turns a maker key and a code into a text in the current language.
class FRAMEWORK_EXPORT VendorDataManager : public QObject
{
    Q_OBJECT

public:
    enum TextKind {
        ErrorText = 0,
        StateText = 1,
    };

    // The database at defaultDatabasePath() and the keys of
    // VendorKeyRegistry::entries(). The tables are made, and the database
    // opened, when first asked for: most sessions never need a maker text,
    // and making 483 tables took a noticeable part of the program's start.
    explicit VendorDataManager(QObject *parent = nullptr);
    explicit VendorDataManager(const QString &databasePath, QObject *parent = nullptr);
    // A registry of other keys or tables (tests, benchmarks).
    VendorDataManager(const QString &databasePath, const QVector<VendorKeyRegistry::Entry> &keys,
                      QObject *parent = nullptr);
    ~VendorDataManager() override;

    // The text of an error (kind 0) or a state (kind 1) code reported for
    // vendorKey; the translated fallback with the code where the maker's
    // table has none; "" for any other kind.
    QString getText(int kind, const QString &vendorKey, const QString &code);
    // Rebuilds every table in the language installed now.
    void retranslate();

    // "/plugins/wr2312.dat" below the program's directory.
    static QString defaultDatabasePath();

    QStringList vendorKeys() const { return built().vendors.keys(); }
    VendorData *vendorData(const QString &vendorKey) const { return built().vendors.value(vendorKey); }
    bool isDatabaseOpen() const { return built().db.isOpen(); }
    QString connectionName() const { return built().db.connectionName(); }

private:
    Q_DISABLE_COPY(VendorDataManager)

    struct Registry
    {
        QMap<QString, VendorData *> vendors;
        QSqlDatabase db;
    };
    Registry &built() const;

    const QString databasePath;
    const QVector<VendorKeyRegistry::Entry> entries;
    mutable std::unique_ptr<Registry> registry;
};
