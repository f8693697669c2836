#include "tests/simulator/link/SimulatedLink.h"

#include "comm/link/CommInterface.h"

#include <QFile>

__CommConfigInfo_struct UdpConfigFor(const CSimulatedPlc& plc)
{
    return {.kind = CommKind::Udp, .remoteAddress = plc.Address(), .remotePort = plc.UdpPort(), .inLan = true};
}

__CommConfigInfo_struct SerialConfigFor(CSimulatedPlc& plc, quint32 comPort)
{
    qputenv(("RER_COM" + QByteArray::number(comPort)).constData(), QFile::encodeName(plc.SerialDevice()));

    constexpr std::array parities = {CommParity::None, CommParity::None, CommParity::Even, CommParity::Odd};
    const quint16 word = plc.State()->serialWord;
    // The line's own time-out of 120 ms is too short for a machine that runs many tests at once.
    return {.kind = CommKind::Serial,
            .timeoutMs = 400,
            .comPort = comPort,
            .baudRate = sim::BaudRate(word),
            .dataBits = static_cast<quint8>(word & 0x40 ? 7 : 8),
            .stopBits = static_cast<quint8>(word & 0x08 ? 2 : 1),
            .parity = parities[word >> 4 & 3]};
}

tagNetHelpOptions NetHelpOptionsFor(const CSimulatedPlc& plc)
{
    // With this mask the broadcast address is the adapter's own.
    const tagNetworkAdapter loopback{"lo", "Loopback", plc.Address(), "255.255.255.255"};
    return {.listAdapters = [loopback] { return std::vector{loopback}; },
            .discoveryPort = plc.UdpPort(),
            .lookupServer = plc.Address(),
            .lookupPort = plc.UdpPort(),
            .firstLocalPort = 0};
}

COpenLink::COpenLink(const __CommConfigInfo_struct& config)
{
    if (CCommInterface::Initialize() && CCommInterface::SetConfigurationOfCommumicator(&config) &&
        CCommInterface::OpenCommumicator(true))
        return;
    CCommInterface::UnInitialize();
    throw std::runtime_error("The link did not open");
}

COpenLink::~COpenLink()
{
    CCommInterface::UnInitialize();
}
