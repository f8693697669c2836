/*
 * Checks the hardware and instruction catalogue through its lookups, largely for the RI2D series,
 * by comparing the answers with literal values. A module queryer pairs a hardware part with an
 * instruction part; the fixture creates that pair for its tests, while the remaining tests create
 * queryers of their own for another series, language or catalogue. The expected values repeat what
 * the descriptions say, so a change to a description has to be made here as well. The language is
 * state of the whole process, and a queryer has to be created after the language it is to answer
 * in is installed.
 */
#include "catalogue/Almanac.h"
#include "catalogue/XMLHardwareCommon.h"
#include "platform/Language.h"
#include "tests/support/TestSupport.h"

#include <QScopeGuard>

using namespace testing;

namespace {

class Queryers : public Test
{
protected:
    // Has to stay above the two references: members are initialised in the order of their
    // declaration, and both references are taken from what this one holds.
    const tagModuleQueryers m_queryers = g_CreateModuleQueryer("RI2D");
    const CXMLHDSetQueryer& m_hardware = *m_queryers.Hardware;
    const CXMLInsQueryer& m_instructions = *m_queryers.Instructions;
};

} // namespace

TEST(MainModuleNumbers, MatchInTheBitsThatTheirSeriesCaresAbout)
{
    // Which bits count depends on the first hex digit. 0x8C44 and 0x8544 differ in 0x0900 and
    // still match, but 0x8E44 differs in 0x0200 and does not. 0xA104 ignores the 0x0030 that sets
    // 0xA134 apart, whereas 0xC044 minds a change of 0x0010. 0x2044 does not even match itself,
    // because its first digit belongs to no main module.
    const std::tuple<quint16, quint16, bool> cases[] = {
        {0x8C44, 0x8544, true},  {0x8C44, 0x8E44, false}, {0x8C44, 0x9C44, false}, {0xA104, 0xA134, true},
        {0xA104, 0xA204, false}, {0xC044, 0xC044, true},  {0xC044, 0xC054, false}, {0x2044, 0x2044, false}};
    for (const auto& [first, second, same] : cases)
        EXPECT_EQ(g_IsSameMainModule(first, second), same) << std::hex << first << ' ' << second;
}

TEST(MainModuleNumbers, FindTheirOwnVariantAndSerialHead)
{
    // The number leads to the series, and the series' Path creates the queryers; the other tests
    // pass a series name instead.
    const tagModuleQueryers queryers = g_CreateModuleQueryer(g_FindModuleLib(quint16(0xA414)).value().Path);
    const tagModule transistor = queryers.Hardware->GetMainModuleProByNO(0xA414).value();
    EXPECT_EQ(transistor.SPECNAME, "VA1R-4AD-2DA");
    EXPECT_EQ(transistor.AD, 4);
    EXPECT_EQ(transistor.DA, 2);
    EXPECT_EQ(transistor.SerialHead, "CV1T");
    // Differs from 0xA414 only in the bit 0x0010, which is enough to change the SerialHead from
    // CV1T to CV1R.
    EXPECT_EQ(queryers.Hardware->GetMainModuleProByNO(0xA404).value().SerialHead, "CV1R");
    // The first digit is that of the module above, but no variant has the 8 that follows it, so
    // the result is empty rather than a near match.
    EXPECT_FALSE(queryers.Hardware->GetMainModuleProByNO(0xA804));
    EXPECT_FALSE(CXMLHardwareCommon::Instance().GetMainModuleName(0x1234));
}

TEST_F(Queryers, FindModulesByNumberAndById)
{
    EXPECT_EQ(m_hardware.GetModuleProByNO(5).value().TypeName, "RI2D-GM");
    // The last two hex digits are powers of two: 0x133 means 1 << 3 = 8 inputs and 8 outputs, the
    // 0808 in the name.
    EXPECT_EQ(m_hardware.GetModuleProByNO(0x133).value().TypeName, "RI2D-0808ETN");
    EXPECT_FALSE(m_hardware.GetModuleProByNO(0x101)) << "a board's number is no identity";
    EXPECT_EQ(m_hardware.GetModuleProByID(0).value().TypeName, "VA1R-SPEC");
    for (const quint16 id : {100, 200, 300, 500, 507})
        EXPECT_FALSE(m_hardware.GetModuleProByID(id)) << id;

    const tagModule mixed = m_hardware.GetModuleProByNO(ModuleNo::AnalogInOut).value();
    // Channels count from 0. The third and fourth take the last entry of modes2 and the others the
    // last entry of modes, so the two lists must not be swapped.
    for (size_t channel = 0; channel < mixed.ChannelList.size(); ++channel)
        EXPECT_EQ(mixed.ChannelList[channel], channel == 2 || channel == 3 ? mixed.modes2.back() : mixed.modes.back());
}

