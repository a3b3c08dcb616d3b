// Builds the inverter text registry and rebuilds it as on a language switch,
// with a catalogue installed, and prints the time and memory it takes.
//
//   bench_vendortexts [catalogue.qm ...]
//
// Without catalogue files it installs one made in memory that translates
// every text of the SMA-sized and Danfoss-sized tables used below. The maker
// tables' own texts are in the plug-in's catalogues, e.g.
// build/plugin/controller/qm_pravik13_core_translations_orvane/de_DE.qm.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QTranslator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "vendordatadanfoss.h"
#include "vendordatamanager.h"
#include "vendordatasma.h"
#include "vendorkeyregistry.h"
#include "vendortexttable.h"

namespace {

// The synthetic tables hold 355 + 70 = 425 SMA texts and 88 + 8 = 96 Danfoss texts, 521 keys in
// all, which is the count printed for the in-memory catalogue.
constexpr int smaErrorCount = 355;
constexpr int smaStateCount = 70;
constexpr int danfossErrorCount = 88;
constexpr int danfossStateCount = 8;
constexpr int retranslateRuns = 20;
// The bound is only printed beside the retranslate figures; the exit code does not depend on it.
constexpr double retranslateBoundMs = 50.0;

// Key texts of the synthetic tables; kept alive for the tables' entries.
std::vector<QByteArray> keyStore;

// Each key is the format with "%1" replaced by the upper-case hex of 0x910F0000 + offset + i; for
// example, offset 0x8000 and i 2 give "910F8002". Every key is appended to keyStore, so afterwards
// the last count elements of keyStore are this table's keys, which main copies out.
std::vector<VendorTextEntry> makeEntries(const char *format, int count, int offset)
{
    std::vector<VendorTextEntry> entries;
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(0x910F0000 + offset + i, 16).toUpper();
        keyStore.push_back(QByteArray(format).replace("%1", number));
        entries.emplace_back(keyStore.back().constData());
    }
    return entries;
}

// These pointers are set in main before any BenchSma or BenchDanfoss is built; a construction
// before that would read through a null pointer.
const VendorTextTable *smaErrors = nullptr;
const VendorTextTable *smaStates = nullptr;
const VendorTextTable *danfossErrors = nullptr;
const VendorTextTable *danfossStates = nullptr;

// Same shape and size as the shipped SMA table: 355 error and 70 state keys.
class BenchSma : public VendorDataSma
{
public:
    // Construction copies both text lists from the shared synthetic tables, so each object holds
    // its 425 texts as soon as it exists.
    BenchSma() { BenchSma::initTexts(); }
    void initTexts() override
    {
        errorTexts = smaErrors->texts();
        stateTexts = smaStates->texts();
    }
};

class BenchDanfoss : public VendorDataDanfoss
{
public:
    BenchDanfoss() { BenchDanfoss::initTexts(); }
    void initTexts() override
    {
        errorTexts = danfossErrors->texts();
        stateTexts = danfossStates->texts();
    }
};

// Used as the factory pointer of registry entries, so the manager builds the bench classes in
// place of the maker classes.
template<class T>
VendorData *create()
{
    return new T;
}

// A catalogue in memory: every key of the synthetic tables gets a text.
class MemoryCatalogue : public QTranslator
{
public:
    // Each key maps to "Text " plus its last 12 characters; for example,
    // "DANFOSS_INV_ERROR_910F0003" maps to "Text ROR_910F0003".
    void add(const std::vector<QByteArray> &keys)
    {
        for (const QByteArray &key : keys)
            m_texts.insert(key, QStringLiteral("Text ") + QString::fromLatin1(key.right(12)));
    }
    // An empty string for other contexts or unknown keys means no translation here, so
    // QCoreApplication tries the other installed translators or keeps the source text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "VendorDataSma") != 0 && qstrcmp(context, "VendorDataDanfoss") != 0)
            return QString();
        // fromRawData wraps the source text without copying it, only for the hash lookup.
        return m_texts.value(QByteArray::fromRawData(sourceText, int(qstrlen(sourceText))));
    }
    // Reports a catalogue with content, since this translator has no loaded file behind it.
    bool isEmpty() const override { return false; }

private:
    QHash<QByteArray, QString> m_texts;
};

// Bytes in use in allocated chunks plus mmapped blocks, from glibc 2.33 or later; -1 where
// mallinfo2 is not available.
qint64 heapBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

struct Figures
{
    int retranslateRuns = 0;
    double buildMs = 0;
    double retranslateMedianMs = 0;
    double retranslateMaxMs = 0;
    qint64 memoryBytes = 0;
};

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The build time and the heap growth cover only the manager's construction; every retranslate run
// is then timed on its own.
Figures measure(const QString &databasePath, const QVector<VendorKeyRegistry::Entry> &registry)
{
    Figures figures;
    const qint64 heapBefore = heapBytes();
    QElapsedTimer timer;
    timer.start();
    auto manager = std::make_unique<VendorDataManager>(databasePath, registry);
    figures.buildMs = msSince(timer);
    // The difference counts every allocation made during construction, not only the registry's
    // tables.
    figures.memoryBytes = heapBytes() - heapBefore;

    std::vector<double> runs;
    figures.retranslateRuns = retranslateRuns;
    for (int i = 0; i < retranslateRuns; ++i) {
        timer.restart();
        manager->retranslate();
        runs.push_back(msSince(timer));
    }
    std::sort(runs.begin(), runs.end());
    // With 20 sorted runs this takes runs[10], the upper of the two middle values.
    figures.retranslateMedianMs = runs.at(runs.size() / 2);
    figures.retranslateMaxMs = runs.back();
    return figures;
}

