/*
 * Plays a Modbus slave from fuzzed bytes and checks that a command which fails leaves the caller's
 * items as they were. The head of the input picks the protocol, the command and its items; the
 * rest becomes pieces that a scripted channel hands out read by read. One set-up byte decides both
 * how the slave frames its messages and which protocol class reads them, so the two choices must
 * stay in step.
 */
#include "modbus/master/Protocols.h"
#include "modbus/master/QLCommunicatorBase.h"
#include "platform/Checksums.h"
#include "tests/fuzz/targets/ScriptedChannel.h"
#include "tests/fuzz/targets/Targets.h"

namespace {

using namespace qlmc;

constexpr quint16 FirstAddress = 0x10;
constexpr quint16 Untouched = 0xBEEF;

// Bits of the first input byte, which combine: 9 is Tcp with Scattered. Rtu is merely the absence
// of Tcp, so it cannot be tested for with "&".
enum Setup : quint8 { Rtu = 0, Tcp = 1, External = 2, WithOption = 4, Scattered = 8 };

/// How a block of the input reaches the line. A message is unit, function code and data.
enum Delivery : quint8 { AsItIs, AsMessage };

QByteArray Wrapped(const QByteArray& message, bool tcp)
{
    // The length goes high byte first: a message of 5 bytes gets 00 00 00 00 00 05 in front.
    if (tcp)
        return Hex("00 00 00 00") + AsByte(message.size() >> 8) + AsByte(message.size()) + message;
    const quint16 checksum = Crc16Modbus(message);
    // Modbus RTU sends the low byte of the checksum first, the reverse of the length above.
    return message + AsByte(checksum) + AsByte(checksum >> 8);
}

class CScriptedSlave : public CQLCommunicatorBase
{
public:
    // Takes the input by value and reads on from where the caller stopped, so the caller must have
    // read its own fields before.
    CScriptedSlave(CFuzzInput input, bool tcp)
    {
        while (!input.AtEnd()) {
            const bool isMessage = input.Byte() % 2 == AsMessage;
            m_pieces.push_back(isMessage ? Wrapped(input.Block(), tcp) : input.Block());
        }
    }

    QLMC_CommunicatorType GetType() const override { return {}; }
    std::chrono::milliseconds GetResponseTimeout(std::size_t) const override { return std::chrono::minutes(1); }

private:
    std::unique_ptr<IChannel> OpenChannel() override { return std::make_unique<CScriptedChannel>(m_pieces); }
    float GapMs() const override { return 0; }

    std::deque<QByteArray> m_pieces;
};

/// The set-up, the kind of command, its number of items, then all that the slave sends.
class CModbusTarget : public IFuzzTarget
{
    static constexpr std::array Kinds = {CommandKind::ReadCoils, CommandKind::WriteCoils, CommandKind::ReadRegisters,
                                         CommandKind::WriteRegisters};

    std::vector<QByteArray> Seeds() override
    {
        // Each pair is the kind and the number of items, then the reply that fits them. "02 02"
        // reads two registers, so its reply announces 04 bytes of data. Replies to writes repeat
        // the address 00 10, which is FirstAddress, and the single register repeats Untouched as
        // BE EF.
        const std::array<std::pair<const char*, const char*>, 6> replies = {{
            {"00 09", "01 01 02 55 01"},
            {"01 01", "01 05 00 10 FF 00"},
            {"01 09", "01 0F 00 10 00 09"},
            {"02 02", "01 03 04 00 01 00 02"},
            {"03 01", "01 06 00 10 BE EF"},
            {"03 02", "01 10 00 10 00 02"},
        }};
        std::vector<QByteArray> seeds;
        for (const Setup setup : {Rtu, Tcp}) {
            for (const auto& [command, reply] : replies)
                seeds.push_back(AsByte(setup) + Hex(command) + AsByte(AsMessage) + AsBlock(Hex(reply)));
        }
        return seeds;
    }

    bool Feed(const QByteArray& bytes) override
    {
        CFuzzInput input(bytes);
        const quint8 setup = input.Byte();
        const CommandKind kind = input.OneOf(Kinds);
        // A count of 0 becomes 1, so a command has at least one item.
        std::vector<tagModbusItem> items(std::max<int>(input.Byte(), 1));
        // Scattered leaves gaps between the addresses: 0x10, 0x13, 0x16 instead of 0x10, 0x11,
        // 0x12.
        for (size_t index = 0; index < items.size(); ++index)
            items[index] = {quint16(FirstAddress + index * (setup & Scattered ? 3 : 1)), Untouched};
        CScriptedSlave slave(input, setup & Tcp);
        EXPECT_TRUE(slave.Open());

        CQLCommandBase command = Command(kind, {.unit = 1, .attempts = 2, .option = (setup & WithOption) != 0}, items);
        const bool done = setup & Tcp ? Execute(CQLModbusTCPProtocol(), setup, command, slave)
                                      : Execute(CQLModbusProtocol(), setup, command, slave);
        // A reply refused halfway must not have stored its first values already.
        if (!done) {
            EXPECT_EQ(std::ranges::count(items, Untouched, &tagModbusItem::value), std::ssize(items));
        }
        return done;
    }

    static CQLCommandBase Command(CommandKind kind, const tagModbusStation& station, std::span<tagModbusItem> items)
    {
        switch (kind) {
        case CommandKind::ReadCoils:
            return CModbusReadCoils(station, items);
        case CommandKind::WriteCoils:
            return CModbusWriteCoils(station, items);
        case CommandKind::ReadRegisters:
            return CModbusReadRegisters(station, items);
        case CommandKind::WriteRegisters:
            break;
        }
        return CModbusWriteRegisters(station, items);
    }

    static bool Execute(CQLProtocolBase&& protocol, quint8 setup, CQLCommandBase& command, CScriptedSlave& slave)
    {
        protocol.EnableExternalProtocol(setup & External);
        // A command refused in preparation is not executed, and counts as failed just the same.
        return protocol.PrepareCommand(command) == QLMC_OK && protocol.ExecuteCommand(command, slave) == QLMC_OK;
    }
};

} // namespace

std::unique_ptr<IFuzzTarget> CreateModbusTarget()
{
    return std::make_unique<CModbusTarget>();
}
