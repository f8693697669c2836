/*
 * Opens the serial, TCP and UDP channels and decides how long to wait for a reply. The two
 * Ethernet transports share one opening routine, which calls their own OpenSocket and then records
 * the local endpoint in the configuration. The time-out later compares that recorded address with
 * the slave's.
 */
#include "modbus/master/Communicators.h"

#include "platform/io/ComPorts.h"
#include "platform/io/SerialChannel.h"

#include <algorithm>
#include <bit>

using namespace std::chrono_literals;

namespace qlmc {

namespace {

/// The records hold addresses in network byte order, which is the order of the octets in memory.
Ipv4Address Octets(std::uint32_t address)
{
    return std::bit_cast<Ipv4Address>(address);
}

bool InSameNetwork(const Ipv4Address& first, const Ipv4Address& second)
{
    // Leaves out the last octet, so a network here is what a 24-bit mask gives, whatever mask the
    // interface really has.
    return std::equal(first.begin(), first.end() - 1, second.begin());
}

} // namespace

CQLCommunicatorSerialPort::CQLCommunicatorSerialPort()
{
    m_config = {.port = 1, .baudRate = 19200, .dataBits = 8, .gapMs = 10};
}

std::chrono::milliseconds CQLCommunicatorSerialPort::GetResponseTimeout(std::size_t expectedLength) const
{
    constexpr std::size_t bitsPerCharacter = 11;
    constexpr auto thinkingTime = 100ms;
    // Multiplies before dividing to keep the fraction small: 68 bytes at 19200 baud take 68 * 11 *
    // 1000 / 19200 = 38 ms, plus 100. The baud rate must not be 0.
    return std::chrono::milliseconds(expectedLength * bitsPerCharacter * std::milli::den / m_config.baudRate) +
           thinkingTime;
}

std::unique_ptr<IChannel> CQLCommunicatorSerialPort::OpenChannel()
{
    const auto parity = static_cast<SerialParity>(m_config.parity);
    const auto stopBits = static_cast<SerialStopBits>(m_config.stopBits);
    return OpenSerialChannel(ComPortDevice(m_config.port), {m_config.baudRate, m_config.dataBits, parity, stopBits});
}

std::chrono::milliseconds CQLCommunicatorEthernet::GetResponseTimeout(std::size_t) const
{
    constexpr auto localTimeout = 500ms;
    return InSameNetwork(Octets(m_config.localAddress), Remote().address) ? localTimeout : m_remoteTimeout;
}

tagIpv4Endpoint CQLCommunicatorEthernet::Remote() const
{
    return {Octets(m_config.remoteAddress), m_config.remotePort};
}

std::unique_ptr<IChannel> CQLCommunicatorEthernet::OpenChannel()
{
    std::unique_ptr<ISocketChannel> socket = OpenSocket();
    // A socket that did not open, or that knows no local endpoint, leaves the configuration as it
    // was.
    if (const auto local = socket ? socket->LocalEndpoint() : std::nullopt) {
        m_config.localAddress = std::bit_cast<std::uint32_t>(local->address);
        m_config.localPort = local->port;
    }
    return socket;
}

std::unique_ptr<ISocketChannel> CQLCommunicatorEthernetTCP::OpenSocket() const
{
    return OpenTcpChannel(Remote());
}

std::unique_ptr<ISocketChannel> CQLCommunicatorEthernetUDP::OpenSocket() const
{
    // Passes on the local address but not the recorded port. After a first opening this is the
    // address that the earlier socket reported.
    return OpenUdpChannel({.address = Octets(m_config.localAddress)}, Remote());
}

bool CQLCommunicatorEthernetUDP::IsFromSlave(const tagReadResult& read) const
{
    // The port is not compared, so a slave may answer from another one than it was asked on.
    return read.sender.address == Remote().address;
}

} // namespace qlmc
