#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

#include "devsim.h"

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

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
    const QCommandLineOption paceOption(QStringLiteral("pace"),
                                        QStringLiteral("Take the wire time of 115200 baud 8N1 for every exchange."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Do not print the frame log."));
    parser.addOptions({faultOption, countOption, paceOption, quietOption});
    parser.process(app);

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
        const int count = parser.isSet(countOption) ? parser.value(countOption).toInt(&countOk) : int(DevSim::Always);
        if (!countOk || (count < 1 && count != DevSim::Always)) {
            QTextStream(stderr) << "--count wants a number of 1 or more\n";
            return 2;
        }
        sim.setFault(fault, count);
    }
    sim.setPaced(parser.isSet(paceOption));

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
    QObject::connect(&sim, &DevSim::unplugged, &app, [] {
        out() << "unplugged" << Qt::endl;
        QCoreApplication::quit();
    });

    // Remove the link on Ctrl+C or kill, as on a simulated unplug.
    if (::pipe(signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&sim] { sim.unplug(); });
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        std::signal(SIGHUP, onSignal);
    }
    return app.exec();
}