TEST_F(Queryers, GiveAddressLimitsInTheRadixAskedFor)
{
    // With radix 8 the last address is given by its octal digits: 377 is 3 * 64 + 7 * 8 + 7 = 255.
    // The third field is the radix of the class itself, so it stays 8 when decimal is asked for,
    // and D stays decimal when octal is asked for.
    EXPECT_EQ(m_hardware.GetAddressLimitByName(u"Y", 8), (tagAddressLimit{0, 377, 8}));
    EXPECT_EQ(m_hardware.GetAddressLimitByName(u"y", 10), (tagAddressLimit{0, 255, 8}));
    EXPECT_EQ(m_hardware.GetAddressLimitByName(u"D", 8), (tagAddressLimit{0, 7999, 10}));
    EXPECT_EQ(m_hardware.GetAddressLimitByName(u"c32"), (tagAddressLimit{200, 255, 10}));
    EXPECT_EQ(m_hardware.GetAddressLimitByName(u"KnM"), tagAddressLimit());
    EXPECT_TRUE(m_hardware.VerifyElemAddr(u"D", 7999));
    // 1LL << 32 would become 0, a valid address, if the number were cut to 32 bits before the
    // comparison.
    for (const qint64 number : {-1LL, 8000LL, 1LL << 32})
        EXPECT_FALSE(m_hardware.VerifyElemAddr(ElemClass::D, number)) << number;
    EXPECT_FALSE(m_hardware.VerifyElemAddr(u"Q", 0));
    EXPECT_FALSE(m_hardware.VerifyElemAddr(ElemClass::Other, 0));
}

TEST_F(Queryers, DescribeSystemElementsModuleWordsAndCodes)
{
    const std::vector<tagSystemElement> relays = m_hardware.GetSystemElements(ElemClass::SM);
    const auto tick = std::ranges::find(relays, 12, &tagSystemElement::Number);
    ASSERT_NE(tick, relays.end());
    EXPECT_EQ(tick->Comment, "1s Tick");
    EXPECT_EQ(tick->Access(), "R");
    EXPECT_TRUE(m_hardware.IsElemReadOnly("sm0"));
    EXPECT_FALSE(m_hardware.IsElemReadOnly("SM17"));
    EXPECT_EQ(m_hardware.GetSpecRegRange("SD14"), (tagValueRange{100, 1000}));

    // The counts are set on a copy, because the words depend on the channels that the caller's
    // module has: with AD = 2 the word at index 11 belongs to channel 2 and index 12 has no
    // comment, yet all 200 words are listed.
    tagModule builtIn = m_hardware.GetModuleProByNO(0).value();
    builtIn.AD = 2;
    builtIn.DA = 1;
    const std::vector<tagSystemElement> inputs = m_hardware.GetModuleWords(builtIn);
    ASSERT_EQ(inputs.size(), 200U);
    EXPECT_EQ(inputs[11].Comment, "Channel 2: mean value");
    EXPECT_TRUE(inputs[11].ReadOnly);
    EXPECT_EQ(inputs[12].Comment, "");
    EXPECT_EQ(m_hardware.GetModuleWords(builtIn, 1)[10].Comment, "Output channel 1: value");

    EXPECT_EQ(m_hardware.GetIntrList().at(13), "Falling edge of X3");
    // The list is ordered by number, so its last key is the highest interrupt.
    EXPECT_EQ(m_hardware.GetIntrList().rbegin()->first, 93);
    EXPECT_EQ(m_hardware.GetRunErrInfo(40).value().Level, "Warning");
    EXPECT_EQ(m_hardware.GetRunStateInfo(1), "Running");
    EXPECT_FALSE(m_hardware.GetBatteryInfo(9));
}

TEST_F(Queryers, DefaultSettingsKeepTheProjectsProtectionAndPulseOutputs)
{
    // The settings go in partly filled. Defaults are written around the password and the pulse
    // parameter, while the name and register of the same pulse output are still filled in.
    tagProjectSet settings;
    settings.SafePw = "secret";
    settings.PulseOutputs[7].Param1 = 1;
    ASSERT_TRUE(m_hardware.GetSystemProperties(settings));
    EXPECT_EQ(settings.WatchDog, 200);
    EXPECT_EQ(settings.SafePw, "secret");
    EXPECT_EQ(settings.PulseOutputs[7].Param1, 1);
    EXPECT_EQ(settings.PulseOutputs[7].Name, "Y17");
    EXPECT_EQ(settings.PulseOutputs[7].DRegister, "D5500");
}

