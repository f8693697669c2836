#include "tests/simulator/SimulatedPlc.h"

#include <QCommandLineParser>

#include <csignal>
#include <iostream>

namespace {

quint16 WordOption(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    bool valid = false;
    const quint16 value = parser.value(option).toUShort(&valid, 0);
    if (!valid)
        throw std::invalid_argument("--" + option.names().first().toStdString() + " takes a number up to 65535");
    return value;
}

/// Without the shared discovery port when another program holds it alone.
std::unique_ptr<CSimulatedPlc> StartPlc(quint16 port, quint16 discoveryPort)
{
    try {
        return std::make_unique<CSimulatedPlc>(port, 1, discoveryPort);
    } catch (const std::system_error& error) {
        std::cerr << "plc-simulator: discovery on UDP port " << discoveryPort << " is not answered: " << error.what()
                  << '\n';
        return std::make_unique<CSimulatedPlc>(port);
    }
}

} // namespace

int main(int argc, char* argv[])
try {
    // Blocked before any thread starts, so that they come to sigwait.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endSignals, number);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const QCoreApplication application(argc, argv);
    const QCommandLineOption port("port", "The UDP port on 127.0.0.1; any free one by default.", "number", "0");
    const QCommandLineOption module("module", "The main module's number, such as 0x8033.", "number",
                                    QString::number(sim::tagPlcState().mainModule));
    const QCommandLineOption running("running", "Start in the run state.");
    // The port to which the programming software broadcasts its search for PLCs.
    const QCommandLineOption discovery(
        "discovery-port", "The UDP port, on every address, on which it answers the search for PLCs.", "number", "8995");
    QCommandLineParser parser;
    parser.setApplicationDescription("A simulated PLC: it stores programs and elements but runs nothing.\n"
                                     "Prints its UDP port and its serial device, then serves until it is terminated.");
    parser.addHelpOption();
    parser.addOptions({port, module, running, discovery});
    parser.process(application);

    const std::unique_ptr<CSimulatedPlc> plc = StartPlc(WordOption(parser, port), WordOption(parser, discovery));
    plc->StopRecording();
    plc->State()->mainModule = WordOption(parser, module);
    plc->State()->running = parser.isSet(running);
    std::cout << "udp " << plc->UdpPort() << "\nserial " << plc->SerialDevice().toStdString() << std::endl;

    int received = 0;
    return sigwait(&endSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "plc-simulator: " << error.what() << '\n';
    return 1;
}
