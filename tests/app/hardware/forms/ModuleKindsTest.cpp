// How every module of every shipped series is classified: its family, the form that edits it, the analog blocks that
// the module list shows for it, the range of its analog inputs and whether its channels are outputs.

#include "app/hardware/HardwareEditor.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "catalogue/Almanac.h"
#include "catalogue/XMLHDSetQueryer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

QString BlocksText(ModuleBlocks blocks)
{
    switch (blocks) {
    case ModuleBlocks::Own:
        return "own";
    case ModuleBlocks::BuiltInPair:
        return "U0-U1";
    case ModuleBlocks::BuiltInOne:
        return "U0";
    case ModuleBlocks::None:
        break;
    }
    return "-";
}

/// The model, its id, its number, then what they decide.
QString Classification(const tagModule& module)
{
    static const CModuleForms forms = [] {
        CModuleForms all;
        RegisterModuleForms(all);
        return all;
    }();
    const tagModuleTraits traits = module.Traits();
    const std::optional<int> form = forms.LayoutOf(traits.setup);
    return QString("%1 %2 %3 family %4 form %5 u %6%7%8")
        .arg(module.TypeName)
        .arg(module.TypeID)
        .arg(module.TypeNo, 4, 16, QChar('0'))
        .arg(static_cast<int>(module.Kind()))
        .arg(form ? QString::number(*form) : QString("-"))
        .arg(BlocksText(traits.blocks))
        .arg(traits.wideRange ? " wide" : "")
        .arg(traits.analogOutputs ? " outputs" : "");
}

// Families: 0 built in, 1 main, 2 I/O, 3 special, 4 board.
const char* const Expected[] = {
    "DA2R-1616M 101 c044 family 1 form 254 u -",
    "DA2R-CAN-1616M 101 6044 family 1 form 254 u -",
    "QL-9LC 1 0001 family 0 form 253 u U0",
    "QL1A-1410M 101 b004 family 1 form 254 u -",
    "RI2D-0008ERN 201 0003 family 2 form 252 u own",
    "RI2D-0008ETN 202 0103 family 2 form 252 u own",
    "RI2D-0016ERN 207 0004 family 2 form 252 u own",
    "RI2D-0016ETN 208 0104 family 2 form 252 u own",
    "RI2D-0800ENN 205 0030 family 2 form 252 u own",
    "RI2D-0806MS 102 8033 family 1 form 254 u -",
    "RI2D-0808ERN 203 0033 family 2 form 252 u own",
    "RI2D-0808ETN 204 0133 family 2 form 252 u own",
    "RI2D-1600ENN 206 0040 family 2 form 252 u own",
    "RI2D-1616ER 211 0244 family 2 form 252 u own",
    "RI2D-1616ERN 209 0044 family 2 form 252 u own",
    "RI2D-1616ET 212 0344 family 2 form 252 u own",
    "RI2D-1616ETN 210 0144 family 2 form 252 u own",
    "RI2D-1PG-BD 504 0108 family 4 form 242 u own",
    "RI2D-2AD 301 1010 family 3 form 246 u own wide",
    "RI2D-2AD2DA 312 9011 family 3 form 243 u own",
    "RI2D-2DA 401 2001 family 3 form 249 u own outputs",
    "RI2D-2HC 309 5010 family 3 form 244 u own",
    "RI2D-2PG 310 6001 family 3 form 245 u own",
    "RI2D-2PT 307 4010 family 3 form 246 u own",
    "RI2D-2TC 304 3010 family 3 form 246 u own",
    "RI2D-4024M 101 8c44 family 1 form 254 u -",
    "RI2D-4AD 302 1020 family 3 form 246 u own wide",
    "RI2D-4ADH 303 7020 family 3 form 246 u own wide",
    "RI2D-4DA 402 2002 family 3 form 249 u own outputs",
    "RI2D-4PT 308 4020 family 3 form 246 u own",
    "RI2D-4TC 305 3020 family 3 form 246 u own",
    "RI2D-4WT 311 8020 family 3 form 257 u own",
    "RI2D-8TC 306 3030 family 3 form 246 u own",
    "RI2D-CAN-1616M 101 7044 family 1 form 254 u -",
    "RI2D-CAN-1616M-6LC 102 7244 family 1 form 254 u -",
    "RI2D-CAN-BD 501 0101 family 4 form 248 u own",
    "RI2D-CAN-RS232-BD 502 0102 family 4 form 247 u own",
    "RI2D-ETH-BD 505 0200 family 4 form 250 u own",
    "RI2D-GM 313 0005 family 3 form 251 u own",
    "RI2D-RS232-BD 506 0110 family 4 form 255 u own",
    "RI2D-RS485-BD 503 0104 family 4 form 256 u own",
    "VA0D-1410M 101 e004 family 1 form 254 u -",
    "VA1R-1410M 101 a004 family 1 form 254 u -",
    "VA1R-1410M-1AD1PT1DA 103 a204 family 1 form 254 u -",
    "VA1R-1410M-1WT 108 a704 family 1 form 254 u -",
    "VA1R-1410M-2AD1DA 104 a304 family 1 form 254 u -",
    "VA1R-1410M-2PT1DA 102 a104 family 1 form 254 u -",
    "VA1R-1410M-4AD2DA 105 a404 family 1 form 254 u -",
    "VA1R-1410M-4LC 106 a504 family 1 form 254 u -",
    "VA1R-1410M-6LC 107 a604 family 1 form 254 u -",
    "VA1R-4LC 1 0001 family 0 form 253 u U0",
    "VA1R-6LC 2 0002 family 0 form 253 u U0",
    "VA1R-CAN-1410M 101 f004 family 1 form 254 u -",
    "VA1R-SPEC 0 0000 family 0 form 241 u U0-U1",
    "VI1Z-0808M-CAN 101 9b33 family 1 form 254 u -",
    "VI1Z-1412M-CAN 102 90db family 1 form 254 u -",
    "VI1Z-1608M-2AD 103 9443 family 1 form 254 u -",
    "VI1Z-1616M-1WT 104 9244 family 1 form 254 u -",
    "VI1Z-1616M-9LC 105 9644 family 1 form 254 u -",
    "VI1Z-5DM-1WT 2 8020 family 0 form 257 u U0",
};

} // namespace