void print(const char *what, const Figures &figures)
{
    std::printf("%s\n", what);
    std::printf("  build          %8.2f ms\n", figures.buildMs);
    std::printf("  retranslate    %8.2f ms median, %.2f ms max of %d (bound %.0f ms)\n",
                figures.retranslateMedianMs, figures.retranslateMaxMs, figures.retranslateRuns, retranslateBoundMs);
    if (figures.memoryBytes >= 0)
        std::printf("  memory         %8.1f KiB held by the registry\n", double(figures.memoryBytes) / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    // 1000 is above the 521 keys made below, so push_back never moves the stored arrays while
    // entries point into them.
    keyStore.reserve(1000); // entries point into it: no reallocation
    const VendorTextTable smaErrorTable("VendorDataSma",
        makeEntries("locTxt_%1-6BF5-1014-BEAF-BE0E283FCA92", smaErrorCount, 0));
    // Copies the 355 keys that makeEntries has just appended, so the in-memory catalogue can
    // translate exactly them.
    const std::vector<QByteArray> smaErrorKeys(keyStore.end() - smaErrorCount, keyStore.end());
    const VendorTextTable smaStateTable("VendorDataSma",
        makeEntries("locTxt_%1-6BF5-1014-BEAF-BE0E283FCA92", smaStateCount, 0x8000));
    const std::vector<QByteArray> smaStateKeys(keyStore.end() - smaStateCount, keyStore.end());
    const VendorTextTable danfossErrorTable("VendorDataDanfoss",
        makeEntries("DANFOSS_INV_ERROR_%1", danfossErrorCount, 0));
    const std::vector<QByteArray> danfossErrorKeys(keyStore.end() - danfossErrorCount, keyStore.end());
    const VendorTextTable danfossStateTable("VendorDataDanfoss",
        makeEntries("DANFOSS_INV_STATUS_%1", danfossStateCount, 0x8000));
    const std::vector<QByteArray> danfossStateKeys(keyStore.end() - danfossStateCount, keyStore.end());
    smaErrors = &smaErrorTable;
    smaStates = &smaStateTable;
    danfossErrors = &danfossErrorTable;
    danfossStates = &danfossStateTable;

    std::vector<std::unique_ptr<QTranslator>> catalogues;
    const QStringList files = app.arguments().mid(1);
    // The in-memory catalogue is used only when no files are given; named files replace it and
    // must all load, or the program exits with 1.
    if (files.isEmpty()) {
        auto memory = std::make_unique<MemoryCatalogue>();
        memory->add(smaErrorKeys);
        memory->add(smaStateKeys);
        memory->add(danfossErrorKeys);
        memory->add(danfossStateKeys);
        catalogues.push_back(std::move(memory));
    }
    for (const QString &file : files) {
        auto catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(file)) {
            std::fprintf(stderr, "cannot load catalogue %s\n", qPrintable(file));
            return 1;
        }
        catalogues.push_back(std::move(catalogue));
    }
    // The unique_ptrs in catalogues outlive the measurements, so the installed translators stay
    // valid until main returns.
    for (const auto &catalogue : catalogues)
        QCoreApplication::installTranslator(catalogue.get());
    std::printf("catalogue: %s\n", files.isEmpty() ? "in memory, 521 texts" : qPrintable(files.join(QStringLiteral(", "))));

    QTemporaryDir dir;
    // When no default database exists, a path in the temporary directory that names no file is
    // passed instead.
    const QString databasePath = QFile::exists(VendorDataManager::defaultDatabasePath())
        ? VendorDataManager::defaultDatabasePath()
        : dir.filePath(QStringLiteral("absent.dat"));
    std::printf("database: %s\n\n", qPrintable(databasePath));

    print("registry, 483 keys, maker tables as built", measure(databasePath, VendorKeyRegistry::entries()));

    QVector<VendorKeyRegistry::Entry> sized = VendorKeyRegistry::entries();
    // Keys starting with "WR" get the SMA-sized bench table and TLX and ULX the Danfoss-sized one;
    // all other entries keep their own factory.
    for (VendorKeyRegistry::Entry &entry : sized) {
        if (entry.key.startsWith(QLatin1String("WR")))
            entry.create = &create<BenchSma>;
        else if (entry.key == QLatin1String("TLX") || entry.key == QLatin1String("ULX"))
            entry.create = &create<BenchDanfoss>;
    }
    print("registry, 483 keys, 464 SMA tables of 425 texts, 2 Danfoss tables of 96",
          measure(databasePath, sized));

    // For comparison: the same SMA tables, each translated and filled on its
    // own (as without shared texts).
    {
        // Building the 464 objects is the build time, since each copies its texts in its
        // constructor; one more initTexts pass over all of them is timed as a single run, so the
        // median and the max are the same value.
        const qint64 heapBefore = heapBytes();
        QElapsedTimer timer;
        timer.start();
        std::vector<std::unique_ptr<VendorData>> tables;
        for (int i = 0; i < 464; ++i)
            tables.push_back(std::make_unique<BenchSma>());
        Figures alone;
        alone.buildMs = msSince(timer);
        alone.memoryBytes = heapBytes() - heapBefore;
        timer.restart();
        for (const auto &table : tables)
            table->initTexts();
        alone.retranslateMedianMs = alone.retranslateMaxMs = msSince(timer);
        alone.retranslateRuns = 1;
        print("464 SMA tables of 425 texts, each filled on its own (no sharing)", alone);
    }
    return 0;
}
