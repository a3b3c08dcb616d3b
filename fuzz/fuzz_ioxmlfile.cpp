// Loads mutated backup files and checks that only backup settings come out.
//
// The file lives in a directory of this process's own in memory (/dev/shm,
// else the temporary folder), removed at exit; saves are never synced to
// disk. A run that crashed leaves its directory, which the next run removes.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "icommand.h"
#include "ioxmlfile.h"

// The device commits every save through QSaveFile, which syncs the file to
// disk; for a scratch file read back microseconds later that is all cost.
extern "C" int fsync(int) { return 0; }
extern "C" int fdatasync(int) { return 0; }

namespace {

const char *const exportExtras[][2] = {
    {"POWERCONTROLSOURCE", "POWERCONTROL"},
    {"PORTAL_COM", "PortalComLink"},
};

[[noreturn]] void fail(const char *what, const QVariantMap &map = {})
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        std::fprintf(stderr, "  %s = %s\n", qPrintable(it.key()), qPrintable(it.value().toString()));
    std::abort();
}

class CheckingCommand : public ICommand
{
public:
    explicit CheckingCommand(IoXmlFile &device) : device(device) {}

    void execute(QVariant result) override
    {
        if (queueEmptyRuns > 0)
            fail("a result after the queue-empty call");
        if (result.type() == QVariant::Bool) {
            if (!result.toBool())
                fail("queue-empty call without true");
            ++queueEmptyRuns;
            return;
        }
        const QVariantMap map = result.toMap();
        QString group;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value().type() == QVariant::Bool) {
                if (!group.isEmpty() || it.value().toBool())
                    fail("not exactly one false group flag", map);
                group = it.key();
            }
        }
        const QStringList groups{"NETWORK_LAN", "NETWORK_WLAN", "BEEPER", "POWERCONTROL",
                                 "POWERCONTROLCOUNTERCONFIG", "POWERCONTROLSOURCE", "PORTAL_COM"};
        if (!groups.contains(group))
            fail("a group outside the backup", map);
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.key() == group || device.groupForKey(it.key()) == group)
                continue;
            bool extra = false;
            for (const auto &e : exportExtras)
                extra = extra || (group == QLatin1String(e[0]) && it.key() == QLatin1String(e[1]));
            if (!extra)
                fail("a key outside its group", map);
        }
    }

    IoXmlFile &device;
    int queueEmptyRuns = 0;
};

QTemporaryDir *directory = nullptr;
QString filePath;

void writeFile(const uint8_t *data, size_t size)
{
    QFile f(filePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input file");
}

void removeDirectory()
{
    delete directory;
    directory = nullptr;
}

// Scratch directories and files of earlier runs whose process is gone.
void removeLeftovers(const QString &base)
{
    const QStringList names = QDir(base).entryList({QStringLiteral("fuzz_ioxmlfile-*")},
                                                    QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString pid = name.section(QLatin1Char('-'), 1, 1).section(QLatin1Char('.'), 0, 0);
        bool isNumber = false;
        pid.toLongLong(&isNumber);
        if (!isNumber || QDir(QStringLiteral("/proc/") + pid).exists())
            continue;
        const QString path = base + QLatin1Char('/') + name;
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("toolhost.*=false"));
    // In memory: on a disk file system every save's rename writes the file out.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    removeLeftovers(base);
    directory = new QTemporaryDir(
            QStringLiteral("%1/fuzz_ioxmlfile-%2-XXXXXX").arg(base).arg(QCoreApplication::applicationPid()));
    if (!directory->isValid())
        fail("cannot create a scratch directory");
    std::atexit(removeDirectory);
    filePath = directory->filePath(QStringLiteral("input.bak"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeFile(data, size);

    // One device for every input, as the plug-in keeps one for every file.
    static IoXmlFile device;
    CheckingCommand check(device);
    device.openDevice(filePath);
    device.AddLoadRequest(QVariant(), &check, &check);
    if (check.queueEmptyRuns != 1)
        fail("queue-empty did not run once");

    // A save after the first one merges into whatever the file holds. That
    // costs three times the load, so only inputs whose length is a multiple
    // of four take it: any input gets there by trailing blanks, and the rate
    // stays well above 5,000 inputs a second.
    if (size % 4 != 0)
        return 0;
    device.AddLoadRequest(QVariantMap{{"BEEPER", true}, {"Beeper", true}}, nullptr);
    writeFile(data, size);
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanIPAddr", "192.168.001.010"}}, nullptr);
    CheckingCommand again(device);
    device.AddLoadRequest(QVariant(), &again, &again);
    if (again.queueEmptyRuns != 1)
        fail("queue-empty did not run once after a save");
    return 0;
}
