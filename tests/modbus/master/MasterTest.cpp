/*
 * Tests the Modbus master through its C interface, against a libmodbus slave for real exchanges
 * and against scripted slaves that send prepared bytes and record what they were asked. The
 * fixture owns one master handle and one station; Connect chooses the framing and opens the link,
 * and Run passes a list of items to one of the four calls. Reads put their results into the same
 * items, in the caller's order, whatever order the request uses. The helpers build the expected
 * frames from hex text, so a test compares whole messages byte by byte.
 */
#include "platform/Checksums.h"
#include "tests/modbus/support/Slaves.h"
#include "tests/support/TestSupport.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cmath>

using testing::ElementsAre;
using Items = std::vector<tagModbusItem>;

// Defined in a C source. The linker does not compare the parameters of C functions, so this
// declaration has to be kept in step with the definition by hand.
extern "C" int ReadRegistersOneAndZeroInC(QLMC_Handle master, std::uint16_t values[2]);

namespace {

enum class Call { ReadCoils, ReadRegisters, WriteCoils, WriteRegisters };
using enum Call;

// Spaces in the text merely group the digits.
std::string Raw(const char* hex)
{
    return Hex(hex).toStdString();
}

// RTU sends the checksum with its low byte first: 01 03 00 00 00 02 is followed by C4 0B.
std::string Rtu(const char* hex)
{
    const std::uint16_t crc = Crc16Modbus(Raw(hex));
    return Raw(hex) + static_cast<char>(crc) + static_cast<char>(crc >> 8);
}

// The values repeat as 0, 0x1234, 0x2468. As coils they mean off, on, on, since any value but 0
// counts as on. A stride above 1 leaves holes between the addresses.
Items Series(int count, int stride = 1)
{
    Items items;
    for (int index = 0; index < count; ++index)
        items.push_back({static_cast<std::uint16_t>(index * stride), static_cast<std::uint16_t>(index % 3 * 0x1234)});
    return items;
}

std::vector<int> Values(const Items& items)
{
    std::vector<int> values;
    for (const tagModbusItem item : items)
        values.push_back(item.value);
    return values;
}

class Master : public testing::Test
{
protected:
    ~Master() override { QLMC_DestroyInterface(m_master); }

    // Closing first lets one test go through several slaves and framings with the same handle. The
    // method returns void because the fatal ASSERT macros require it.
    void Connect(const CSlaveEnd& slave, QLMC_ProtocolType protocol)
    {
        QLMC_Close(m_master);
        ASSERT_EQ(QLMC_SetProtocolType(m_master, protocol), QLMC_OK);
        ASSERT_TRUE(slave.Connect(m_master));
    }

    // The master works on the caller's own vector, so after a read the results are in `items`. An
    // empty list arrives as a count of 0.
    int Run(Call call, Items& items)
    {
        const int count = static_cast<int>(items.size());
        if (call == ReadCoils || call == ReadRegisters)
            return (call == ReadCoils ? QLMC_ReadCoils : QLMC_ReadRegisters)(m_master, &m_station, items.data(), count);
        return (call == WriteCoils ? QLMC_WriteCoils : QLMC_WriteRegisters)(m_master, &m_station, items.data(), count);
    }
    // Takes lists written in place, whose results nobody reads. Inside, `items` has a name and is
    // therefore an lvalue, so this calls the overload above and not itself.
    int Run(Call call, Items&& items) { return Run(call, items); }

    QLMC_Handle m_master = QLMC_CreateInterface();
    // With a single attempt, a test that expects no reply waits for one time-out and finds one
    // request in the slave's record.
    tagModbusStation m_station{.unit = 1, .attempts = 1};
};

} // namespace

