#include "comm/link/commands/ElementCommands.h"
#include "comm/link/commands/ProgramCommands.h"
#include "comm/link/commands/SettingCommands.h"
#include "tests/comm/link/LinkTest.h"

using testing::ElementsAre;

namespace {

using Commands = CLinkTest;

TEST_F(Commands, ClockIsWrittenBigEndianAndReadLittleEndian)
{
    const __PLC_ReadClock_Out_struct leapDay{2024, 2, 29, 13, 5, 9, 4};
    EXPECT_EQ(Send(Link::PLC_WriteClock, leapDay), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("07E8 0002 001D 000D 0005 0009 0004"));
    __PLC_ReadClock_Out_struct clock;
    EXPECT_EQ(Wait(Link::PLC_ReadClock, &clock), Result::Done);
    EXPECT_EQ(clock, leapDay);

    m_plc.ReplyWith(1, Hex("E807 0000 0000 1800 3C00 3C00 0700"));
    EXPECT_EQ(Wait(Link::PLC_ReadClock, &clock), Result::Done);
    m_plc.ReplyWith(1, Hex("E807 0D00 0100 0000 0000 0000 0000"));
    EXPECT_EQ(Wait(Link::PLC_ReadClock, &clock), Result::Failed);
    m_plc.ReplyWith(1, Hex("E807 0100 0100 0000 0000 0000 0000 00"));
    EXPECT_EQ(Wait(Link::PLC_ReadClock, &clock), Result::Failed);
    EXPECT_EQ(clock, __PLC_ReadClock_Out_struct{});
}

TEST_F(Commands, InformationIsSortedIntoItsRecord)
{
    QByteArray block;
    for (int word = 0; word < 38; ++word)
        block += sim::Big(100 + word, 2);
    const auto read = [&](int size, Result expected = Result::Done) {
        m_plc.ReplyWith(0x10, block.left(size));
        __PLC_ReadInfo_Out_struct info;
        EXPECT_EQ(Wait(Link::PLC_ReadInfo, &info), expected);
        return info;
    };

    __PLC_ReadInfo_Out_struct expected{100,
                                       101,
                                       122,
                                       123,
                                       102,
                                       {103, 104},
                                       105,
                                       {106, 107, 108},
                                       109,
                                       110,
                                       111,
                                       {112, 113},
                                       {114, 115, 116, 117, 118, 119, 120, 121},
                                       0,
                                       124};
    EXPECT_EQ(read(50), expected);
    EXPECT_EQ(read(72), expected);
    expected.pointCounts = 125;
    expected.port1Setting = 126;
    expected.ioModules = {127, 128, 129, 130, 131, 132, 133, 134, 135, 136};
    EXPECT_EQ(read(74), expected);
    expected.reservedAfterPort = 137;
    EXPECT_EQ(read(76), expected);
    read(49, Result::Failed);
}

TEST_F(Commands, PortSettingsKeepTheirByteOrders)
{
    const std::pair<__SerialPort_Setting_struct, const char*> lines[] = {
        {{0, 19200, 8, 1, CommParity::Even}, "00 24"},
        {{0, 1200, 7, 2, CommParity::Odd}, "00 78"},
        {{0, 115200, 8, 1, CommParity::None}, "00 07"}};
    for (const auto& [line, bytes] : lines) {
        EXPECT_EQ(Send(Link::PLC_WriteSerialSetting, line), Result::Done);
        EXPECT_EQ(LastRequest(), Hex(bytes));
        __SerialPort_Setting_struct read{5};
        EXPECT_EQ(Wait(Link::PLC_ReadSerialSetting, &read), Result::Done);
        EXPECT_EQ(read, line);
    }

    const __PLC_NetworkInfo_struct network{"10.1.2.3", 600, "255.255.0.0", "10.1.0.254"};
    EXPECT_EQ(Send(Link::PLC_WriteNetworkInfoBySerialPort, network), Result::Done);
    EXPECT_THAT(m_plc.Requests(0x44), ElementsAre(Hex("03 02 01 0A 00 00 FF FF FE 00 01 0A 58 02")));
    __PLC_NetworkInfo_struct read;
    EXPECT_EQ(Wait(Link::PLC_ReadNetworkInfo, &read), Result::Done);
    EXPECT_EQ(read, network);
    EXPECT_EQ(Send(Link::PLC_WriteNetworkInfoByNetwork, {"300.1.1.1", 1, "255.0.0.0", "1.2.3.4"}), Result::Done);
    EXPECT_THAT(m_plc.Requests(0x41), ElementsAre(Hex("000000000000 FFFFFFFF 000000FF 04030201 0100")));
}

TEST_F(Commands, MachineNumberGoesPlainOrScrambled)
{
    EXPECT_EQ(Send(Link::PLC_WritePLCMachineNumber, {MachineNumberMode::Plain, "C5AB000000258", "513"}), Result::Done);
    EXPECT_THAT(m_plc.Requests(0x30), ElementsAre(Hex("02 01 00 80 42 41 35 43 01 02")));

    EXPECT_EQ(Send(Link::PLC_WritePLCMachineNumber, {MachineNumberMode::Scrambled, "C1XY230412345", "7"}),
              Result::Done);
    EXPECT_EQ(m_plc.CommandCodes().back(), 0x33);
    EXPECT_EQ(m_plc.State()->serialNumber, "C1XY230412345");
}

TEST_F(Commands, ElementsAreWrittenAndReadAsWords)
{
    EXPECT_EQ(Send(Link::PLC_WriteElements, {{{"D100", Type::Word}}, {"1"}}), Result::Done);
    EXPECT_EQ(Send(Link::PLC_WriteElements, {}), Result::Done);
    EXPECT_THAT(m_plc.Requests(8), ElementsAre(Hex("01 19006400 0100"), Hex("00")));

    const __PLC_WriteElements_In_struct input{{{"D101", Type::Int}, {"D102", Type::Int}}, {"2", "-1"}, {{"M0"}}, {"x"}};
    __PLC_WriteElements_In_struct echo;
    EXPECT_EQ(Wait(Link::PLC_WriteElements, &input, &echo), Result::Done);
    EXPECT_THAT(m_plc.Requests(7), ElementsAre(Hex("02 19006580 0200 19006680 FFFF")));
    EXPECT_EQ(echo.elements, input.elements);
    EXPECT_EQ(echo.secondValues, input.secondValues);

    const __PLC_ReadElements_In_struct three{{"D100", Type::Int}, 3};
    __PLC_ReadElements_Out_struct words;
    EXPECT_EQ(Wait(Link::PLC_ReadElements, &three, &words), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("03 19006480"));
    EXPECT_THAT(words.values, ElementsAre("1", "2", "65535"));
    EXPECT_EQ(words.element, three.element);
    EXPECT_EQ(Send(Link::PLC_ReadElements, {{"D0", Type::Word}, 125}), Result::Done);

    for (const char* reply : {"03 00000000 0001 0002", "02 00000000 0001 0002 0003"}) {
        m_plc.ReplyWith(0x2B, Hex(reply));
        EXPECT_EQ(Wait(Link::PLC_ReadElements, &three, &words), Result::Failed) << reply;
        EXPECT_TRUE(words.values.isEmpty());
    }

    EXPECT_EQ(Send(Link::PLC_WriteElementEdge, {2, {"M8", Type::Bit}}), Result::Done);
    EXPECT_THAT(m_plc.Requests(0x32), ElementsAre(Hex("02 06000800")));
}

TEST_F(Commands, WatchListReturnsEveryFormOfElement)
{
    m_plc.State()->running = true;
    m_plc.State()->stateValue = 0x4001;
    m_plc.State()->memory.SetDWord("D100", 0x0001FFFE);
    m_plc.State()->memory.SetDWord("C200", -5);
    m_plc.State()->memory.SetWord("Z3", 100);
    m_plc.State()->memory.SetWord("U1.2", 12);
    m_plc.State()->memory.SetWord("T0", 9);
    m_plc.State()->memory.SetBit("M9", true);
    const std::vector<std::tuple<QString, Type, QString>> rows = {
        {"D100", Type::Int, "-2"},  {"D100", Type::DWord, "131070"}, {"D100.1", Type::Bit, "ON"},
        {"D1Z3", Type::Word, "1"},  {"C200", Type::DInt, "-5"},      {"C201", Type::DInt, "0"},
        {"U1.2", Type::Word, "12"}, {"T0", Type::Bit, "OFF"},        {"K1M8", Type::Word, "2"}};
    __PLC_WriteWatchElements_In_struct list;
    for (const auto& [name, type, value] : rows)
        list.elements.push_back({name, type});
    EXPECT_EQ(Send(Link::PLC_WriteWatchElements, list), Result::Done);

    __PLC_ReadWatchElements_Out_struct watch;
    EXPECT_EQ(Wait(Link::PLC_ReadWatchElements, &watch), Result::Done);
    EXPECT_TRUE(watch.running);
    EXPECT_EQ(watch.stateValue, 0x4001);
    ASSERT_EQ(watch.elements.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(std::tuple(watch.elements[row].name, watch.elements[row].dataType, watch.values[row]), rows[row]);

    EXPECT_EQ(Send(Link::PLC_WriteWatchElements2, {1, 0x102, {0x00640019}}), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("01 02 01 19006400"));
    for (const auto& [reply, result] : {std::pair{"0100", Result::Done},
                                        {"01", Result::Failed},
                                        {"0100 02 06000800 01 19006400 01", Result::Failed}}) {
        m_plc.ReplyWith(0x1F, Hex(reply));
        EXPECT_EQ(Wait(Link::PLC_ReadWatchElements, &watch), result) << reply;
    }
}

TEST_F(Commands, RequestsPutEveryFieldInItsPlace)
{
    // X and Y numbers are decimal here: Y255 is the output that the user calls Y377.
    const __PLC_WriteWatchElements_In_struct watch{0x81,
                                                   0x1234,
                                                   {{"K8LM1Z15", Type::DWord},
                                                    {"D32767", Type::Real},
                                                    {"D0.15", Type::Bit},
                                                    {"U15.0", Type::Word},
                                                    {"C5OP", Type::Bit},
                                                    {"Y255", Type::Bit}}};
    EXPECT_EQ(Send(Link::PLC_WriteWatchElements, watch), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("81 34 06 E88F0100 3900FF7F 09F00000 1DF00000 03100500 0200FF00"));

    const __PLC_WriteElements_In_struct forces{
        {{"D200Z3", Type::DInt}, {"D10", Type::Real}, {"Y15", Type::Bit}, {"K4M0", Type::Word}, {"D7", Type::Int}},
        {"-2", "-0.5", "ON", "65535", "-32768"}};
    EXPECT_EQ(Send(Link::PLC_ForceElements, forces), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("05 A903C880 FEFFFFFF 39000A00 000000BF 02000F00 01 56400000 FFFF 19000780 0080"));

    EXPECT_EQ(Send(Link::PLC_ReadElements, {{"D32767", Type::Word}, 1}), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("01 1900FF7F"));
    EXPECT_EQ(Send(Link::PLC_WriteElementEdge, {0x101, {"C199", Type::Bit}}), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("01 0300C700"));
    EXPECT_EQ(Send(Link::PLC_WriteClock, {3000, 12, 31, 24, 60, 60, 7}), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("0BB8 000C 001F 0018 003C 003C 0007"));
    EXPECT_EQ(Send(Link::PLC_VerifyProgram, {0xFFFE}), Result::ProgramDiffers);
    EXPECT_EQ(LastRequest(), Hex("FF FE"));
    EXPECT_EQ(Send(Link::PLC_WriteSerialSetting, {0, 600, 8, 3, CommParity(3)}), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("00 07"));
}

TEST_F(Commands, RepliesAreReadFieldByField)
{
    const auto state = [this](const char* reply) {
        m_plc.ReplyWith(0x11, Hex(reply));
        __PLC_RunningState_struct read{true, 1};
        return std::pair(Wait(Link::PLC_ReadState, &read), read);
    };
    EXPECT_EQ(state("03 80"), std::pair(Result::Done, __PLC_RunningState_struct{true, 0x4001}));
    EXPECT_EQ(state("FE FF"), std::pair(Result::Done, __PLC_RunningState_struct{false, 0x7FFF}));
    EXPECT_EQ(state("01").first, Result::Failed);
    EXPECT_EQ(state("01 00 00").first, Result::Failed);

    const auto line = [this](const char* reply) {
        m_plc.ReplyWith(0x2F, Hex(reply));
        __SerialPort_Setting_struct read{3};
        return std::pair(Wait(Link::PLC_ReadSerialSetting, &read), read);
    };
    EXPECT_EQ(line("4F 00"), std::pair(Result::Done, __SerialPort_Setting_struct{0, 115200, 7, 2, CommParity::None}));
    EXPECT_EQ(line("1B 00"), std::pair(Result::Done, __SerialPort_Setting_struct{0, 9600, 8, 2, CommParity::None}));
    EXPECT_EQ(line("35 00"), std::pair(Result::Done, __SerialPort_Setting_struct{0, 38400, 8, 1, CommParity::Odd}));
    EXPECT_EQ(line("24").first, Result::Failed);

    __PLC_NetworkInfo_struct network;
    m_plc.ReplyWith(0x46, Hex("040302C0 00FFFFFF 010302C0 01F6"));
    EXPECT_EQ(Wait(Link::PLC_ReadNetworkInfo, &network), Result::Done);
    EXPECT_EQ(network, (__PLC_NetworkInfo_struct{"192.2.3.4", 502, "255.255.255.0", "192.2.3.1"}));
    m_plc.ReplyWith(0x46, Hex("040302C0 00FFFFFF 010302C0 01"));
    EXPECT_EQ(Wait(Link::PLC_ReadNetworkInfo, &network), Result::Failed);

    __PLC_ReadForceElements_Out_struct forced;
    m_plc.ReplyWith(0x2C, Hex("03 A903C880 FEFFFFFF 09F00000 01 1DF00000 0180"));
    EXPECT_EQ(Wait(Link::PLC_ReadForceElements, &forced), Result::Done);
    ASSERT_EQ(forced.elements.size(), 3u);
    EXPECT_EQ(std::tuple(forced.elements[0].name, forced.elements[0].dataType, forced.elements[0].indexRegister),
              std::tuple("D200Z3", Type::DInt, 3));
    EXPECT_EQ(std::tuple(forced.elements[1].name, forced.elements[1].dataType, forced.elements[1].subNumber),
              std::tuple("D0.15", Type::Bit, 15));
    EXPECT_EQ(std::tuple(forced.elements[2].name, forced.elements[2].subNumber, forced.elements[2].number),
              std::tuple("U15.0", 15, 0));
    EXPECT_THAT(forced.values, ElementsAre("-2", "ON", "32769"));
    for (const char* reply : {"02 A903C880 FEFFFFFF 09F00000", "01 A903C880 FEFFFF", "01 A903"}) {
        m_plc.ReplyWith(0x2C, Hex(reply));
        EXPECT_EQ(Wait(Link::PLC_ReadForceElements, &forced), Result::Failed) << reply;
    }
    m_plc.ReplyWith(0x2C, {});
    EXPECT_EQ(Wait(Link::PLC_ReadForceElements, &forced), Result::Done);
    EXPECT_TRUE(forced.elements.empty());
}

TEST_F(Commands, ABitOfAWordOrASignedWordIsWrittenAsItsTagAndValue)
{
    const struct
    {
        __PLC_Element_struct element;
        const char* value;
        const char* request;
        quint16 d100;
    } cases[] = {
        {{"Y8", Type::Bit}, "ON", "01 02000800 01", 0},
        {{"D100.5", Type::Bit}, "ON", "01 09506400 01", 0x0020},
        {{"D100", Type::Int}, "-1", "01 19006480 FFFF", 0xFFFF},
    };
    for (const auto& [element, value, request, d100] : cases) {
        SCOPED_TRACE(element.name.toStdString());
        m_plc.ClearRecords();
        EXPECT_EQ(Send(Link::PLC_WriteElements, {{element}, {value}}), Result::Done);
        EXPECT_THAT(m_plc.Requests(8), ElementsAre(Hex(request)));
        EXPECT_EQ(m_plc.State()->memory.Word("D100"), d100);
    }
    EXPECT_TRUE(m_plc.State()->memory.Bit("Y8"));
}

TEST_F(Commands, ForcesOverrideWritesUntilReleased)
{
    EXPECT_EQ(Send(Link::PLC_ForceElements, {{{"X8", Type::Bit}, {"D0", Type::Int}}, {"ON", "-7"}}), Result::Done);
    EXPECT_EQ(Send(Link::PLC_WriteElements, {{{"X8", Type::Bit}}, {"OFF"}}), Result::Done);
    EXPECT_TRUE(m_plc.State()->memory.Bit("X8"));

    const __PLC_FreeForceElements_In_struct release{{{"X8", Type::Bit}}, {{"second"}}};
    __PLC_FreeForceElements_In_struct output{{{"kept"}}};
    EXPECT_EQ(Wait(Link::PLC_FreeForceElements, &release, &output), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("01 01000800"));
    EXPECT_EQ(output.elements.at(0).name, "kept");
    EXPECT_EQ(output.secondElements, release.secondElements);

    __PLC_ReadForceElements_Out_struct forced;
    EXPECT_EQ(Wait(Link::PLC_ReadForceElements, &forced), Result::Done);
    EXPECT_EQ(forced.elements.at(0).name, "D0");
    EXPECT_THAT(forced.values, ElementsAre("-7"));
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::FreeAllForces}), Result::Done);
    EXPECT_EQ(Wait(Link::PLC_ReadForceElements, &forced), Result::Done);
    EXPECT_TRUE(forced.elements.empty());
}

