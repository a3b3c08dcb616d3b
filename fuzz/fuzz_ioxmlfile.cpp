// Loads mutated backup files and checks that only backup settings come out.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "icommand.h"
#include "ioxmlfile.h"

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

QString filePath;

void writeFile(const uint8_t *data, size_t size)
{
    QFile f(filePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("toolhost.*=false"));
    const QString shm = QStringLiteral("/dev/shm");
    filePath = (QDir(shm).exists() ? shm : QDir::tempPath())
            + QStringLiteral("/fuzz_ioxmlfile-%1.bak").arg(QCoreApplication::applicationPid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeFile(data, size);

    IoXmlFile device;
    CheckingCommand check(device);
    device.openDevice(filePath);
    device.AddLoadRequest(QVariant(), &check, &check);
    if (check.queueEmptyRuns != 1)
        fail("queue-empty did not run once");

    // A save after the first one merges into whatever the file holds.
    device.AddLoadRequest(QVariantMap{{"BEEPER", true}, {"Beeper", true}}, nullptr);
    writeFile(data, size);
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanIPAddr", "192.168.001.010"}}, nullptr);
    CheckingCommand again(device);
    device.AddLoadRequest(QVariant(), &again, &again);
    if (again.queueEmptyRuns != 1)
        fail("queue-empty did not run once after a save");
    return 0;
}
