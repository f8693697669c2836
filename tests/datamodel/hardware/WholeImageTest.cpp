// Whole images of projects that use the less common settings, written out word by word from the PLC's layout.

#include "tests/datamodel/hardware/HardwareRig.h"

namespace {

/// The retentive ranges that every shipped series starts with.
const Words Ranges{500, 500, 500, 400, 100, 100, 0, 0, 500, 500, 0, 0, 0, 0, 235, 21, 0, 0, 0, 0};
const Words DefaultTimes{3, 200, 0, 10, 0};
const Words DefaultInputs{4, 0x0707, 7, 7, 0};
const Words NoPasswords = Words{5, 0, 0} + Words(12, 0) + Words{0, 0};
const Words OwnProtocol{0, 1, 1000, 0, 0, 0, 0, 200};
const Words DefaultPulseOutput{0, 0x0D40, 3, 5000, 200, 200, 30000, 0, 5000};

Words Repeated(const Words& words, int times)
{
    Words all;
    for (int i = 0; i < times; ++i)
        all = all + words;
    return all;
}

TEST(WholeImage, PulseOutputsALinkNetworkAndAnRS485Board)
{
    CHardwareRig rig(0xC044);
    CHDSetData& d = rig.data;
    tagProjectSet& s = *d.GetProjectSet();
    s.PulseOutputs[0] = {
        .Mode = 1, .Param1 = 123456, .Param2 = 1001, .Param3 = 1002, .Param4 = 1003, .Param5 = 65543, .Param6 = 1006};
    s.PulseOutputs[7] = {.Mode = 2, .Param2 = 65535, .Param3 = 1, .Param4 = 5000, .Param5 = 0, .Param6 = 0};
    for (const int index : {0, 7})
        s.PulseOutputs[index].ResetProfile(index);
    s.WatchDog = 500;
    s.Scantime = 20;
    s.CommTime = 30;
    s.ExpertSet = 0x0102;
    s.DownloadPw = "A";
    s.monitPw = "12345678";
    s.BindingCode = "123456789";
    *d.GetProjectPro() = {.FilterX0 = 6,
                          .FilterX20 = 1,
                          .FilterX40 = 2,
                          .FilterX10 = 0,
                          .RunInputOff = false,
                          .RunInput = 5,
                          .OutputMode0 = false,
                          .OutputMode1 = true,
                          .Port1Proto0 = false,
                          .Port1Proto1 = true,
                          .Port2Proto0 = false,
                          .Port2Proto3 = true,
                          .BoardProtocol = 1,
                          .OutputMask = {0x8001, 0, 0xFFFF, 0x1234}};
    *d.GetFreedomSet0() = {7, 1, 3, 1, 1, false, true, false, true, 1, 2, 3, 4};
    *d.GetModbusSet0() = {.Station = 9, .Limit1 = 700, .Limit2 = 5};
    *d.GetVODuruSet1() = {5, 0, 3, 1, 3, 50, {{4, 100, 109, 0, 0}, {255, 0, 254, 200, 200}}};
    NumberChannels(rig.AddByNumber(0x3030));
    tagModule& io = rig.AddByNumber(0x0144);
    io.IOFilter = 0;
    io.IOOutMode0 = false;
    io.IOOutMode1 = true;
    io.IOOutMask = 0x00FF;
    NumberChannels(rig.AddByNumber(0x2002));
    rig.AddById(503);
    *d.GetFreedomSet2() = {0, 1, 2, 0, 0, true, false, true, true, 11, 22, 33, 44};
    *d.GetModbusSet2() = {.Station = 99, .Limit1 = 2000, .Limit2 = 9};
    rig.AddById(505);
    *d.GetETHSet() = {.OwnProtocol = false, .Modbus = true};
    d.GetETHModbusSet()->Station = 247;

    const Words expected =
        Words{1, 0xC044} + Ranges + Words{2, 0, 0x8001, 0, 0xFFFF, 0x1234} +
        Words{1, 0xE240, 1, 1001, 1002, 1003, 7, 1, 1006} + Repeated(DefaultPulseOutput, 6) +
        Words{2, 0x0D40, 3, 65535, 1, 5000, 0, 0, 0} + Words{3, 500, 20, 10, 30} + Words{4, 0x0309, 4, 5, 6} +
        Words{5, 0x0102, 0x0810, 0, 0, 0, 0, 0x41, 0, 0, 0, 0x3231, 0x3433, 0x3635, 0x3837, 0xCD15, 0x075B} +
        Words{6, 0x557F, 10, 700, 5, 1, 2, 3, 4} +
        Words{7, 0xC03D, 0x0203, 50, 4, 0x640A, 0x0001, 255, 0x00FF, 0xC801} +
        Words{8, 0x202C, 0x3030, 1, 0x4321, 0x8765} + Scales({0, 1, 2, 3, 4, 5, 6, 7}) +
        Words{0x2002, 3, 0x4321, 0x01, 0x02, 0x11, 0x12, 0x21, 0x22, 0x31, 0x32, 0b1010, 0x03, 0x13, 0x23, 0x33} +
        Words{9, 0x1005, 0x0144, 2, 3, 0, 0x00FF} + Words{10, 0x0109, 4, 0x46E0, 100, 2000, 9, 11, 22, 33, 44} +
        Words{11, 3, 5, 0x800F, 247};
    EXPECT_EQ(rig.Body(), expected);

    const tagHardwareConfig up = Uploaded(rig);
    EXPECT_EQ(up.ProjectSet, s);
    EXPECT_EQ(up.ProjectPro, *d.GetProjectPro());
    // A port keeps the values of the protocols that it does not use, but not their line settings.
    EXPECT_EQ(up.Port0, (tagSerialPort{*d.GetFreedomSet0(), {.Parity = 1, .Station = 9, .Limit1 = 700, .Limit2 = 5}}));
    EXPECT_EQ(up.Port1Link, *d.GetVODuruSet1());
    EXPECT_EQ(up.Port1, (tagSerialPort{{}, {.Parity = 1}}));
    EXPECT_EQ(up.Rs485Board, rig.data.GetConfig().Rs485Board);
    EXPECT_EQ(up.EthernetModbus, *d.GetETHModbusSet());
    EXPECT_EQ(up.Ethernet, *d.GetETHSet());
    ASSERT_EQ(up.Modules.size(), 6u);
    const tagModule& loadedIO = up.Modules[2];
    EXPECT_EQ(std::tuple(loadedIO.IOFilter, loadedIO.IOOutMode0, loadedIO.IOOutMode1, loadedIO.IOOutMask),
              std::tuple(quint16(0), false, true, quint16(0x00FF)));
}

TEST(WholeImage, ACanModelWithLinkStationsAndWeighing)
{
    CHardwareRig rig(0xF004);
    CHDSetData& d = rig.data;
    ASSERT_EQ(rig.Module(1).TypeID, ModuleId::CanBoard);
    *d.GetProjectPro() = {.OutputMode0 = false,
                          .OutputMode2 = true,
                          .Port1Proto0 = false,
                          .Port1Proto2 = true,
                          .OutputMask = {1, 2, 3, 4}};
    *d.GetModbusSet0() = {6, 0, 0, 1, 1, 0, 1, 5, 100};
    *d.GetCanbusSet() = {false, false, true, false, true, 1, 6, 0x0023, 9, 3, 77, 300, 400};
    *d.GetCanVODuruSet() = {5, 100, {{1, 0, 9, 10, 19}, {2, 20, 29, 30, 39}, {64, 250, 255, 0, 0}}};
    NumberChannels(rig.AddByNumber(0x7020));
    tagModule& weighing = rig.AddByNumber(0x8020);
    ASSERT_EQ(weighing.AD, 4);
    weighing.WT = {{{0, 1, false, 30000, 1000, 16}, {15, 4, true, 20000, 2000, 32}, {}, {0, 9, true, 1, 2, 3}}};

    const Words expected =
        Words{1, 0xF004} + Ranges + Words{2, 2, 1, 2, 3, 4} + DefaultTimes + DefaultInputs + NoPasswords +
        Words{6, 0xA80E, 1, 5, 100, 0, 0, 0, 200} + Words{7} + OwnProtocol + Words{8, 0x2026, 0x7020, 2, 0x4321} +
        Scales({0, 1, 2, 3}) +
        Words{0x8020, 3, 0x0FF0, 1, 0, 30000, 1000, 16, 4, 1, 20000, 2000, 32, 2, 0, 10000, 5000, 8, 9, 1, 1, 2, 3} +
        Words{9, 0} +
        Words{10, 0x020E, 1, 0xB007, 0x2339, 0x0305, 100, 1, 0x000A, 0x0A0A, 2, 0x140A, 0x1E0A, 64, 0xFA06, 0x0001};
    EXPECT_EQ(rig.Body(), expected);

    const tagHardwareConfig up = Uploaded(rig);
    EXPECT_EQ(up.ProjectPro, *d.GetProjectPro());
    EXPECT_EQ(up.Port0, (tagSerialPort{{}, *d.GetModbusSet0()}));
    // The 500 kbit/s that this series offers travels as the custom rate, and comes back as 500 kbit/s.
    tagCANbusSet bus = *d.GetCanbusSet();
    bus.Reserved = 0;
    bus.Parameter1 = bus.Parameter2 = 200;
    EXPECT_EQ(up.CanBoard, (tagCanPort{bus, *d.GetCanVODuruSet()}));
    ASSERT_EQ(up.Modules.size(), 4u);
    EXPECT_EQ(up.Modules[3].WT, rig.Module(3).WT);
}

TEST(WholeImage, ABuiltInFunctionAnRS232BoardAndAnEthernetLink)
{
    CHardwareRig rig(0x9443);
    CHDSetData& d = rig.data;
    d.SetProjSafePassWord("Key");
    *d.GetProjectPro() = {.Port2Proto0 = false, .Port2Proto2 = true};
    *d.GetModbusSet1() = {.Baud = 7, .Station = 254};
    NumberChannels(rig.Module(1));
    *d.GetOnlyRS232() = {.OwnProtocol = false, .Modbus = true};
    *d.GetRS232ModbusSet() = {1, 1, 0, 0, 1, 16, 0, 3000, 2};
    *d.GetRS232FreedomSet() = {.Value1 = 5, .Value2 = 6, .Value3 = 7, .Value4 = 8};
    rig.AddById(505);
    *d.GetETHSet() = {.OwnProtocol = false, .Link = true};
    *d.GetETHVODuruSet() = {7, 30, {{9, {10, 0, 0, 1}, 0, 99, 100, 100}, {10, {172, 16, 254, 3}, 255, 255, 1, 2}}};

    const QByteArray frame = rig.Frame();
    EXPECT_EQ(frame.mid(6, 16), QByteArray("Key") + QByteArray(13, '\0'));
    const Words expected =
        Words{1, 0x9443} + Ranges + Words{2, 1, 0, 0, 0, 0} + DefaultTimes + DefaultInputs + NoPasswords + Words{6} +
        OwnProtocol + Words{7, 0x8027, 255, 1000, 0, 0, 0, 0, 200} + Words{8, 0x1017, 0x9001, 1, 0x8721} +
        Scales({0, 1, 6, 7}) + Words{0xFF65, 0x41, 0x42, 0x51, 0x52, 0b10, 0x43, 0x53} + Words{9, 0} +
        Words{10, 0x0409, 2, 0xA041, 17, 3000, 2, 5, 6, 7, 8} +
        Words{11, 12, 3, 0x0207, 30, 9, 0x0064, 0x6401, 0x0A00, 0x0001, 10, 0xFF01, 0x0102, 0xAC10, 0xFE03};
    EXPECT_EQ(rig.Body(), expected);

    const tagHardwareConfig up = Uploaded(rig);
    EXPECT_EQ(up.ProjectSet.SafePw, "Key");
    EXPECT_EQ(up.ProjectPro, *d.GetProjectPro());
    EXPECT_EQ(up.Port1, (tagSerialPort{{}, *d.GetModbusSet1()}));
    EXPECT_EQ(up.Rs232Board, rig.data.GetConfig().Rs232Board);
    EXPECT_EQ(up.Ethernet, *d.GetETHSet());
    EXPECT_EQ(up.EthernetLink, *d.GetETHVODuruSet());
    ASSERT_EQ(up.Modules.size(), 4u);
    EXPECT_EQ(up.Modules[1].TypeName, "VI1Z-STEP-AD");
    EXPECT_EQ(up.Modules[2].TypeID, ModuleId::Rs232Board);
}

TEST(WholeImage, AModelWithOnePortAndAPulseBoard)
{
    CHardwareRig rig(0xB004);
    CHDSetData& d = rig.data;
    *d.GetProjectPro() = {.Port1Proto0 = false, .Port1Proto2 = true, .Port2Proto0 = false, .Port2Proto3 = true};
    d.GetVODuruSet1()->Stations = {{1, 0, 9, 0, 9}};
    rig.AddById(504);
    *d.GetPGSet() = {8, 17, 999, 123456, 300, 400, 70000, 1500, false, true, false, true, false, true, false};

    const Words expected = Words{1, 0xB004} + Ranges + Words{2, 1, 0, 0, 0, 0} + DefaultTimes + DefaultInputs +
                           NoPasswords + Words{6, 0x8024, 1, 1000, 0, 0, 0, 0, 200} + Words{7} + Words(8, 0) +
                           Words{8, 0, 9, 0} +
                           Words{10, 0x060C, 1, 0x0045, 0x1170, 1, 1500, 400, 300, 0xE240, 1, 999, 17, 8};
    EXPECT_EQ(rig.Body(), expected);

    const tagHardwareConfig up = Uploaded(rig);
    EXPECT_EQ(up.PulseBoard, *d.GetPGSet());
    EXPECT_TRUE(up.ProjectPro.Port2Proto0);
}

TEST(WholeImage, ChannelModulesAndACanAndRS232Board)
{
    CHardwareRig rig;
    CHDSetData& d = rig.data;
    NumberChannels(rig.AddByNumber(0x4010));
    rig.AddByNumber(0x0005);
    NumberChannels(rig.AddByNumber(0x9011));
    rig.AddById(502);
    *d.GetRS232() = {.OwnProtocol = false, .Freedom = true};
    *d.GetRSFreedomSet() = {6, 0, 3, 0, 1, false, true, true, false, 1000, 2000, 3000, 4000};
    *d.GetRSCanSet() = {false, true, false, true, false, 0, 6, 200, 15, 7, 0, 1000, 2000};

    const Words expected = Words{1, 0x8C44} + Ranges + Words{2, 1, 0, 0, 0, 0} + DefaultTimes + DefaultInputs +
                           NoPasswords + Words{6} + OwnProtocol + Words{7} + OwnProtocol +
                           Words{8, 0x3022, 0x4010, 1, 0x4321} + Scales({0, 1, 2, 3}) + Words{5, 2, 0x9011, 3, 0x21} +
                           Scales({0, 1}) + Words{0x43, 0x21, 0x22, 0x31, 0x32, 0b10, 0x23, 0x33} + Words{9, 0} +
                           Words{10, 0x050D, 4, 0x5336, 1, 1000, 0, 1000, 2000, 3000, 4000, 0x4006, 0xC87F, 1000, 2000};
    EXPECT_EQ(rig.Body(), expected);

    const tagHardwareConfig up = Uploaded(rig);
    EXPECT_EQ(up.RsCanBoardSerial, (tagRS232Port{*d.GetRS232(), {*d.GetRSFreedomSet(), {.Parity = 1}}}));
    EXPECT_EQ(up.RsCanBoardCan, rig.data.GetConfig().RsCanBoardCan);
}

} // namespace