TEST_F(Queryers, KnowEachInstructionsKindPlacementAndOperandCount)
{
    using enum PlacementClass;
    // The suffix CI does not change the kind: ORICI is still an LDI. ROR20 spells ROR>= with
    // digits instead of signs, and both spellings find the same instruction.
    const std::tuple<const char*, ElemKind, PlacementClass, size_t> cases[] = {
        {"LD", ElemKind::LD, Ordinary, 1},           {"ORICI", ElemKind::LDI, Ordinary, 1},
        {"ORF", ElemKind::LDF, Ordinary, 1},         {"EDCI", ElemKind::ED, Ordinary, 0},
        {"OUTCI", ElemKind::Out, Ordinary, 1},       {"STL", ElemKind::STL, MainOnly, 1},
        {"TRANS", ElemKind::Box, TransitionOnly, 0}, {"SRET", ElemKind::Box, SubroutineOnly, 0},
        {"IRET", ElemKind::Box, InterruptOnly, 0},   {"TPID", ElemKind::Box, NotInInterrupt, 4},
        {"ROR20", ElemKind::Compare, Ordinary, 2},   {"DLD<>", ElemKind::Compare, Ordinary, 2},
        {"CRC16P", ElemKind::Box, Ordinary, 3},      {"MPS", ElemKind::None, Ordinary, 0}};
    for (const auto& [name, kind, placement, operands] : cases) {
        const tagInstruction* instruction = m_instructions.FindInstruction(name);
        ASSERT_TRUE(instruction) << name;
        EXPECT_EQ(instruction->Kind, kind) << name;
        EXPECT_EQ(instruction->Placement, placement) << name;
        EXPECT_EQ(instruction->Operands.size(), operands) << name;
    }
    EXPECT_EQ(m_instructions.FindInstruction("ORICI")->BaseName, "ORI");
    EXPECT_EQ(m_instructions.FindInstruction("ROR20")->Name, "ROR>=");
    // This lookup is case-sensitive, unlike IsPInsExists below, which accepts "dmov".
    EXPECT_FALSE(m_instructions.GetInsTypeByName("ld"));
    // An instruction that a series lacks is still found there, but with a placement that allows it
    // nowhere.
    EXPECT_EQ(g_CreateModuleQueryer("VA0D").Instructions->FindInstruction("TPID")->Placement, Never);
}

TEST_F(Queryers, WideFormsWidenTheirValuesButNotTheirCounts)
{
    using enum DataType;
    // The D prefix doubles the width of the first two operands, but the third is a count and stays
    // a plain Int. DataTypes(Int) is spelled out because a single flag is not yet the flag set
    // that the matcher compares.
    EXPECT_THAT(m_instructions.GetParamsDataTypeByIns("DSHLP"),
                ElementsAre(DWord | DInt, DWord | DInt, DataTypes(Int)));
    EXPECT_THAT(m_instructions.GetParamsDataTypeByIns("DFLT"), ElementsAre(DataTypes(DInt), DataTypes(Real)));
    EXPECT_EQ(m_instructions.GetParamsByIns("RMOV")[1].Kinds, OperandKind::D | OperandKind::V);
    EXPECT_EQ(m_instructions.GetParamsByIns("RMOV")[1].IndexedKinds, OperandKind::D);
    EXPECT_FALSE(m_instructions.GetParamsByIns("DMOV")[0].Kinds.testFlag(OperandKind::T));
    EXPECT_TRUE(m_instructions.IsPInsExists("dmov"));
    EXPECT_FALSE(m_instructions.IsPInsExists("TON"));
    EXPECT_FALSE(m_instructions.GetInsDataTypeByName("MOV"));
    EXPECT_EQ(m_instructions.GetInsDataTypeByName("DHSCS"), FixedForm::Only32Bit);
    EXPECT_EQ(m_instructions.GetInsDataTypeByName("SINP"), FixedForm::OnlyReal);
    EXPECT_EQ(m_instructions.GetNValueAndType("DSHL", 2)->nValueMax, 2);
    EXPECT_EQ(m_instructions.GetNValueAndType("SWAP", 0)->nValueMin, 4);
    EXPECT_FALSE(m_instructions.GetNValueAndType("MOV", 2));
}