TEST(ModuleKinds, OfEveryShippedModuleStayAsTheyWere)
{
    std::set<QString> seen;
    for (const tagModuleLib& series : g_SupportedModuleQuery()) {
        const tagModuleQueryers queryers = g_CreateModuleQueryer(series.Name);
        ASSERT_TRUE(queryers.Hardware) << series.Name.toStdString();
        const CXMLHDSetQueryer& catalogue = *queryers.Hardware;
        for (const auto& list : {catalogue.GetMainModule(), catalogue.GetIOModule(), catalogue.GetSpecialModule(),
                                 catalogue.GetCardModule()}) {
            for (const tagModule& module : list)
                seen.insert(Classification(module));
        }
    }
    EXPECT_EQ(seen, std::set<QString>(std::begin(Expected), std::end(Expected)));
}

TEST(ModuleKinds, RoundIdsHaveTheFormAboveButNoFamily)
{
    const auto traits = [](quint16 typeId) { return ModuleTraitsOf(typeId, 0x1234); };
    EXPECT_EQ(traits(100), (tagModuleTraits{ModuleKind::Unknown, ModuleSetup::Main, ModuleBlocks::None}));
    EXPECT_EQ(traits(200), (tagModuleTraits{ModuleKind::Unknown, ModuleSetup::IO, ModuleBlocks::None}));
    EXPECT_EQ(traits(300), (tagModuleTraits{ModuleKind::Unknown, ModuleSetup::AnalogInput, ModuleBlocks::Own, true}));
    EXPECT_EQ(traits(500), (tagModuleTraits{ModuleKind::Unknown, ModuleSetup::None, ModuleBlocks::Own, true}));
    EXPECT_EQ(traits(65535), (tagModuleTraits{ModuleKind::Card, ModuleSetup::None, ModuleBlocks::Own, true}));
    EXPECT_EQ(ModuleTraitsOf(150, ModuleNo::Weighing).blocks, ModuleBlocks::BuiltInOne)
        << "a weighing function without blocks of its own takes U0";
}

TEST(ModuleKinds, TheIdsOfSpecialModulesAndBoardsStartAt300WhateverTheNumber)
{
    for (const quint16 id : {0, 1, 2, 3, 99, 100, 101, 199, 200, 201, 299})
        EXPECT_FALSE(ModuleTraitsOf(id, ModuleNo::FourAnalogInputs).specialOrBoardId) << id;
    for (const quint16 id : {300, 301, 399, 400, 499, 500, 501, 506, 507, 65535})
        EXPECT_TRUE(ModuleTraitsOf(id, ModuleNo::Motion).specialOrBoardId) << id;
}

TEST(ModuleKinds, OnlyTheFourInputModuleHasWidePtInputs)
{
    for (const quint16 typeNo : {ModuleNo::TwoAnalogInputs, ModuleNo::FourPreciseAnalogInputs, quint16{0x4020}})
        EXPECT_FALSE(ModuleTraitsOf(ModuleId::BuiltInAnalog, typeNo).widePtInputs) << Qt::hex << typeNo;
    EXPECT_TRUE(ModuleTraitsOf(ModuleId::BuiltInAnalog, ModuleNo::FourAnalogInputs).widePtInputs);
    EXPECT_TRUE(ModuleTraitsOf(ModuleId::BuiltInAnalog, ModuleNo::FourAnalogInputs).wideRange);
}

TEST(ModuleKinds, EverySetupThatTheCatalogueGivesHasAFormOfALayoutOfItsOwn)
{
    std::set<ModuleSetup> given;
    for (const auto& row : ModuleTraitRows::ById)
        given.insert(row.setup);
    for (const auto& row : ModuleTraitRows::ByNumber)
        given.insert(row.setup);
    given.erase(ModuleSetup::None);

    CModuleForms forms;
    RegisterModuleForms(forms);
    const std::vector<ModuleSetup> filed = forms.Setups();
    EXPECT_EQ(std::set(filed.begin(), filed.end()), given);
    std::set<int> layouts;
    for (const ModuleSetup setup : filed)
        layouts.insert(forms.LayoutOf(setup).value());
    EXPECT_EQ(layouts.size(), filed.size());
    EXPECT_EQ(forms.LayoutOf(ModuleSetup::None), std::nullopt);
}
