/*
 * Command-line entry point that configures one DevSim from options, plugs it in at PATH and runs
 * the event loop until the device is unplugged. Every option is checked before plugIn: a bad value
 * exits with code 2 and a message on stderr, a failed plugIn with code 1. Unless --quiet is given,
 * the sim's signals print received frames, sent bytes and dropped input as hex. SIGINT, SIGTERM
 * and SIGHUP reach the event loop through a pipe and unplug the device, which removes the link,
 * prints "unplugged" and quits.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

#include "devsim.h"

namespace {

// The firmware the tool is made for: run by hand, the simulator brings no
// notice about an older firmware. Tests of that notice set the older one of
// DevSim themselves.
const QString ProgramFirmware = QStringLiteral("1.00.001700");

// Self-pipe for signals: the handler writes to [1] and a notifier watches [0]. Both stay -1 when
// pipe() fails, and then no handler is installed.
int signalPipe[2] = {-1, -1};

// Only write(), which may be called from a signal handler, happens here; the unplug itself runs
// later on the event loop. A failed write is ignored.
void onSignal(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

// One stream on stdout shared by all prints; Qt::endl flushes it after each line.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-devsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates the Pravik Lumo data logger on a pseudo-terminal linked at PATH.\n"
        "List PATH in ORVANE_EXTRA_PORTS so that the plug-in finds it as its USB device."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("Path of the link to the pseudo-terminal."));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave: %1.").arg(DevSim::faultNames().join(QStringLiteral(", "))),
        QStringLiteral("name"));
    const QCommandLineOption countOption(
        QStringLiteral("count"),
        QStringLiteral("Requests the fault applies to (for first-n-lost: N); default: all."),
        QStringLiteral("n"));
    const QCommandLineOption faultOnOption(
        QStringLiteral("fault-on"),
        QStringLiteral("Apply the fault only to requests of one command, CLASS:COMMAND in hex, optionally "
                       ":read or :write, e.g. 81:01:write; others are answered normally."),
        QStringLiteral("target"));
    const QCommandLineOption lateOption(QStringLiteral("late-ms"),
                                        QStringLiteral("How late a late-reply comes, in ms; default: %1.")
                                            .arg(DevSim::DefaultLateReplyMs),
                                        QStringLiteral("ms"));
    const QCommandLineOption noiseOption(QStringLiteral("noise-ms"),
                                         QStringLiteral("A stray byte on the line every N ms, from the start "
                                                        "unless --noise-after-ms, whatever is asked (a noisy line)."),
                                         QStringLiteral("ms"));
    const QCommandLineOption noiseAfterOption(
        QStringLiteral("noise-after-ms"),
        QStringLiteral("Begin the noise of --noise-ms, which it needs, this many ms after the start (a line that "
                       "turns noisy later)."),
        QStringLiteral("ms"));
    const QCommandLineOption paceOption(QStringLiteral("pace"),
                                        QStringLiteral("Take the wire time of 115200 baud 8N1 for every exchange."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Do not print the frame log."));
    const QCommandLineOption refuseInitOption(QStringLiteral("refuse-init"),
                                              QStringLiteral("Answer the next N update prepares with \"not ready\"."),
                                              QStringLiteral("n"));
    const QCommandLineOption garbleBlockOption(QStringLiteral("garble-block"),
                                               QStringLiteral("Echo update block K wrongly, once."), QStringLiteral("k"));
    const QCommandLineOption finishCodeOption(
        QStringLiteral("finish-code"),
        QStringLiteral("Answer \"finish update\" with this check code (0 passed, 1 wrong variant, 2 checksum, "
                       "3 time-out) instead of checking the blocks."),
        QStringLiteral("code"));
    const QCommandLineOption firmwareOption(
        QStringLiteral("firmware"),
        QStringLiteral("Report this firmware version (up to 16 characters; the revision is the part after the "
                       "last '.'), e.g. 2.10.000153 for one older than the tool expects. Default: %1.")
            .arg(ProgramFirmware),
        QStringLiteral("version"));
    parser.addOptions({faultOption, countOption, faultOnOption, lateOption, noiseOption, noiseAfterOption, paceOption,
                       quietOption, refuseInitOption, garbleBlockOption, finishCodeOption, firmwareOption});
    parser.process(app);

    // Exactly one PATH is required; showHelp prints the help and exits with code 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    DevSim sim;
    if (parser.isSet(faultOption)) {
        DevSim::Fault fault;
        if (!DevSim::faultFromName(parser.value(faultOption), &fault)) {
            QTextStream(stderr) << "unknown fault " << parser.value(faultOption) << ", known: "
                                << DevSim::faultNames().join(QStringLiteral(", ")) << '\n';
            return 2;
        }
        bool countOk = true;
        // Without --count the fault stays on. Zero and negative counts are refused, except -1,
        // which equals Always and is accepted.
        const int count = parser.isSet(countOption) ? parser.value(countOption).toInt(&countOk) : int(DevSim::Always);
        if (!countOk || (count < 1 && count != DevSim::Always)) {
            QTextStream(stderr) << "--count wants a number of 1 or more\n";
            return 2;
        }
        sim.setFault(fault, count);
    }
    // The target applies whether or not --fault is given; alone it changes nothing, as the fault
    // stays NoFault.
    if (parser.isSet(faultOnOption)) {
        DevSim::FaultTarget target;
        if (!DevSim::faultTargetFromText(parser.value(faultOnOption), &target)) {
            QTextStream(stderr) << "--fault-on wants CLASS:COMMAND in hex, optionally :read or :write\n";
            return 2;
        }
        sim.setFaultTarget(target);
    }
    // Times in ms: option, lowest value, where it goes.
    int lateMs = DevSim::DefaultLateReplyMs;
    int noiseMs = 0;
    int noiseAfterMs = 0;
    // Each entry binds an option to the variable it fills, and one loop checks them all against
    // their lowest value and a shared ceiling of 600000 ms. --noise-ms starts at 1 because 0 means
    // a quiet line.
    const struct
    {
        const QCommandLineOption &option;
        int lowest;
        int *ms;
    } times[] = {{lateOption, 0, &lateMs}, {noiseOption, 1, &noiseMs}, {noiseAfterOption, 0, &noiseAfterMs}};
    for (const auto &t : times) {
        if (!parser.isSet(t.option))
            continue;
        bool ok = false;
        const int ms = parser.value(t.option).toInt(&ok);
        if (!ok || ms < t.lowest || ms > 600000) {
            QTextStream(stderr) << "--" << t.option.names().constFirst() << " wants a number from " << t.lowest
                                << " to 600000\n";
            return 2;
        }
        *t.ms = ms;
    }
    // Checked after the numbers, so a bad value is reported before a missing --noise-ms.
    if (parser.isSet(noiseAfterOption) && !parser.isSet(noiseOption)) {
        QTextStream(stderr) << "--noise-after-ms wants --noise-ms beside it\n";
        return 2;
    }
    sim.setLateReplyMs(lateMs);
    // Called while still unplugged: setNoise only stores the values and plugIn starts the noise
    // from them, so --noise-after-ms counts from the plug-in.
    sim.setNoise(noiseMs, noiseAfterMs);
    sim.setPaced(parser.isSet(paceOption));
    {
        // The default version goes through the same length check as a given one; only the length,
        // 1 to 16 characters, is checked.
        const QString version = parser.isSet(firmwareOption) ? parser.value(firmwareOption) : ProgramFirmware;
        if (version.isEmpty() || version.size() > 16) {
            QTextStream(stderr) << "--firmware wants a version text of 1 to 16 characters\n";
            return 2;
        }
        sim.device().state.version = version;
    }

    // Update faults: option, lowest and highest value, setter.
    const struct
    {
        const QCommandLineOption &option;
        int lowest;
        int highest;
        void (DevSimUpdate::*set)(int);
    } updateFaults[] = {
        {refuseInitOption, 1, 1000000, &DevSimUpdate::refusePrepare},
        {garbleBlockOption, 0, 65535, &DevSimUpdate::garbleEchoOnce},
        {finishCodeOption, -128, 127, &DevSimUpdate::setFinishCode},
    };
    // Each given value is range-checked, then handed through its member pointer to the setter on
    // the device's update part; options not given leave it untouched.
    for (const auto &f : updateFaults) {
        if (!parser.isSet(f.option))
            continue;
        bool ok = false;
        const int value = parser.value(f.option).toInt(&ok);
        if (!ok || value < f.lowest || value > f.highest) {
            QTextStream(stderr) << "--" << f.option.names().constFirst() << " wants a number from " << f.lowest
                                << " to " << f.highest << '\n';
            return 2;
        }
        (sim.device().update.*f.set)(value);
    }

    // Plugging in comes after every setting, so the first request already meets the chosen fault
    // and timing.
    if (!sim.plugIn(parser.positionalArguments().constFirst())) {
        QTextStream(stderr) << sim.errorString() << '\n';
        return 1;
    }
    out() << "device at " << sim.linkPath() << " -> " << sim.terminalPath() << Qt::endl;

    if (!parser.isSet(quietOption)) {
        QObject::connect(&sim, &DevSim::frameReceived, [](const QByteArray &frame) {
            out() << "rx " << frame.toHex(' ') << Qt::endl;
        });
        QObject::connect(&sim, &DevSim::bytesSent, [](const QByteArray &bytes) {
            out() << "tx " << bytes.toHex(' ') << Qt::endl;
        });
        QObject::connect(&sim, &DevSim::frameDropped, [](const QByteArray &bytes) {
            out() << "dropped " << bytes.toHex(' ') << Qt::endl;
        });
    }
    // Any unplug, from the unplug fault or a signal, ends the program, and the link is already
    // removed by then.
    QObject::connect(&sim, &DevSim::unplugged, &app, [] {
        out() << "unplugged" << Qt::endl;
        QCoreApplication::quit();
    });

    // Remove the link on Ctrl+C or kill, as on a simulated unplug.
    if (::pipe(signalPipe) == 0) {
        // The notifier wakes the event loop when the handler writes, and unplug runs there.
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&sim] { sim.unplug(); });
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        std::signal(SIGHUP, onSignal);
    }
    // Returns 0 after the quit that follows unplugged.
    return app.exec();
}