TEST_F(Master, StandardFunctionsAgreeWithLibModbus)
{
    m_station.attempts = 20; // A busy machine may miss the serial line's time-out.
    for (const auto& [wire, protocol] : {std::pair{Wire::Tcp, QLMC_MODBUS_TCP}, {Wire::Serial, QLMC_MODBUS_RTU}}) {
        CLibModbusSlave slave(wire);
        Connect(slave.End(), protocol);

        // 1968 coils fill 246 bytes and are the most that one write takes; 1969 are refused in a
        // test below.
        EXPECT_EQ(Run(WriteCoils, Series(1968)), QLMC_OK);
        // The same coil twice with the same value is no conflict and counts as one, and 7 means
        // on.
        EXPECT_EQ(Run(WriteCoils, {{1999, 7}, {1999, 7}}), QLMC_OK);
        EXPECT_EQ(Run(WriteRegisters, Series(32)), QLMC_OK);
        EXPECT_EQ(Run(WriteRegisters, {{32, 0xFFFE}}), QLMC_OK);
        // The ends of both writes are checked. Coils 1965 to 1967 hold 0, 1, 1 by the pattern of
        // Series, and 1968 was not written. Register 29 has 29 % 3 = 2, hence 0x2468, and register
        // 32 comes from the separate write.
        slave.WithMemory([](modbus_mapping_t& memory) {
            EXPECT_THAT(std::vector(memory.tab_bits + 1965, memory.tab_bits + 1969), ElementsAre(0, 1, 1, 0));
            EXPECT_THAT(std::vector(memory.tab_registers + 29, memory.tab_registers + 33),
                        ElementsAre(0x2468, 0, 0x1234, 0xFFFE));
        });

        Items coils = Series(2000);
        EXPECT_EQ(Run(ReadCoils, coils), QLMC_OK);
        // Reading replaces what the items held and yields 0 or 1. Series gave item 1997 the value
        // 0x2468, but that coil was not written, so it comes back as 0.
        EXPECT_THAT(Values({coils[8], coils[9], coils[1997], coils[1999]}), ElementsAre(1, 0, 0, 1));
        // Neither order nor repetition matters: both items for register 32 get its value, and the
        // 9 is replaced.
        Items registers{{32}, {31}, {32}, {30, 9}};
        EXPECT_EQ(Run(ReadRegisters, registers), QLMC_OK);
        EXPECT_THAT(Values(registers), ElementsAre(0xFFFE, 0x1234, 0xFFFE, 0));
        // The size is the first address behind the slave's memory, so the refusal comes from the
        // slave.
        EXPECT_EQ(Run(ReadRegisters, {{CLibModbusSlave::Size}}), QLMC_ILLEGAL_DATA_ADDRESS);

        // Counts that fill no whole byte, and a 32-bit value in the last two registers.
        const int top = CLibModbusSlave::Size - 1;
        Items tenCoils;
        // The items run from the highest address down, while the values belong to the addresses.
        // The memory therefore has to show the pattern forwards, from top - 9 on.
        for (int index = 9; index >= 0; --index)
            tenCoils.push_back({static_cast<std::uint16_t>(top - 9 + index), static_cast<std::uint16_t>(index % 3)});
        EXPECT_EQ(Run(WriteCoils, tenCoils), QLMC_OK);
        EXPECT_EQ(Run(WriteRegisters, {{top, 0x5678}, {static_cast<std::uint16_t>(top - 1), 0x1234}}), QLMC_OK);
        slave.WithMemory([&](modbus_mapping_t& memory) {
            EXPECT_THAT(std::vector(memory.tab_bits + top - 9, memory.tab_bits + top + 1),
                        ElementsAre(0, 1, 1, 0, 1, 1, 0, 1, 1, 0));
            EXPECT_THAT(std::vector(memory.tab_registers + top - 1, memory.tab_registers + top + 1),
                        ElementsAre(0x1234, 0x5678));
        });
        Items elevenCoils;
        // One coil more than was written, from the top down. The last 0 is coil top - 10, which
        // the write above did not reach.
        for (int address = top; address >= top - 10; --address)
            elevenCoils.push_back({static_cast<std::uint16_t>(address), 9});
        EXPECT_EQ(Run(ReadCoils, elevenCoils), QLMC_OK);
        EXPECT_THAT(Values(elevenCoils), ElementsAre(0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0));
        Items halves{{static_cast<std::uint16_t>(top)}, {static_cast<std::uint16_t>(top - 1)}};
        EXPECT_EQ(Run(ReadRegisters, halves), QLMC_OK);
        EXPECT_THAT(Values(halves), ElementsAre(0x5678, 0x1234));
    }
}

TEST_F(Master, ACProgramFindsItsReplyBehindNoise)
{
    // In front of the real reply come stray bytes, a valid frame from unit 2, and a frame that
    // looks like the wanted one but ends in 0000 instead of its checksum. Accepting the last would
    // give 8 and 8.
    const std::string noise = Raw("00 FF 01") + Rtu("02 03 04 0009 0009") + Raw("01 03 04 0008 0008 0000");
    CScriptedSlave slave(Wire::Serial, {std::string(7000, 'n') + noise + Rtu("01 03 04 012C 0007")});
    Connect(slave.End(), QLMC_MODBUS_RTU);

    std::uint16_t values[2]{};
    EXPECT_EQ(ReadRegistersOneAndZeroInC(m_master, values), QLMC_OK);
    // The reply lists register 0 first, with 0x012C = 300, then register 1 with 7. The C function
    // asks for register 1 before register 0, so its values come out as 7 and 300.
    EXPECT_THAT(values, ElementsAre(7, 300));
    EXPECT_THAT(slave.Requests(), ElementsAre(Raw("01 03 00 00 00 02 C4 0B")));
    EXPECT_GT(QLMC_GetLastElapsedTime(), 0);
    // The elapsed time is kept per thread, so a new thread still sees 0. The temporary jthread
    // joins at the end of the statement, before the test can finish.
    std::jthread([] { EXPECT_EQ(QLMC_GetLastElapsedTime(), 0); });
}

