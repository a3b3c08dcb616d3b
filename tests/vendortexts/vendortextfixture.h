#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include "vendordata.h"
#include "vendordatadanfoss.h"
#include "vendordatasma.h"
#include "vendorkeyregistry.h"

// Maker tables with a few entries of their own, in the translation contexts
// of the real classes, so that lookups and reloads have texts to find.
class TestSma : public VendorDataSma
{
public:
    TestSma();
    void initTexts() override;
};

class TestDanfoss : public VendorDataDanfoss
{
public:
    TestDanfoss();
    void initTexts() override;
};

// A maker whose code keys are the device's numbers (context "TstMaker").
class TestMaker : public VendorData
{
public:
    TestMaker();
    void initTexts() override;
};

namespace VendorTextFixture {

// One row of a vendor-text database table.
struct Row
{
    QString uuid;
    QVariant nr; // text or integer: the column keeps what it is given
    QString name;
    QString typ;
};

// Writes a vendor-text database with these rows to path; without Danfoss rows
// (null) the database has no Danfoss table.
bool writeDatabase(const QString &path, const QVector<Row> &smaRows, const QVector<Row> *danfossRows);

// Writes a small vendor-text database to path: both tables, or only the SMA
// table. Answers false when it could not be written.
bool writeDatabase(const QString &path, bool withDanfossTable = true);

// "KACO" (TestMaker), "WR11-032", "WR11-033", "WR12-60" (TestSma),
// "TLX", "ULX" (TestDanfoss).
QVector<VendorKeyRegistry::Entry> registry();

} // namespace VendorTextFixture
