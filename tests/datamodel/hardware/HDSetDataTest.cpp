/*
 * Exercises the hardware record in memory, without building an image: which modules a main module
 * brings along, how modules are counted, what a reset restores and which ports report a high-byte
 * flag. Tests use a rig where they need the catalogue and a bare record elsewhere. They edit
 * through the pointers the record hands out, then compare slot lists, counts or whole
 * configurations.
 */
#include "tests/datamodel/hardware/HardwareRig.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

std::vector<std::pair<int, int>> SlotsAndIds(const CHDSetData& data)
{
    std::vector<std::pair<int, int>> modules;
    for (const tagModule& module : *data.GetHDsetProAddr())
        modules.emplace_back(module.number, module.TypeID);
    // The main module stands first and is left out, so the list must hold at least one module:
    // erasing begin() of an empty vector is undefined.
    modules.erase(modules.begin());
    return modules;
}

TEST(HardwareRecord, AMainModuleBringsItsBuiltInModules)
{
    EXPECT_THAT(SlotsAndIds(CHardwareRig(0x8C44).data), ElementsAre());
    for (const quint16 withCan : {0x6044, 0x7044, 0xF004, 0x9B33, 0x90DB})
        EXPECT_THAT(SlotsAndIds(CHardwareRig(withCan).data), ElementsAre(Pair(1, 501))) << withCan;
    EXPECT_THAT(SlotsAndIds(CHardwareRig(0x7244).data), ElementsAre(Pair(1, 2), Pair(2, 501)));

    CHardwareRig stepper(0x9443);
    EXPECT_THAT(SlotsAndIds(stepper.data), ElementsAre(Pair(1, 0), Pair(2, 506)));
    EXPECT_EQ(stepper.Module(1).TypeName, "VI1Z-STEP-AD");
    // Numbering continues after the built-in modules, which hold slots 1 and 2, so the board gets
    // 3.
    EXPECT_EQ(stepper.AddById(505).number, 3);

    CHardwareRig mixed(0xA204);
    EXPECT_EQ(mixed.Module(1).AD, 2);
    EXPECT_EQ(mixed.Module(1).DA, 1);
    EXPECT_EQ(mixed.Module(1).Remark, mixed.Module(0).Remark1);

    tagModule noVariant = mixed.Module(0);
    noVariant.TypeNo = 0xA004;
    mixed.data.SetMainModule(noVariant, nullptr, false);
    EXPECT_EQ(mixed.data.GetModuleCount(), 1);
}

TEST(HardwareRecord, TheFirstModuleAddedIsTheMainOne)
{
    CHardwareRig rig(0x9443);
    const tagModule main = rig.Module(0);
    rig.data.DeletePointer();
    // On an emptied list the added module becomes the main one and brings its two built-in
    // modules, 1 + 2 = 3. The record below has no data center to ask for a catalogue and stays at
    // 1.
    rig.data.AddModule(main);
    EXPECT_EQ(rig.data.GetModuleCount(), 3);

    CHDSetData withoutCatalogue;
    withoutCatalogue.AddModule(main);
    EXPECT_EQ(withoutCatalogue.GetModuleCount(), 1);
}

TEST(HardwareRecord, CountsModulesByKind)
{
    CHDSetData data;
    EXPECT_EQ(data.GetCardModule(), nullptr);
    for (const quint16 id : {101, 0, 1, 2, 200, 201, 299, 300, 301, 499, 500, 505, 501})
        data.AddModule({.TypeID = id});
    // The three counts add up to 8 for 13 modules, so some ids belong to none of these kinds.
    EXPECT_EQ(data.GetIONum(), 2);
    EXPECT_EQ(data.GetSpecNum(), 4);
    EXPECT_EQ(data.GetCardNum(), 2);
    // The first board in list order is returned, 505, although 501 has the lower id.
    EXPECT_EQ(data.GetCardModule()->TypeID, 505);
    EXPECT_EQ(CHardwareRig(0xA404).data.GetSpecNum(), 2);
    EXPECT_EQ(CHardwareRig(0x9443).data.GetSpecNum(), 1);
}

TEST(HardwareRecord, AResetLeavesSomeRecordsAlone)
{
    CHardwareRig rig;
    CHDSetData& data = rig.data;
    data.SetProtocolTypePort2(3);
    data.GetFreedomSet0()->Baud = data.GetModbusSet1()->Baud = data.GetVODuruSet2()->Baud = 7;
    data.GetCanbusSet()->Reserved = data.GetPGSet()->BaseSpeed = data.GetProjectSet()->WatchDog = 123;
    data.GetCanVODuruSet()->Stations = {{1, 0, 9, 10, 19}};
    data.GetLCControlList()->back().Flags = 0;
    // Edits above this snapshot must survive the reset and edits below it must be undone, so
    // moving a line across it reverses what the line tests.
    const tagHardwareConfig kept = data.GetConfig();

    data.GetProjectPro()->OutputMask[3] = data.GetProjectPro()->FilterX10 = 1;
    for (tagCANbusSet* bus :
         {data.GetCanbusSet(), data.GetRSCanSet(), data.GetMainFreeCanSet(), data.GetMainVoduruCan()})
        bus->Prescaler = 1;
    for (tagCanVODuru* link : {data.GetCanVODuruSet(), data.GetRSCanVODuruSet(), data.GetMainVoduruFlex()})
        link->OwnStation = 1;
    data.GetRSFreedomSet()->Baud = data.GetRS232FreedomSet()->Baud = 1;
    data.GetRSModbusSet()->Baud = data.GetRS232ModbusSet()->Baud = 1;
    data.GetRS232()->Modbus = data.GetOnlyRS232()->Modbus = true;
    const tagHardwareConfig edited = data.GetConfig();

    data.SetMainModule(rig.Module(0), nullptr, false);
    EXPECT_TRUE(data.GetConfig() == edited);
    data.SetMainModule(rig.Module(0), nullptr, true);
    EXPECT_TRUE(data.GetConfig() == kept);
}

TEST(HardwareRecord, TheHighByteOfAPortIsThatOfItsBoard)
{
    CHDSetData data;
    data.GetFreedomSet1()->Mode = data.GetFreedomSet2()->Mode = 1;
    data.GetCanbusSet()->HighByte = 1;
    // Captures by reference, so each call reads the current settings. Each port gives two digits,
    // serial then CAN: "10" means serial alone.
    const auto flags = [&] {
        QString text;
        for (int port = 0; port < 4; ++port)
            text += QString("%1%2 ")
                        .arg(data.GetSerialPortHighByteEffecFlg(port))
                        .arg(data.GetCANPortHighByteEffecFlg(port));
        return text;
    };
    EXPECT_EQ(flags(), "00 10 00 00 ");

    *data.GetHDsetProAddr() = {{.TypeID = 503}, {.TypeID = 501}, {.TypeID = 502}};
    EXPECT_EQ(flags(), "01 10 11 00 ");
    // The same boards in reverse lose the flags of ports 0 and 2, so list order matters, not just
    // presence.
    std::ranges::reverse(*data.GetHDsetProAddr());
    EXPECT_EQ(flags(), "00 10 00 00 ");

    std::ranges::reverse(*data.GetHDsetProAddr());
    data.GetFreedomSet2()->Mode = 0;
    data.GetRSFreedomSet()->Mode = 1;
    EXPECT_EQ(flags(), "01 10 11 00 ");
}

} // namespace