TEST_F(Commands, RequestsThatCannotBeCarriedSendNothing)
{
    const auto bits = [](int count) {
        return __PLC_WriteElements_In_struct{std::vector<__PLC_Element_struct>(count, {"M0", Type::Bit}),
                                             QStringList(count, "ON")};
    };
    const Result results[] = {
        Send(Link::PLC_WriteElements, bits(256)),
        Send(Link::PLC_ForceElements, bits(48)),
        Send(Link::PLC_FreeForceElements, {bits(60).elements}),
        Send(Link::PLC_WriteWatchElements2, {0, 0, std::vector<std::uint32_t>(256)}),
        Send(Link::PLC_WriteElements, {{{"D32768", Type::Word}}, {"1"}}),
        Send(Link::PLC_WriteElements, {{{"D0", Type(0)}}, {"1"}}),
        Send(Link::PLC_WriteElements, {{{"D0", Type::Word}}, {}}),
        Send(Link::PLC_WriteElements, {{{"D100.15", Type::Word}}, {"1"}}),
        Send(Link::PLC_ForceElements, {{{"D100", Type::Bit}}, {"ON"}}),
        Send(Link::PLC_WriteElements, {{{"M0", Type::Bit}, {"D0", Type::Word}}, {"ON", "65536"}}),
        Send(Link::PLC_ForceElements, {{{"D0", Type::Real}}, {"1e39"}}),
        Send(Link::PLC_ReadElements, {{"D0", Type::Word}, 126}),
        Send(Link::PLC_ReadElements, {{"D0", Type::Word}, -1}),
        Send(Link::PLC_ExecuteSingle, {PlcCommand(0x103)}),
        Send(Link::PLC_ExecuteSingle, {PlcCommand(0xF8)}),
        Send(Link::PLC_VerifyPassword, {PlcCommand(0xF6), "up"}),
        Send(Link::PLC_WritePLCMachineNumber, {MachineNumberMode::Plain, "short"}),
        Send(Link::PLC_WritePLCMachineNumber, {MachineNumberMode(3), "C5AB000000258"}),
        Send(Link::PLC_DownloadProgram, {PlcCommand::DownloadUserCode, "/no/such/file"}),
        Download(PlcCommand::DownloadUserCode, {}),
        Download(PlcCommand::DownloadUserCode, Noise(65536)),
        Wait(Link::PLC_WriteClock, nullptr),
        Link::PLC_Heartbeat(false, 0, 0, 0, nullptr),
    };
    EXPECT_THAT(results, testing::Each(Result::Failed));
    EXPECT_TRUE(m_plc.ReceivedFrames().empty());

    EXPECT_EQ(Send(Link::PLC_WriteElements, bits(255)), Result::Done);
    EXPECT_EQ(Send(Link::PLC_ForceElements, bits(47)), Result::Done);
}

