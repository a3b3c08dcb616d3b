// Loads mutated backup files and checks that only backup settings come out.
//
// The backup lives in memory: the file reading and writing around the parse
// has fixed tests of its own, and disk work per input would cost more than
// the parse.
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

class MemoryBackup : public IoXmlFile
{
public:
    QByteArray content;

protected:
    bool readContent(QByteArray &content) override
    {
        content = this->content;
        return true;
    }
    bool writeContent(const QByteArray &content, QString &) override
    {
        this->content = content;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("toolhost.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));

    // A device of its own per input: one kept across inputs would free an
    // input's document only in the next, and libFuzzer takes every input
    // that leaves more allocations than it freed for a leak and runs it
    // again under the leak checker.
    MemoryBackup device;
    device.content = input;
    CheckingCommand check(device);
    device.openDevice(QStringLiteral("input.bak"));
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
    device.content = input;
    device.AddLoadRequest(QVariantMap{{"NETWORK_LAN", true}, {"LanIPAddr", "192.168.001.010"}}, nullptr);
    CheckingCommand again(device);
    device.AddLoadRequest(QVariant(), &again, &again);
    if (again.queueEmptyRuns != 1)
        fail("queue-empty did not run once after a save");
    return 0;
}
