/*
 * Pairs a protocol with a transport and runs commands through them. Setting a type creates the
 * matching object, and executing a command first lets the protocol plan it and then sends it over
 * the open transport.
 */
#include "modbus/master/ModbusMasterInterface.h"

#include "modbus/master/Communicators.h"
#include "modbus/master/Protocols.h"

namespace qlmc {

namespace {

std::unique_ptr<CQLCommunicatorBase> CreateCommunicator(int type)
{
    switch (type) {
    case QLMC_SERIAL_PORT:
        return std::make_unique<CQLCommunicatorSerialPort>();
    case QLMC_ETHERNET_TCP:
        return std::make_unique<CQLCommunicatorEthernetTCP>();
    case QLMC_ETHERNET_UDP:
        return std::make_unique<CQLCommunicatorEthernetUDP>();
    default:
        return nullptr;
    }
}

std::unique_ptr<CQLProtocolBase> CreateProtocol(int type)
{
    switch (type) {
    case QLMC_MODBUS_RTU:
        return std::make_unique<CQLModbusProtocol>();
    case QLMC_MODBUS_TCP:
        return std::make_unique<CQLModbusTCPProtocol>();
    default:
        return nullptr;
    }
}

} // namespace

QLMC_Result CModbusMasterInterface::SetCommunicatorType(int type)
{
    std::unique_ptr<CQLCommunicatorBase> communicator = CreateCommunicator(type);
    if (!communicator)
        return QLMC_BAD_ARGUMENT;
    // Setting the same type again keeps the present object along with its configuration and
    // channel; the new one, made to test the type, is dropped. A different type destroys the old
    // transport.
    if (type != GetCommunicatorType())
        m_communicator = std::move(communicator);
    return QLMC_OK;
}

QLMC_Result CModbusMasterInterface::SetProtocolType(int type)
{
    std::unique_ptr<CQLProtocolBase> protocol = CreateProtocol(type);
    if (!protocol)
        return QLMC_BAD_ARGUMENT;
    // The setting belongs to the caller, not to one protocol, so it must be carried over before
    // the old object goes.
    if (m_protocol)
        protocol->EnableExternalProtocol(m_protocol->IsExternalProtocolEnabled());
    if (type != GetProtocolType())
        m_protocol = std::move(protocol);
    return QLMC_OK;
}

QLMC_Result CModbusMasterInterface::Execute(CQLCommandBase& command)
{
    // Tested before planning, so without a link the command stays unplanned.
    if (!m_protocol || !m_communicator || !m_communicator->IsOpen())
        return QLMC_NO_LINK;
    const QLMC_Result planned = m_protocol->PrepareCommand(command);
    // A planning error is returned as it is, and nothing is sent.
    return planned == QLMC_OK ? m_protocol->ExecuteCommand(command, *m_communicator) : planned;
}

} // namespace qlmc
