#pragma once

#include "modbus/master/QLProtocolBase.h"

namespace qlmc {

/// Modbus RTU: the message and its CRC.
class CQLModbusProtocol : public CQLProtocolBase
{
public:
    CQLModbusProtocol();

    QLMC_ProtocolType GetType() const override { return QLMC_MODBUS_RTU; }

private:
    Bytes Wrap(ByteView message) override;
    bool TailMatches(ByteView message, ByteView tail) const override;
};

/// Modbus TCP: transaction number, protocol 0, length and the message.
class CQLModbusTCPProtocol : public CQLProtocolBase
{
public:
    CQLModbusTCPProtocol();

    QLMC_ProtocolType GetType() const override { return QLMC_MODBUS_TCP; }

private:
    Bytes Wrap(ByteView message) override;
    bool HeadMatches(ByteView head, std::size_t messageSize) const override;
    Bytes Head(std::size_t messageSize) const;

    /// Of the running transaction; the first is 0.
    std::uint16_t m_transaction = UINT16_MAX;
};

} // namespace qlmc
