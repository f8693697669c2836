#pragma once

#include "modbus/master/QLMC.h"

#include <optional>
#include <span>
#include <vector>

namespace qlmc {

enum class CommandKind { ReadCoils = 1, WriteCoils = 2, ReadRegisters = 3, WriteRegisters = 4 };

enum class FunctionCode : std::uint8_t {
    None = 0,
    ReadCoils = 1,
    ReadRegisters = 3,
    WriteCoil = 5,
    WriteRegister = 6,
    WriteCoils = 15,
    WriteRegisters = 16,

    // The external protocol.
    WriteScattered = 18,
    WriteRegisterWithOption = 65,
    WriteRegistersWithOption = 66,
    ReadScattered = 67,
    WriteScatteredWithOption = 68,
};

/// One data call on its way through planning, framing and checking.
class CQLCommandBase
{
public:
    CommandKind GetKind() const { return m_kind; }
    bool IsRead() const { return m_kind == CommandKind::ReadCoils || m_kind == CommandKind::ReadRegisters; }

    tagModbusStation station;
    /// A copy of the caller's items; after planning sorted by address, each address once.
    std::vector<tagModbusItem> items;
    /// The caller's own items, which receive what is read. Empty for a write.
    std::span<tagModbusItem> results;
    FunctionCode function = FunctionCode::None;
    /// Nothing until a transaction has run.
    std::optional<float> elapsedMs;

protected:
    CQLCommandBase(CommandKind kind, const tagModbusStation& station, std::span<const tagModbusItem> items,
                   std::span<tagModbusItem> results)
        : station(station), items(items.begin(), items.end()), results(results), m_kind(kind)
    {}

private:
    CommandKind m_kind;
};

template <CommandKind Kind>
class CReadCommand : public CQLCommandBase
{
public:
    CReadCommand(const tagModbusStation& station, std::span<tagModbusItem> items)
        : CQLCommandBase(Kind, station, items, items)
    {}
};

template <CommandKind Kind>
class CWriteCommand : public CQLCommandBase
{
public:
    CWriteCommand(const tagModbusStation& station, std::span<const tagModbusItem> items)
        : CQLCommandBase(Kind, station, items, {})
    {}
};

using CModbusReadCoils = CReadCommand<CommandKind::ReadCoils>;
using CModbusReadRegisters = CReadCommand<CommandKind::ReadRegisters>;
using CModbusWriteCoils = CWriteCommand<CommandKind::WriteCoils>;
using CModbusWriteRegisters = CWriteCommand<CommandKind::WriteRegisters>;

} // namespace qlmc