TEST_F(Queryers, NarrowTheElementsOfSpecialOperands)
{
    // ElementRange takes limits of the main module: with 4 channels, FOLLOWA may name Y0 to Y3,
    // hence {0, 3}. An empty range, as for D in DCNT, means that the operand sets no range for
    // that class.
    const tagProgLimit limits{.MaxHOutCh = 4};
    const std::tuple<const char*, int, ElemClass, std::optional<tagValueRange>> cases[] = {
        {"ANS", 2, ElemClass::S, {{900, 999}}},  {"FOLLOWA", 5, ElemClass::Y, {{0, 3}}},
        {"DSPD", 0, ElemClass::X, {{0, 5}}},     {"DHSZ", 2, ElemClass::C, {{235, 255}}},
        {"DCNT", 1, ElemClass::C, {{200, 255}}}, {"DCNT", 1, ElemClass::D, std::nullopt},
        {"DDVIT", 1, ElemClass::X, {{0, 7}}},    {"EROMWR", 0, ElemClass::D, {{6000, 6999}}}};
    for (const auto& [name, operand, elemClass, range] : cases)
        EXPECT_EQ(m_instructions.GetNValueAndType(name, operand)->ElementRange(elemClass, limits), range) << name;
}

TEST_F(Queryers, CompleteAndListInstructions)
{
    // Only the complete keyword in capitals brings the D forms along; a beginning such as "X" or
    // the lower-case spelling gives just the plain and P forms. OUT does not offer OUTCI.
    EXPECT_THAT(m_instructions.GetAutoCompletionList("XCH"), ElementsAre("XCH", "XCHP", "DXCH", "DXCHP"));
    EXPECT_THAT(m_instructions.GetAutoCompletionList("xch"), ElementsAre("XCH", "XCHP"));
    EXPECT_THAT(m_instructions.GetAutoCompletionList("X"), ElementsAre("XCH", "XCHP"));
    EXPECT_THAT(m_instructions.GetAutoCompletionList("OUT"), ElementsAre("OUT"));
    EXPECT_THAT(m_instructions.GetAutoCompletionList(""), IsEmpty());
    EXPECT_TRUE(m_instructions.IsLeftHalfInstruction("LD2"));
    EXPECT_FALSE(m_instructions.IsLeftHalfInstruction("QQ"));
    EXPECT_EQ(m_instructions.LookupInstruction("DADD")->Syntax, "DADD S1 S2 D");

    EXPECT_EQ(m_instructions.GetCompareCaption(), "Comparisons");
    EXPECT_THAT(m_instructions.GetInsByFuncType(InstructionList::Functions, tagFuncType::Comparisons),
                AllOf(Contains("LD>="), Not(Contains("DLD>="))));
    const QStringList chart = m_instructions.GetInsByFuncType(InstructionList::SfcTree, tagFuncType::All);
    ASSERT_EQ(chart.size(), 6);
    // The position in the list has to equal the enumerator's value, so a new or moved entry must
    // change in the description and in SfcTreeEntry together.
    for (int index = 0; index < chart.size(); ++index)
        EXPECT_EQ(m_instructions.GetSfcTreeEntry(chart[index]), SfcTreeEntry(index));
}

TEST(Messages, HaveTheirPagesAndPlaceholders)
{
    const QueryerPtr<CXMLErrMsgQueryer> messages = g_CreateErrMsgQueryer();
    for (const QString code : {"W2001", "W2002", "W2003", "W2004", "W2006", "W2012", "EV112", "EV113", "EV114", "EV117",
                               "EV118", "EV119", "EC001"}) {
        // A missing code makes value() throw, which GoogleTest reports as a failure of this test.
        const tagMessageEntry entry = messages->GetErrMsg(code).value();
        EXPECT_EQ(entry.Page, code.startsWith('W') ? MessagePage::Communication : MessagePage::Compile) << code;
        EXPECT_EQ(entry.Text.count("%s"), code == "EV118" ? 0 : 1) << code;
    }
    EXPECT_FALSE(messages->GetErrMsg("W2005"));
}

TEST(Replacements, RespellOldKeywordsOnly)
{
    const QueryerPtr<CCusReplaceQueryer> replacements = g_CreateCusReplaceQueryer();
    EXPECT_EQ(replacements->GetReplacement("ldci"), "LD");
    EXPECT_FALSE(replacements->GetReplacement("LD"));
}

TEST(Descriptions, SpeakTheProgramsLanguage)
{
    InstallTranslations("RERadovevuza", Language::Chinese);
    // Runs however the test is left, also by an exception from value(), so that later tests in the
    // process find English again.
    const QScopeGuard restore([] { InstallTranslations("RERadovevuza", Language::English); });
    const tagModuleQueryers queryers = g_CreateModuleQueryer("RI2D");
    EXPECT_EQ(queryers.Hardware->GetRunStateInfo(1), "运行");
    EXPECT_EQ(queryers.Instructions->GetInstructionDesc("DMOV"), "将 S 传送到 D。操作数为 32 位整数。");
    EXPECT_EQ(queryers.Instructions->GetSfcTreeEntry("初始步"), SfcTreeEntry::InitialStep);
    EXPECT_EQ(QLocale().language(), QLocale::Chinese) << "and so do dates and numbers";
}