TEST_F(Commands, PasswordsAndProgramAreCheckedAgainstTheDownload)
{
    EXPECT_EQ(Send(Link::PLC_VerifyPassword, {PlcCommand::VerifyUploadPassword}), Result::Done);
    EXPECT_EQ(LastRequest(), QByteArray(8, 0));

    const QByteArray passwords = Hex("0500 0000 8200 7570000000000000") + "download" + QByteArray(8, 0);
    EXPECT_EQ(Download(PlcCommand::DownloadSystemBlock, QByteArray(100, 1) + passwords), Result::Done);
    EXPECT_EQ(Send(Link::PLC_VerifyPassword, {PlcCommand::VerifyUploadPassword, "up"}), Result::Done);
    EXPECT_EQ(LastRequest(), "up");
    EXPECT_EQ(Send(Link::PLC_VerifyPassword, {PlcCommand::VerifyDownloadPassword, "download"}), Result::Done);
    EXPECT_EQ(Send(Link::PLC_VerifyPassword, {PlcCommand::VerifyDownloadPassword, "up"}), Result::PasswordRejected);
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Format}), Result::Done);
    EXPECT_EQ(Send(Link::PLC_VerifyPassword, {PlcCommand::VerifyDownloadPassword}), Result::Done);

    EXPECT_EQ(Download(PlcCommand::DownloadUserCode, "123456789tail"), Result::Done);
    EXPECT_EQ(Send(Link::PLC_VerifyProgram, {0x31C3}), Result::Done);
    EXPECT_EQ(LastRequest(), Hex("31 C3"));
    EXPECT_EQ(Send(Link::PLC_VerifyProgram, {0xC331}), Result::ProgramDiffers);
}