TEST_F(Master, RequestsAndRepliesMatchLiteralBytes)
{
    // Items travel sorted by address, so 9 and 3 go out as 3 and 9. The option picks the write
    // functions 41, 42 and 44, while without it the scattered write uses 12. A reply of the right
    // function with wrong content gives 1, such as a count of 3 for 2 registers, or one byte for
    // nine coils, which need two. Exception codes 02 and 31 have results of their own, and the
    // unlisted 07 gives 1 as well.
    const struct
    {
        Call call;
        bool option;
        Items items;
        const char* request;
        const char* reply;
        int result;
    } cases[] = {
        {WriteRegisters, false, {{9, 1}, {3, 291}}, "01 12 0002 04 0003 0123 0009 0001", "01 12 0002", 0},
        {WriteRegisters, true, {{9, 1}, {3, 291}}, "01 44 0002 04 0003 0123 0009 0001", "01 44 0003", 1},
        {WriteRegisters, true, {{3, 291}}, "01 41 0003 0123", "01 41 0003 0123", 0},
        {WriteRegisters, true, {{3, 1}, {4, 2}}, "01 42 0003 0002 04 0001 0002", "01 42 0003 0002", 0},
        {ReadRegisters, false, {{65535}, {0}}, "01 43 0002 0000 FFFF", "01 43 04 0001 0002", 0},
        {WriteCoils, false, {{7, 1}}, "01 05 0007 FF00", "01 05 0007 0000", 1},
        {ReadCoils, false, Series(9), "01 01 0000 0009", "01 01 01 FF", 1},
        {ReadCoils, false, {{0}}, "01 01 0000 0001", "01 81 02", 209},
        {ReadCoils, false, {{0}}, "01 01 0000 0001", "01 81 31", 214},
        {ReadCoils, false, {{0}}, "01 01 0000 0001", "01 81 07", 1},
    };
    // Three attempts are allowed, yet each case expects a single request: a wrong or refusing
    // reply ends the call and is not retried.
    m_station.attempts = 3;
    // A copy, because Run writes into the items.
    for (auto test : cases) {
        CScriptedSlave slave(Wire::Tcp, {std::string(9000, 'n') + Rtu(test.reply)});
        Connect(slave.End(), QLMC_MODBUS_RTU);
        // This has to follow Connect, since the first protocol is set there and enabling has no
        // effect without one.
        QLMC_EnableExternalProtocol(m_master, true);
        m_station.option = test.option;
        const std::vector<int> before = Values(test.items);

        EXPECT_EQ(Run(test.call, test.items), test.result) << test.request;
        EXPECT_THAT(slave.Requests(), ElementsAre(Rtu(test.request)));
        // The one register case reads 65535 before 0. The reply gives register 0 the value 1 and
        // register 65535 the value 2, so the items hold 2, 1. Writes and failed reads leave the
        // items as they were.
        EXPECT_EQ(Values(test.items), test.call == ReadRegisters ? std::vector({2, 1}) : before);
    }
}

