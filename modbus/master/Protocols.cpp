/*
 * Frames messages for Modbus RTU and Modbus TCP. Wrap adds a checksum behind the message or a head
 * before it; for a reply, the matching functions compute the same part afresh and compare it with
 * what arrived.
 */
#include "modbus/master/Protocols.h"

#include "platform/Checksums.h"

#include <algorithm>

namespace qlmc {

namespace {

// The one number of Modbus that travels low byte first.
std::array<std::uint8_t, 2> CrcBytes(ByteView message)
{
    const std::uint16_t crc = Crc16Modbus(message);
    return {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8)};
}

Bytes Joined(ByteView first, ByteView second)
{
    Bytes bytes(first.begin(), first.end());
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

} // namespace

// The sizes given to the base must agree with what Wrap adds: here the two bytes of the CRC.
CQLModbusProtocol::CQLModbusProtocol() : CQLProtocolBase({.headSize = 0, .tailSize = 2, .onReadFailure = QLMC_NO_LINK})
{}

Bytes CQLModbusProtocol::Wrap(ByteView message)
{
    return Joined(message, CrcBytes(message));
}

bool CQLModbusProtocol::TailMatches(ByteView message, ByteView tail) const
{
    return std::ranges::equal(tail, CrcBytes(message));
}

CQLModbusTCPProtocol::CQLModbusTCPProtocol()
    : CQLProtocolBase({.headSize = 6, .tailSize = 0, .onReadFailure = QLMC_NO_REPLY})
{}

Bytes CQLModbusTCPProtocol::Wrap(ByteView message)
{
    // Must advance before Head is built. The number then stays until the next request, so
    // HeadMatches refuses a late reply to an earlier one.
    ++m_transaction;
    return Joined(Head(message.size()), message);
}

bool CQLModbusTCPProtocol::HeadMatches(ByteView head, std::size_t messageSize) const
{
    return std::ranges::equal(head, Head(messageSize));
}

Bytes CQLModbusTCPProtocol::Head(std::size_t messageSize) const
{
    constexpr std::uint16_t modbusProtocol = 0;
    Bytes head;
    AppendWord(head, m_transaction);
    AppendWord(head, modbusProtocol);
    // Counts the bytes after the head. For a message of 6 bytes the first head is 00 00 00 00 00
    // 06.
    AppendWord(head, messageSize);
    return head;
}

} // namespace qlmc
