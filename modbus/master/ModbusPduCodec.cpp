/*
 * Chooses the Modbus function for a command, builds the request data and checks the reply against
 * it. Plan must run first: it sorts the items, removes repeated addresses and sets the function
 * code on which the building and checking rely. Build depends on the command alone, so Check can
 * rebuild a request to compare it with its echo. Values that were read go back to the caller's
 * items by address, as planning may have changed the order. A command needs at least one item.
 */
#include "modbus/master/ModbusPduCodec.h"

#include <algorithm>

namespace qlmc {

namespace {

// These limits also keep the byte count within its single byte: 2000 coils take 250 bytes, 1968
// take 246 and 32 registers take 64.
constexpr std::size_t MostCoilsToRead = 2000;
constexpr std::size_t MostCoilsToWrite = 1968;
constexpr std::size_t MostRegisters = 32;
constexpr std::uint16_t CoilOn = 0xFF00;

bool IsScatteredWrite(FunctionCode function)
{
    return function == FunctionCode::WriteScattered || function == FunctionCode::WriteScatteredWithOption;
}

/// The bytes that the items' values take when packed.
std::size_t ValueByteCount(const CQLCommandBase& command)
{
    const bool coils = command.GetKind() == CommandKind::ReadCoils || command.GetKind() == CommandKind::WriteCoils;
    // Coils share bytes and the last one may be partly filled: 9 coils take (9 + 7) / 8 = 2 bytes.
    return coils ? (command.items.size() + 7) / 8 : command.items.size() * 2;
}

/// A write is answered with the start of its own request.
std::size_t EchoLength(FunctionCode function)
{
    // For scattered writes that start is the number of items; for the others it is an address
    // followed by a value or a count.
    return IsScatteredWrite(function) ? 2 : 4;
}

bool SortAndMerge(CQLCommandBase& command)
{
    std::vector<tagModbusItem>& items = command.items;
    // Brings equal addresses side by side, which both the search for conflicts and unique depend
    // on.
    std::ranges::sort(items, {}, &tagModbusItem::address);
    const auto conflict = [](tagModbusItem a, tagModbusItem b) { return a.address == b.address && a.value != b.value; };
    // Writing one address twice is fine with equal values, which merge, but not with different
    // ones, as neither could be preferred. For a read the values mean nothing yet.
    if (!command.IsRead() && std::ranges::adjacent_find(items, conflict) != items.end())
        return false;
    items.erase(std::ranges::unique(items, {}, &tagModbusItem::address).begin(), items.end());
    return true;
}

bool IsContiguous(const std::vector<tagModbusItem>& items)
{
    // Relies on sorted items without repeats: addresses 10 to 14 give 14 - 10 + 1 = 5, the number
    // of items. The sum is done in a type wider than 16 bits, so it does not wrap at 65535.
    return items.back().address - items.front().address + 1 == std::ssize(items);
}

QLMC_Result PlanCoils(CQLCommandBase& command)
{
    // No function code here carries scattered coils, so the external protocol makes no difference.
    if (!IsContiguous(command.items))
        return QLMC_NOT_CONTIGUOUS;
    if (command.items.size() > (command.IsRead() ? MostCoilsToRead : MostCoilsToWrite))
        return QLMC_TOO_MANY_ITEMS;
    if (command.IsRead())
        command.function = FunctionCode::ReadCoils;
    else
        command.function = command.items.size() == 1 ? FunctionCode::WriteCoil : FunctionCode::WriteCoils;
    return QLMC_OK;
}

QLMC_Result PlanRegisterRead(CQLCommandBase& command, bool external)
{
    if (command.items.size() > MostRegisters)
        return QLMC_TOO_MANY_ITEMS;
    const bool contiguous = IsContiguous(command.items);
    if (!contiguous && !external)
        return QLMC_NOT_CONTIGUOUS;
    // Prefers the standard function even when the external protocol is allowed.
    command.function = contiguous ? FunctionCode::ReadRegisters : FunctionCode::ReadScattered;
    return QLMC_OK;
}

QLMC_Result PlanRegisterWrite(CQLCommandBase& command, bool external)
{
    using enum FunctionCode;
    // The station's option selects a parallel set of function codes, all of which belong to the
    // external protocol.
    const bool option = command.station.option != 0;
    const bool contiguous = IsContiguous(command.items);
    if (option && !external)
        return QLMC_NEEDS_EXTERNAL_PROTOCOL;
    if (!contiguous && !external)
        return QLMC_NOT_CONTIGUOUS;
    if (command.items.size() > MostRegisters)
        return QLMC_TOO_MANY_ITEMS;

    // A single item also counts as contiguous, so it has to be picked out before that case.
    if (command.items.size() == 1)
        command.function = option ? WriteRegisterWithOption : WriteRegister;
    else if (contiguous)
        command.function = option ? WriteRegistersWithOption : WriteRegisters;
    else
        command.function = option ? WriteScatteredWithOption : WriteScattered;
    return QLMC_OK;
}

void AppendRange(Bytes& data, const CQLCommandBase& command)
{
    AppendWord(data, command.items.front().address);
    AppendWord(data, command.items.size());
}

void AppendByteCount(Bytes& data, const CQLCommandBase& command)
{
    data.push_back(static_cast<std::uint8_t>(ValueByteCount(command)));
}

void AppendCoils(Bytes& data, const std::vector<tagModbusItem>& items)
{
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index % 8 == 0)
            data.push_back(0);
        // The first item goes into the lowest bit. With items 0 and 9 on out of ten, the bytes are
        // 0x01 and 0x02.
        data.back() |= (items[index].value != 0) << index % 8;
    }
}

