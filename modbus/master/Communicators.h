/*
 * Declares the transports that a master can use: a serial port, and TCP and UDP over a common
 * Ethernet base. The base keeps the configuration and the time-out rule, while its subclasses
 * supply the socket and their waiting time.
 */
#pragma once

#include "modbus/master/QLCommunicatorBase.h"
#include "platform/io/SocketChannels.h"

namespace qlmc {

class CQLCommunicatorSerialPort : public CConfiguredCommunicator<tagModbusCOMConfig>
{
public:
    CQLCommunicatorSerialPort();

    QLMC_CommunicatorType GetType() const override { return QLMC_SERIAL_PORT; }
    // Grows with the expected length, because characters take noticeable time on a serial line.
    // The Ethernet version ignores the length.
    std::chrono::milliseconds GetResponseTimeout(std::size_t expectedLength) const override;

private:
    std::unique_ptr<IChannel> OpenChannel() override;
};

class CQLCommunicatorEthernet : public CConfiguredCommunicator<tagModbusETHConfig>
{
public:
    std::chrono::milliseconds GetResponseTimeout(std::size_t expectedLength) const override;

protected:
    explicit CQLCommunicatorEthernet(std::chrono::milliseconds remoteTimeout) : m_remoteTimeout(remoteTimeout) {}

    // Only creates the socket, or returns null. OpenChannel does the recording in the
    // configuration, which is why this can be const.
    virtual std::unique_ptr<ISocketChannel> OpenSocket() const = 0;
    tagIpv4Endpoint Remote() const;

private:
    std::unique_ptr<IChannel> OpenChannel() override;

    /// For a slave outside our own network.
    std::chrono::milliseconds m_remoteTimeout;
};

class CQLCommunicatorEthernetTCP : public CQLCommunicatorEthernet
{
public:
    CQLCommunicatorEthernetTCP() : CQLCommunicatorEthernet(std::chrono::seconds(3)) {}

    QLMC_CommunicatorType GetType() const override { return QLMC_ETHERNET_TCP; }

private:
    std::unique_ptr<ISocketChannel> OpenSocket() const override;
};

class CQLCommunicatorEthernetUDP : public CQLCommunicatorEthernet
{
public:
    CQLCommunicatorEthernetUDP() : CQLCommunicatorEthernet(std::chrono::seconds(1)) {}

    QLMC_CommunicatorType GetType() const override { return QLMC_ETHERNET_UDP; }

private:
    std::unique_ptr<ISocketChannel> OpenSocket() const override;
    // Datagrams can come from any host, so the sender has to be compared with the configured
    // slave.
    bool IsFromSlave(const tagReadResult& read) const override;
};

} // namespace qlmc