TEST_F(Master, WhatOneRequestCannotCarryIsRefusedUnsent)
{
    // The limits are 2000 coils to read, 1968 to write and 32 registers either way, and the lists
    // go one or more beyond them. Scattered addresses have a result of their own where a plain
    // request cannot hold them, as with registers 65535 and 0. Coil 7 cannot be both on and off,
    // and an empty list is refused too.
    const std::tuple<Call, Items, int> cases[] = {
        {ReadCoils, Series(2001, 2), 12},   {ReadCoils, Series(2001), 11},       {WriteCoils, Series(1969), 11},
        {WriteCoils, {{7, 1}, {7, 0}}, 14}, {ReadRegisters, Series(33, 2), 11},  {ReadRegisters, {{65535}, {0}}, 12},
        {WriteRegisters, Series(33), 11},   {WriteRegisters, Series(40, 2), 12}, {ReadCoils, {}, 5},
    };
    CScriptedSlave slave(Wire::Udp, {});
    Connect(slave.End(), QLMC_MODBUS_TCP);
    for (auto [call, items, result] : cases)
        EXPECT_EQ(Run(call, items), result) << items.size();

    m_station.option = true;
    EXPECT_EQ(Run(WriteRegisters, Series(40)), QLMC_NEEDS_EXTERNAL_PROTOCOL);
    Items conflicting = Series(40, 2);
    // Address 78 is 39 * 2, the last of the series, whose value is 39 % 3 = 0. The added 1
    // contradicts it, and this is reported even though the external protocol is still off.
    conflicting.push_back({78, 1});
    EXPECT_EQ(Run(WriteRegisters, conflicting), QLMC_CONFLICTING_VALUES);
    QLMC_EnableExternalProtocol(m_master, 1);
    // With the external protocol on, 33 registers are still one too many, whether in a row or
    // scattered and with the option on or off. The option is set back to true at the end of the
    // pass, so that both strides start alike.
    for (const int stride : {1, 2}) {
        EXPECT_EQ(Run(WriteRegisters, Series(33, stride)), QLMC_TOO_MANY_ITEMS) << stride;
        m_station.option = false;
        EXPECT_EQ(Run(WriteRegisters, Series(33, stride)), QLMC_TOO_MANY_ITEMS) << stride;
        EXPECT_EQ(Run(ReadRegisters, Series(33, stride)), QLMC_TOO_MANY_ITEMS) << stride;
        m_station.option = true;
    }
    m_station.attempts = 0;
    EXPECT_EQ(Run(ReadCoils, Series(1)), QLMC_BAD_ARGUMENT);
    // The slave's record stays empty, which shows that the refusals above came from the master.
    EXPECT_THAT(slave.Requests(), ElementsAre());
}

TEST_F(Master, RetriesKeepTheTransactionNumberAndTakeALateReply)
{
    // The first two bytes are the transaction number. It stays the same through the retries of one
    // call and goes up by one for the next.
    const std::string first = Raw("0000 0000 0006 01 03 0005 0001");
    const std::string second = Raw("0001 0000 0006 01 03 0005 0001");
    const std::string staleReply = Raw("0000 0000 0005 01 03 02 0001");
    // The first call's three attempts go unanswered. The second call's first request brings a late
    // reply to the old transaction and the beginning of its own reply; the missing 002A comes
    // after the retry. The master has to drop the former and keep the unfinished bytes from one
    // attempt to the next, which gives 0x2A = 42.
    CScriptedSlave slave(Wire::Tcp, {"", "", "", staleReply + Raw("0001 0000 0005 01 03 02"), Raw("002A")});
    Connect(slave.End(), QLMC_MODBUS_TCP);
    m_station.attempts = 3;

    Items items{{5}};
    EXPECT_EQ(Run(ReadRegisters, items), QLMC_NO_REPLY);
    EXPECT_EQ(Run(ReadRegisters, items), QLMC_OK);
    EXPECT_EQ(items[0].value, 42);
    EXPECT_THAT(slave.Requests(), ElementsAre(first, first, first, second, second));
}

TEST_F(Master, AReplyThatComesDuringTheGapIsNotTakenForTheNextRequest)
{
    // An RTU reply does not say which request it answers, and this slave answers the first one twice.
    const std::string twice = Rtu("01 03 02 0001") + CScriptedSlave::Pause + Rtu("01 03 02 0002");
    CScriptedSlave slave(Wire::Tcp, {twice, Rtu("01 03 02 0003")});
    // The link is configured by hand to set the gap. At three times the slave's pause, it is long
    // enough for the second answer to arrive before the next request goes out.
    const tagModbusETHConfig network{
        .remoteAddress = htonl(INADDR_LOOPBACK),
        .remotePort = slave.End().Port(),
        .gapMs = 3 * std::chrono::duration<float, std::milli>(CScriptedSlave::PauseTime).count()};
    QLMC_SetProtocolType(m_master, QLMC_MODBUS_RTU);
    QLMC_SetCommunicatorType(m_master, QLMC_ETHERNET_TCP);
    ASSERT_EQ(QLMC_SetEthernetConfig(m_master, &network, sizeof network), QLMC_OK);
    ASSERT_EQ(QLMC_Open(m_master), 1);

    Items items{{5}};
    EXPECT_EQ(Run(ReadRegisters, items), QLMC_OK);
    EXPECT_EQ(items[0].value, 1);
    EXPECT_EQ(Run(ReadRegisters, items), QLMC_OK);
    // A 2 here would be the repeated answer to the first request.
    EXPECT_EQ(items[0].value, 3);
}