void AppendAddressesAndValues(Bytes& data, const std::vector<tagModbusItem>& items)
{
    for (const tagModbusItem item : items) {
        AppendWord(data, item.address);
        AppendWord(data, item.value);
    }
}

void DeliverValues(CQLCommandBase& command, ByteView values)
{
    for (tagModbusItem& result : command.results) {
        // Keeps the caller's order and repeats. A request for coils 12, 11, 12 was planned as 11,
        // 12, so both results for 12 read bit 1. The search cannot miss, because the items began
        // as a copy of the results.
        const auto item = std::ranges::lower_bound(command.items, result.address, {}, &tagModbusItem::address);
        const auto index = static_cast<std::size_t>(item - command.items.begin());
        result.value = command.function == FunctionCode::ReadCoils ? values[index / 8] >> index % 8 & 1
                                                                   : WordAt(values, index * 2);
    }
}

} // namespace

QLMC_Result CModbusPduCodec::Plan(CQLCommandBase& command) const
{
    // Has to come before the planning functions, which compare just the first and last address.
    if (!SortAndMerge(command))
        return QLMC_CONFLICTING_VALUES;
    if (command.GetKind() == CommandKind::ReadRegisters)
        return PlanRegisterRead(command, externalProtocol != 0);
    if (command.GetKind() == CommandKind::WriteRegisters)
        return PlanRegisterWrite(command, externalProtocol != 0);
    return PlanCoils(command);
}

// Gives the data without station or function code. An unplanned command yields none.
Bytes CModbusPduCodec::Build(const CQLCommandBase& command)
{
    const std::vector<tagModbusItem>& items = command.items;
    Bytes data;
    switch (command.function) {
        using enum FunctionCode;
    case None:
        break;
    case ReadCoils:
    case ReadRegisters:
        AppendRange(data, command);
        break;
    case ReadScattered:
        // Scattered requests start with the number of items in place of a first address.
        AppendWord(data, items.size());
        for (const tagModbusItem item : items)
            AppendWord(data, item.address);
        break;
    case WriteCoil:
        AppendWord(data, items.front().address);
        // A single coil is sent as a whole word, so any non-zero value becomes 0xFF00.
        AppendWord(data, items.front().value ? CoilOn : 0);
        break;
    case WriteCoils:
        AppendRange(data, command);
        AppendByteCount(data, command);
        AppendCoils(data, items);
        break;
    case WriteRegister:
    case WriteRegisterWithOption:
        AppendAddressesAndValues(data, items);
        break;
    case WriteRegisters:
    case WriteRegistersWithOption:
        AppendRange(data, command);
        AppendByteCount(data, command);
        for (const tagModbusItem item : items)
            AppendWord(data, item.value);
        break;
    case WriteScattered:
    case WriteScatteredWithOption:
        AppendWord(data, items.size());
        AppendByteCount(data, command); // The PLC expects the values alone to be counted, without their addresses.
        AppendAddressesAndValues(data, items);
        break;
    }
    return data;
}

std::size_t CModbusPduCodec::GetExpectedReplyLength(const CQLCommandBase& command)
{
    constexpr std::size_t readOverhead = 4;
    constexpr std::size_t writeReply = 8;
    return command.IsRead() ? ValueByteCount(command) + readOverhead : writeReply;
}

std::size_t CModbusPduCodec::ReplyDataLength(const CQLCommandBase& command, std::uint8_t firstDataByte)
{
    // The first byte of a read reply counts the bytes after it, and the 1 adds that byte itself:
    // 64 means 65 bytes of data. A write reply has a fixed length.
    return command.IsRead() ? firstDataByte + 1U : EchoLength(command.function);
}

bool CModbusPduCodec::Check(CQLCommandBase& command, ByteView data)
{
    if (!command.IsRead()) {
        const Bytes request = Build(command);
        // Comparing the ranges also compares their lengths, so an echo that is too short or too
        // long fails.
        return std::ranges::equal(data, ByteView(request).first(EchoLength(command.function)));
    }
    const std::size_t byteCount = ValueByteCount(command);
    // Both the real length and the announced one must fit the request, or DeliverValues could read
    // past the end. The size is tested first, so front() is not called on empty data.
    if (data.size() != byteCount + 1 || data.front() != byteCount)
        return false;
    DeliverValues(command, data.subspan(1));
    return true;
}

} // namespace qlmc