TEST_F(Commands, OnlyARefusedRunHasItsOwnResult)
{
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}), Result::Done);
    __PLC_RunningState_struct state;
    EXPECT_EQ(Wait(Link::PLC_ReadState, &state), Result::Done);
    EXPECT_TRUE(state.running);

    m_plc.RefuseCommand(3);
    m_plc.AddFault({.mishap = sim::Mishap::Refuse, .type = 4});
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}), Result::Refused);
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop}), Result::Failed);
}

TEST_F(Commands, UploadFailsWhenItsFileCannotBeWritten)
{
    m_plc.State()->parts[sim::Part::DataBlock] = "data";
    EXPECT_EQ(Send(Link::PLC_UploadProgram, {PlcCommand::UploadDataBlock, "/no/such/folder/file"}), Result::Failed);
    EXPECT_EQ(Upload(PlcCommand::UploadDataBlock), "data");
}

TEST(EveryCommand, HasItsCodeTransferKindAndTimeout)
{
    using namespace plclink;
    using enum TransferKind;
    const __PLC_WriteElements_In_struct one{{{"D0", Type::Word}}, {"1"}};
    const __PLC_WriteElements_In_struct two{{{"D0", Type::Word}, {"D1", Type::Word}}, {"1", "2"}};
    const __PLC_DownloadProgram_In_struct part{PlcCommand::DownloadSystemBlock};
    const __PLC_DownloadProgram_In_struct upload{PlcCommand::UploadDataBlock};
    const std::pair<std::shared_ptr<CQLCommandBase>, std::tuple<int, TransferKind, int>> commands[] = {
        {std::make_shared<CPLC_ReadClock>(), {0x01, SingleFrame, 34}},
        {std::make_shared<CPLC_WriteClock>(__PLC_ReadClock_Out_struct{}), {0x02, SingleFrame, 34}},
        {std::make_shared<CPLC_ForceElements>(one), {0x05, SingleFrame, 34}},
        {std::make_shared<CPLC_FreeForceElements>(__PLC_FreeForceElements_In_struct{}), {0x06, SingleFrame, 34}},
        {std::make_shared<CPLC_WriteElements>(two), {0x07, Blocks, 34}},
        {std::make_shared<CPLC_WriteElements>(one), {0x08, SingleFrame, 34}},
        {std::make_shared<CPLC_ReadInfo>(), {0x10, SingleFrame, 94}},
        {std::make_shared<CPLC_ReadState>(), {0x11, SingleFrame, 34}},
        {std::make_shared<CPLC_WriteWatchElements>(__PLC_WriteWatchElements_In_struct{}), {0x16, Blocks, 34}},
        {std::make_shared<CPLC_WriteWatchElements2>(__PLC_WriteWatchElements2_In_struct{}), {0x16, Blocks, 34}},
        {std::make_shared<CPLC_VerifyProgram>(__PLC_VerifyProgram_In_struct{}), {0x17, SingleFrame, 34}},
        {std::make_shared<CPLC_ReadWatchElements>(), {0x1F, Blocks, 294}},
        {std::make_shared<CPLC_ReadElements>(__PLC_ReadElements_In_struct{}), {0x2B, SingleFrame, 294}},
        {std::make_shared<CPLC_ReadForceElements>(), {0x2C, Blocks, 294}},
        {std::make_shared<CPLC_WriteSerialSetting>(__SerialPort_Setting_struct{}), {0x2E, SingleFrame, 34}},
        {std::make_shared<CPLC_ReadSerialSetting>(), {0x2F, SingleFrame, 34}},
        {std::make_shared<CPLC_WritePLCMachineNumber>(__PLC_WritePLCMachineNumber_In_struct{}),
         {0x30, SingleFrame, 34}},
        {std::make_shared<CPLC_WritePLCMachineNumber>(
             __PLC_WritePLCMachineNumber_In_struct{MachineNumberMode::Scrambled}),
         {0x33, SingleFrame, 34}},
        {std::make_shared<CPLC_WriteElementEdge>(__PLC_WriteElementEdge_In_struct{}), {0x32, SingleFrame, 34}},
        {std::make_shared<CPLC_WriteNetworkInfoByNetwork>(__PLC_NetworkInfo_struct{}), {0x41, SingleFrame, 34}},
        {std::make_shared<CPLC_WriteNetworkInfoBySerialPort>(__PLC_NetworkInfo_struct{}), {0x44, SingleFrame, 34}},
        {std::make_shared<CPLC_ReadNetworkInfo>(), {0x46, SingleFrame, 34}},
        {std::make_shared<CPLC_Heartbeat>(), {0x53, Control, 34}},
        {std::make_shared<CPLC_ExecuteSingle>(__PLC_ExecuteSingle_In_struct{PlcCommand::Stop}), {0x04, Control, 34}},
        {std::make_shared<CPLC_VerifyPassword>(__PLC_VerifyPassword_In_struct{PlcCommand::VerifyMonitorPassword}),
         {0x26, SingleFrame, 34}},
        {std::make_shared<CPLC_DownloadProgram>(part), {0x0B, Blocks, 511}},
        {std::make_shared<CPLC_UploadProgram>(upload), {0x1C, Blocks, 294}},
    };
    for (const auto& [command, expected] : commands) {
        SCOPED_TRACE(static_cast<int>(command->GetCommandCode()));
        EXPECT_EQ(std::tuple(static_cast<int>(command->GetCommandCode()), command->GetTransferKind(),
                             command->GetTimeoutCode()),
                  expected);
    }
}

TEST(SingleCommands, WaitLongWhereThePlcRebuildsItsMemory)
{
    std::vector<int> lengthy;
    for (int code = 0; code < 256; ++code) {
        if (plclink::CPLC_ExecuteSingle({PlcCommand(code)}).GetTimeoutCode() == 512)
            lengthy.push_back(code);
    }
    EXPECT_THAT(lengthy, ElementsAre(0x12, 0x13, 0x15, 0x29, 0x2A));
}

} // namespace