TEST_F(Master, EndlessChatterCountsAsNoReply)
{
    // A valid reply does stand at the end, but behind so much noise that the call gives up first.
    // The 7000 and 9000 bytes of the other tests are still skipped.
    CScriptedSlave slave(Wire::Tcp, {std::string(30000, 'n') + Rtu("01 03 02 002A")});
    Connect(slave.End(), QLMC_MODBUS_RTU);
    EXPECT_EQ(Run(ReadRegisters, Series(1)), QLMC_NO_REPLY);
}

TEST_F(Master, OverUdpOnlyTheSlaveIsHeard)
{
    CScriptedSlave slave(Wire::Udp, {Rtu("01 03 02 002A")});
    Connect(slave.End(), QLMC_MODBUS_RTU);
    Items items{{5}};
    EXPECT_EQ(Run(ReadRegisters, items), QLMC_OK);
    EXPECT_EQ(items[0].value, 42);

    tagModbusETHConfig local{};
    // The impostor needs the port the master listens on, so it is read back once the link is in
    // use.
    EXPECT_EQ(QLMC_GetEthernetConfig(m_master, &local, sizeof local), QLMC_OK);
    ASSERT_NE(local.localPort, 0);
    // Waiting for the second request makes the false reply arrive while the master is listening.
    // The thread uses `slave` and `local` and is declared after them, so it is joined before they
    // are destroyed.
    const std::jthread impostor([&] {
        // Another host answers the next request in the slave's place.
        while (slave.Requests().size() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        // Binding to the next loopback address gives the datagram a sender other than the slave.
        // The port stays 0, so the system picks one.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK + 1)}};
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address = {.sin_family = AF_INET, .sin_port = htons(local.localPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const std::string reply = Rtu("01 03 02 0007");
        sendto(socket, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
        close(socket);
    });
    // The slave's script holds one reply, so the impostor's is the only answer to this request.
    // Were it accepted, the item would change from 42 to 7.
    EXPECT_EQ(Run(ReadRegisters, items), QLMC_NO_REPLY);
    EXPECT_EQ(items[0].value, 42);
}

TEST_F(Master, APeerThatHangsUpFailsTheCallsAndNothingElse)
{
    CScriptedSlave slave(Wire::Tcp, {CScriptedSlave::HangUp});
    Connect(slave.End(), QLMC_MODBUS_TCP);
    // Whether a call notices the lost link or just gets no answer depends on timing, so both
    // results are allowed. Later calls may write to a connection the peer has closed, which on
    // POSIX systems can raise SIGPIPE and end the process unless that is prevented.
    for (int call = 0; call < 4; ++call)
        EXPECT_THAT(Run(ReadCoils, Series(1)), testing::AnyOf(QLMC_NO_REPLY, QLMC_NO_LINK));
    EXPECT_EQ(QLMC_IsOpened(m_master), 1);
}

TEST_F(Master, HandlesAreKnownOnlyWhileTheyLive)
{
    QLMC_Handle destroyed = QLMC_CreateInterface();
    EXPECT_EQ(QLMC_DestroyInterface(destroyed), QLMC_OK);
    int foreign = 0;
    // A destroyed handle, a null one and a pointer to something else. The library has to recognise
    // them by their value, since reading through them would be undefined behaviour.
    for (QLMC_Handle handle : {destroyed, QLMC_Handle(), QLMC_Handle(&foreign)}) {
        EXPECT_EQ(QLMC_IsValidHandle(handle), 0);
        EXPECT_EQ(QLMC_Open(handle), QLMC_BAD_ARGUMENT);
        EXPECT_EQ(QLMC_IsOpened(handle), 0);
        EXPECT_EQ(QLMC_DestroyInterface(handle), QLMC_BAD_ARGUMENT);
    }
    EXPECT_EQ(QLMC_IsValidHandle(m_master), 1);
    // Closing a handle that was not opened is harmless and returns 0.
    EXPECT_EQ(QLMC_Close(m_master), 0);
}

TEST_F(Master, ConfigurationFollowsTheTransport)
{
    tagModbusCOMConfig line{};
    // A new handle does not start out with the serial transport, so there is no line configuration
    // to get.
    EXPECT_EQ(QLMC_GetCOMConfig(m_master, &line, sizeof line), QLMC_WRONG_TRANSPORT);
    EXPECT_EQ(QLMC_SetCommunicatorType(m_master, 0), QLMC_BAD_ARGUMENT);

    CScriptedSlave slave(Wire::Serial, {});
    ASSERT_TRUE(slave.End().Connect(m_master));
    // Connecting has already opened the link, so opening it again returns 0, where a fresh opening
    // returns 1.
    EXPECT_EQ(QLMC_Open(m_master), 0);
    EXPECT_EQ(Run(ReadCoils, Series(1)), QLMC_NO_LINK) << "there is no protocol yet";
    EXPECT_EQ(QLMC_SetCOMConfig(m_master, &line, sizeof line), QLMC_FAILED) << "it is open";
    // Choosing the transport that is already in use changes nothing, and the link stays open.
    QLMC_SetCommunicatorType(m_master, QLMC_SERIAL_PORT);
    EXPECT_EQ(QLMC_IsOpened(m_master), 1);

    // Going to another transport and back leaves a closed serial link, which is why its
    // configuration can be set again below.
    QLMC_SetCommunicatorType(m_master, QLMC_ETHERNET_TCP);
    QLMC_SetCommunicatorType(m_master, QLMC_SERIAL_PORT);
    // The size tells the library which structure the caller was built with, and one byte less is
    // refused.
    EXPECT_EQ(QLMC_GetCOMConfig(m_master, &line, sizeof line - 1), QLMC_FAILED);
    EXPECT_EQ(QLMC_GetCOMConfig(m_master, &line, sizeof line), QLMC_OK);
    // Pins the layout of the structure in memory, with the low byte first: 004B0000 is 19200, and
    // the last four bytes are the float 10.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(&line), sizeof line), Hex("01000000 004B0000 08 00 00 00 00002041"));
    // 10000 itself is still allowed. NaN compares false with everything, so a check for values
    // that are too small or too large would let it through; it has to be refused as well.
    for (const float gap : {-0.5f, 10000.5f, NAN, 10000.0f}) {
        line.gapMs = gap;
        EXPECT_EQ(QLMC_SetCOMConfig(m_master, &line, sizeof line), gap == 10000 ? QLMC_OK : QLMC_FAILED) << gap;
    }
}

TEST_F(Master, TheExternalProtocolSurvivesAChangeOfFraming)
{
    // Without a protocol there is nothing to enable, hence 0. After that, 1 means that the call
    // changed the setting and 0 that it was already so.
    EXPECT_EQ(QLMC_EnableExternalProtocol(m_master, 1), 0);
    QLMC_SetProtocolType(m_master, QLMC_MODBUS_RTU);
    EXPECT_EQ(QLMC_EnableExternalProtocol(m_master, 1), 1);
    EXPECT_EQ(QLMC_EnableExternalProtocol(m_master, 1), 0);
    QLMC_SetProtocolType(m_master, QLMC_MODBUS_TCP);
    EXPECT_EQ(QLMC_IsExternalProtocolEnabled(m_master), 1);
}

namespace {

/// The hex digits of consecutive words, from `first` in steps of `step`.
std::string Words(int first, int count, int step = 1)
{
    std::string words;
    // The mask keeps each word at four digits, also for a sum above 0xFFFF.
    for (int index = 0; index < count; ++index)
        words += QString::asprintf(" %04X", (first + index * step) & 0xFFFF).toStdString();
    return words;
}

std::string Repeated(const char* byte, int count)
{
    std::string bytes;
    for (int index = 0; index < count; ++index)
        bytes += std::string(" ") + byte;
    return bytes;
}

/// A message as it travels over either framing; TCP frames carry `transaction`.
std::string Framed(QLMC_ProtocolType protocol, const std::string& hex, std::uint16_t transaction = 0)
{
    // RTU has no transaction number, so it is ignored here and the checksum is added instead.
    if (protocol == QLMC_MODBUS_RTU)
        return Rtu(hex.c_str());
    // The length in the TCP header counts the message from the unit on: 01 03 0000 0002 has six
    // bytes and gets 0000 0000 0006 in front.
    const std::string message = Raw(hex.c_str());
    return Raw(QString::asprintf("%04X 0000 %04X", transaction, static_cast<int>(message.size()))
                   .toUtf8()
                   .constData()) +
           message;
}

Items Range(
    int first, int count, const std::function<int(int)>& value = [](int) { return 0; })
{
    Items items;
    // The value function gets the index, not the address. Both numbers are cut to 16 bits.
    for (int index = 0; index < count; ++index)
        items.push_back({static_cast<std::uint16_t>(first + index), static_cast<std::uint16_t>(value(index))});
    return items;
}

} // namespace

TEST_F(Master, UnusualItemListsTravelAsOneHandWrittenRequest)
{
    // 63536 + 1999 is 65535, so the largest read ends exactly at the last address.
    Items coilsToTheEnd = Range(63536, 2000);
    std::vector<int> coilsRead(2000, 0);
    // In the reply, 81 sets bits 0 and 7 of the first byte. The closing 80 sets bit 7 of byte 249,
    // which is coil 249 * 8 + 7 = 1999.
    coilsRead[0] = coilsRead[7] = coilsRead[1999] = 1;
    Items registersBackwards = Range(0xFFE0, 32);
    std::ranges::reverse(registersBackwards);
    std::vector<int> registersRead;
    // The reply carries index * 3 in rising order of address. The items start at 65535, so the
    // first of them gets 31 * 3 = 93.
    for (int index = 31; index >= 0; --index)
        registersRead.push_back(index * 3);
    Items everyOtherRegister;
    // Runs from 65535 down to 65473, which is 0xFFC1, the address the sorted request begins with.
    for (int index = 0; index < 32; ++index)
        everyOtherRegister.push_back({static_cast<std::uint16_t>(65535 - 2 * index)});
    std::vector<int> everyOtherRead;
    for (int index = 31; index >= 0; --index)
        everyOtherRead.push_back(index);
    Items scatteredWrites;
    std::string addressesAndValues;
    for (int index = 31; index >= 0; --index)
        scatteredWrites.push_back({static_cast<std::uint16_t>(2 * index), static_cast<std::uint16_t>(index)});
    // The request lists pairs of address and value in rising order, although the items are given
    // backwards. Its byte count 40 covers the values alone: 32 * 2 = 64.
    for (int index = 0; index < 32; ++index)
        addressesAndValues += Words(2 * index, 1) + Words(index, 1);
    // The coils hold 0 1 1 0 1 1 0 1 and 1 0 from the lowest address up. With the first coil in
    // the lowest bit this is 2 + 4 + 16 + 32 + 128 = 0xB6, then 01.
    Items tenCoilsBackwards = Range(65526, 10, [](int index) { return index % 3; });
    std::ranges::reverse(tenCoilsBackwards);

    // Duplicates are merged before the function is chosen, so one coil given twice goes out as the
    // single write 05. A coil value of 0x100 means on although its low byte is 0. Registers in a
    // row use 10 even with the external protocol enabled. The cases with result 1 have a reply
    // that differs from the request in value, count or length.
    const struct
    {
        Call call;
        bool external;
        Items items;
        std::string request;
        std::string reply;
        int result;
        std::vector<int> read; ///< What the items hold afterwards; empty when they keep their values.
    } cases[] = {
        {ReadCoils, false, {{6}, {5}, {5}}, "01 01 0005 0002", "01 01 01 02", 0, {1, 0, 0}},
        {ReadCoils, false, coilsToTheEnd, "01 01 F830 07D0", "01 01 FA 81" + Repeated("00", 248) + " 80", 0, coilsRead},
        {ReadCoils, false, Range(0, 9), "01 01 0000 0009", "01 01 03 00 00 00", 1, {}},
        {WriteCoils, false, tenCoilsBackwards, "01 0F FFF6 000A 02 B6 01", "01 0F FFF6 000A", 0, {}},
        {WriteCoils,
         false,
         Range(63568, 1968, [](int) { return 0x100; }),
         "01 0F F850 07B0 F6" + Repeated("FF", 246),
         "01 0F F850 07B0",
         0,
         {}},
        {WriteCoils, false, {{65535, 3}, {65535, 3}}, "01 05 FFFF FF00", "01 05 FFFF FF00", 0, {}},
        {WriteCoils, false, {{0, 0}, {0, 0}}, "01 05 0000 0000", "01 05 0000 FF00", 1, {}},
        {WriteCoils, false, Range(4, 2), "01 0F 0004 0002 01 00", "01 0F 0004 0003", 1, {}},
        {WriteRegisters, false, {{65535, 0xABCD}}, "01 06 FFFF ABCD", "01 06 FFFF ABCD", 0, {}},
        {WriteRegisters,
         false,
         {{65535, 0x5678}, {65534, 0x1234}},
         "01 10 FFFE 0002 04 1234 5678",
         "01 10 FFFE 0002",
         0,
         {}},
        {WriteRegisters,
         false,
         Range(0xFFE0, 32, [](int index) { return 0xFFE0 + index; }),
         "01 10 FFE0 0020 40" + Words(0xFFE0, 32),
         "01 10 FFE0 0020",
         0,
         {}},
        {WriteRegisters, false, {{8, 2}, {7, 1}, {7, 1}}, "01 10 0007 0002 04 0001 0002", "01 10 0007 0002", 0, {}},
        {WriteRegisters,
         true,
         Range(0, 3, [](int index) { return 9 - index; }),
         "01 10 0000 0003 06 0009 0008 0007",
         "01 10 0000 0003",
         0,
         {}},
        {WriteRegisters, true, scatteredWrites, "01 12 0020 40" + addressesAndValues, "01 12 0020", 0, {}},
        {ReadRegisters, false, registersBackwards, "01 03 FFE0 0020", "01 03 40" + Words(0, 32, 3), 0, registersRead},
        {ReadRegisters,
         false,
         {{65535}, {65534}, {65535}},
         "01 03 FFFE 0002",
         "01 03 04 0102 0304",
         0,
         {0x0304, 0x0102, 0x0304}},
        {ReadRegisters, true, everyOtherRegister, "01 43 0020" + Words(0xFFC1, 32, 2), "01 43 40" + Words(0, 32), 0,
         everyOtherRead},
    };
    for (const auto protocol : {QLMC_MODBUS_RTU, QLMC_MODBUS_TCP}) {
        for (auto test : cases) {
            CScriptedSlave slave(Wire::Tcp, {Framed(protocol, test.reply)});
            // A new protocol object numbers its transactions from 0.
            QLMC_SetProtocolType(m_master, protocol == QLMC_MODBUS_RTU ? QLMC_MODBUS_TCP : QLMC_MODBUS_RTU);
            Connect(slave.End(), protocol);
            // The setting outlives a change of framing, so it is set for each case, off as well as
            // on.
            QLMC_EnableExternalProtocol(m_master, test.external);
            const std::vector<int> before = Values(test.items);

            EXPECT_EQ(Run(test.call, test.items), test.result) << protocol << test.request;
            EXPECT_THAT(slave.Requests(), ElementsAre(Framed(protocol, test.request))) << protocol << test.request;
            EXPECT_EQ(Values(test.items), test.read.empty() ? before : test.read) << protocol << test.request;
        }
    }
}

TEST_F(Master, OnlyTheReplyToThisRequestIsTaken)
{
    const std::string request = "01 03 0000 0002";
    // A reply from the right unit and function whose byte count does not fit two registers gives
    // 1. A frame that belongs to another unit, function, transaction or protocol number gives 3,
    // and so does one with a byte left over behind its data. Exceptions carry the function with
    // its top bit set, so 83 answers this read, while 81 and 86 belong to other functions.
    const struct
    {
        QLMC_ProtocolType protocol;
        std::string reply;
        int result;
    } cases[] = {
        {QLMC_MODBUS_RTU, Rtu("01 03 02 0001"), 1},
        {QLMC_MODBUS_RTU, Rtu("01 03 06 0001 0002 0003"), 1},
        {QLMC_MODBUS_RTU, Rtu("01 04 04 0001 0002"), 3},
        {QLMC_MODBUS_RTU, Rtu("02 03 04 0001 0002"), 3},
        {QLMC_MODBUS_RTU, Rtu("01 83 04"), 211},
        {QLMC_MODBUS_RTU, Rtu("01 83 05"), 212},
        {QLMC_MODBUS_RTU, Rtu("01 83 30"), 213},
        {QLMC_MODBUS_RTU, Rtu("01 83 32"), 215},
        {QLMC_MODBUS_RTU, Rtu("01 81 02"), 3},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0005 01 03 02 0001"), 1},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0009 01 03 06 0001 0002 0003"), 1},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0007 01 04 04 0001 0002"), 3},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0007 02 03 04 0001 0002"), 3},
        {QLMC_MODBUS_TCP, Raw("0001 0000 0007 01 03 04 0001 0002"), 3},
        {QLMC_MODBUS_TCP, Raw("0000 0001 0007 01 03 04 0001 0002"), 3},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0008 01 03 04 0001 0002 00"), 3},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0003 01 83 02"), 209},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0003 01 83 03"), 210},
        {QLMC_MODBUS_TCP, Raw("0000 0000 0003 01 86 02"), 3},
    };
    for (const auto& test : cases) {
        CScriptedSlave slave(Wire::Tcp, {test.reply});
        // Passing through the other framing starts the transaction numbers at 0 again, which the
        // prepared TCP replies rely on.
        QLMC_SetProtocolType(m_master, test.protocol == QLMC_MODBUS_RTU ? QLMC_MODBUS_TCP : QLMC_MODBUS_RTU);
        Connect(slave.End(), test.protocol);
        Items items{{1, 7}, {0, 7}};

        EXPECT_EQ(Run(ReadRegisters, items), test.result)
            << test.protocol << QByteArray::fromStdString(test.reply).toHex(' ').toStdString();
        EXPECT_THAT(slave.Requests(), ElementsAre(Framed(test.protocol, request)));
        // No case here succeeds, so both items have to keep their 7, even where the reply held
        // usable registers.
        EXPECT_THAT(Values(items), ElementsAre(7, 7));
    }
}
