/*
 * Tests ladder elements one by one and then whole ladders, from text, width and search to storing,
 * symbols and renaming. Verified and ElementOf make an element from a hand-written compile result,
 * so the element tests do not run a compiler. Live values follow a fixed order: ReCreateAddrList
 * builds the operand list, GetAddrListFromMap fills it, and IsElementEnergised judges the outcome.
 * The tests of whole ladders mostly start from the text rows of FillLadder and compare the rows
 * that PictureOf gives back.
 */
#include "catalogue/CusReplaceQueryer.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/program/ladder/LDLiveState.h"
#include "tests/datamodel/program/Samples.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

using testing::ElementsAre;

namespace {

// The operands serve as addresses and as symbols alike, so an element made from this reads the
// same in both modes.
tagCompileResult Verified(ElemKind kind, const QString& name, const QStringList& operands = {})
{
    return {.Kind = kind, .Name = name, .Operands = operands, .SymbolOperands = operands};
}

// The kind must be one that CreateCorrespondElem has an element for, because the pointer is used
// at once. For OrContact, for example, it returns null.
LDElementPtr ElementOf(const tagCompileResult& result, bool symbols = false)
{
    const LDElementPtr element = CLDFileData::CreateCorrespondElem(result.Kind);
    element->SetVerifyResult(result, symbols);
    return element;
}

} // namespace

TEST(LadderElement, TakesItsLineAndWidthFromAVerifiedInstruction)
{
    // Contacts and comparisons are reduced to their LD form: ORI becomes LDI, and DOR>= becomes
    // DLD>= with its D kept. WOR is a box and keeps its name. A box takes one column for the name
    // and at least one for each operand, so WOR with three operands is 4 wide. Long operands take
    // more: the eleven Latin letters still fit one column, the six Chinese characters need two.
    const std::tuple<tagCompileResult, QString, int> cases[] = {
        {Verified(ElemKind::LDI, "ORI", {"X1"}), "LDI X1", 1},
        {Verified(ElemKind::Compare, "DOR>=", {"D0", "5"}), "DLD>= D0 5", 3},
        {Verified(ElemKind::Compare, "AND<>", {"D0", "5"}), "LD<> D0 5", 3},
        {Verified(ElemKind::Box, "WOR", {"D0", "D1", "D2"}), "WOR D0 D1 D2", 4},
        {Verified(ElemKind::Box, "ASC", {"\"a b\"", "D0"}), "ASC \"a b\" D0", 3},
        {Verified(ElemKind::Box, "CALL", {"Eleven_char", "D0"}), "CALL Eleven_char D0", 3},
        {Verified(ElemKind::Box, "CALL", {"六个汉字名称", "D0"}), "CALL 六个汉字名称 D0", 4},
        {{.Kind = ElemKind::INV}, "INV", 1},
        {{.Kind = ElemKind::HorizontalLine}, "", 1},
        {Verified(ElemKind::Comment, "LD X0"), "", 32},
    };
    for (const auto& [result, line, width] : cases) {
        const LDElementPtr element = ElementOf(result);
        EXPECT_EQ(element->GetWholeInstruction(), line);
        EXPECT_EQ(element->GetWidth(), width) << line;
    }
    // No name is given here, so OUT has to come from the kind. The flag picks Motor over Y0.
    const tagCompileResult named{.Kind = ElemKind::Out, .Operands = {"Y0"}, .SymbolOperands = {"Motor"}};
    EXPECT_EQ(ElementOf(named, true)->GetWholeInstruction(), "OUT Motor");
    EXPECT_FALSE(CLDFileData::CreateCorrespondElem(ElemKind::OrContact));
}

TEST(LadderElement, IsFoundByLineOrByWord)
{
    // The first flag makes upper and lower case matter, the second demands a whole match. "d1" is
    // found inside D10 when both are off.
    const CLDElement box(ElemKind::Box, {0, 0}, "MOV D10 D2");
    EXPECT_TRUE(box.DoFind("mov d10 d2", false, true));
    EXPECT_TRUE(box.DoFind("d1", false, false));
    EXPECT_FALSE(box.DoFind("d1", true, false));
    EXPECT_FALSE(box.DoFind("D1", false, true));
    // This text spans two words without being the whole line. A search looks within single words
    // or compares the complete line, so it finds nothing.
    EXPECT_FALSE(box.DoFind("MOV D10", false, false));
}

TEST(LadderElement, WatchesItsOperandsInTheTypesThatTheInstructionReads)
{
    CTestProject project;
    CLVTData parameters;
    parameters.Add(CLVTItem(ParamType::In, "Speed", DataType::Real));
    // The subroutine has a name that looks like a register. In the last case D5 must be taken as
    // the called name and left out of the list, while D0 gets the type REAL from the parameter
    // Speed.
    project.dataCenter.GetPouData()->AddPOU(0, ProgType::Subroutine, "D5", &parameters, {});
    const auto watched = [&](const tagCompileResult& result) {
        const LDElementPtr element = ElementOf(result);
        element->ReCreateAddrList(result, project.dataCenter);
        std::vector<tagSoftAddr> list;
        element->AddSoftrAddrToList(list);
        QStringList texts;
        for (const tagSoftAddr& operand : list)
            texts.append(operand.Name + ' ' + DataTypeName(operand.Type));
        return texts.join(", ");
    };
    // The instruction decides the type: C200 is a BOOL in a contact but a DINT in DMOV. Constants
    // such as 5 and 1.5 are not watched.
    EXPECT_EQ(watched(Verified(ElemKind::LD, "LD", {"C200"})), "C200 BOOL");
    EXPECT_EQ(watched(Verified(ElemKind::Box, "MOV", {"5", "T0"})), "T0 INT");
    EXPECT_EQ(watched(Verified(ElemKind::Box, "DMOV", {"C200", "K8M0"})), "C200 DINT, K8M0 DINT");
    EXPECT_EQ(watched(Verified(ElemKind::Box, "RMOV", {"1.5", "D0"})), "D0 REAL");
    EXPECT_EQ(watched(Verified(ElemKind::Box, "CALL", {"D5", "D0"})), "D0 REAL");
}

TEST(LadderElement, IsEnergisedByItsLiveOrForcedValues)
{
    CTestProject project;
    CSoftAddrMap values;
    // Inputs are written in octal in an instruction but keyed in decimal in the map, so X10 reads
    // the value of X8.
    values.Add({"X8", "OFF", DataType::Bool});
    values.Add({"M0", "OFF", DataType::Bool});
    values.Add({"D0", "-1", DataType::Int});
    CForceTable forced;
    // M0 is OFF in the live values, and the forced ON must win over it.
    forced.AddSoftAddrToMap({"M0", "ON", DataType::Bool});

    // X11 and D1 have no value, so even the inverted contact and the "not equal" comparison stay
    // off. D0 holds -1, which equals 16#FFFF in 16 bits and is less than 5.
    const std::pair<tagCompileResult, bool> cases[] = {
        {Verified(ElemKind::LD, "LD", {"X10"}), false},
        {Verified(ElemKind::LDI, "LDI", {"X10"}), true},
        {Verified(ElemKind::LDI, "LDI", {"X11"}), false},
        {Verified(ElemKind::Out, "OUT", {"M0"}), true},
        {Verified(ElemKind::Compare, "LD=", {"D0", "16#FFFF"}), true},
        {Verified(ElemKind::Compare, "LD<", {"D0", "10#5"}), true},
        {Verified(ElemKind::Compare, "LD>=", {"D0", "0"}), false},
        {Verified(ElemKind::Compare, "LD<>", {"D0", "0"}), true},
        {Verified(ElemKind::Compare, "LD<>", {"D0", "D1"}), false},
    };
    for (const auto& [result, energised] : cases) {
        const LDElementPtr element = ElementOf(result);
        element->ReCreateAddrList(result, project.dataCenter);
        element->GetAddrListFromMap(values, &forced);
        EXPECT_EQ(IsElementEnergised(*element), energised) << element->GetWholeInstruction();
    }

    // A value that is no longer known is not shown as the last one read.
    const tagCompileResult contact = Verified(ElemKind::LD, "LD", {"X10"});
    const LDElementPtr element = ElementOf(contact);
    element->ReCreateAddrList(contact, project.dataCenter);
    CSoftAddrMap on;
    on.Add({"X8", "ON", DataType::Bool});
    element->GetAddrListFromMap(on, &forced);
    ASSERT_TRUE(IsElementEnergised(*element));
    // The empty map must replace the stored ON by an empty text, which the checks below read back
    // from the operand list.
    EXPECT_TRUE(element->GetAddrListFromMap({}, &forced));
    EXPECT_FALSE(IsElementEnergised(*element));
    std::vector<tagSoftAddr> operands;
    element->AddSoftrAddrToList(operands);
    ASSERT_EQ(operands.size(), 1U);
    EXPECT_EQ(operands.front().Value, "");
}

TEST(Ladder, VerticalLinesOutliveTheElementsThatCarryThem)
{
    CLDFileData ladder;
    // The comparison is three columns wide, so it ends at column 3, as LD X1 does one row below.
    // There the two vertical lines run from row 0 down to row 2.
    FillLadder(ladder, {"LD= D0 D1, |OUT Y0", "., ., LD X1, |", "LD X2"});
    const std::optional<CLDConnector> connector = ladder.GetConnector({2, 3});
    ASSERT_TRUE(connector);
    EXPECT_EQ(connector->TopRow, 0);
    // The tails are the elements whose right end touches the connector. LD X2 ends at column 1 and
    // is not among them.
    EXPECT_THAT(connector->Tails, ElementsAre(ladder.GetElemByCoor(0, 0), ladder.GetElemByCoor(1, 2)));
    EXPECT_FALSE(ladder.GetConnector({0, 1}));

    // The output goes but its vertical line stays in the cell. The second call finds no element
    // there, although the line is still present.
    EXPECT_TRUE(ladder.RemoveElement({0, 3}));
    EXPECT_FALSE(ladder.RemoveElement({0, 3}));
    EXPECT_TRUE(ladder.RemoveVerticalLine({1, 3}));
    EXPECT_EQ(PictureOf(ladder), (QStringList{"LD= D0 D1, |", "., ., LD X1", "LD X2"}));
    EXPECT_FALSE(ladder.GetElemByCoor(0, 102));
}

TEST(Ladder, KeepsTenFreeRows)
{
    CLDFileData ladder;
    EXPECT_FALSE(ladder.IncreaseMaxElemRow(245));
    ladder.InitAsTrans();
    // The shift takes TRANS from row 0 to row 256, so the ladder has to grow. Ending at 275 leaves
    // 19 rows below the element, more than the ten required.
    ladder.ShiftRows(0, 256);
    EXPECT_EQ(ladder.GetEndRow(), 275);
    EXPECT_EQ(ladder.GetElemByCoor(256, 1)->GetWholeInstruction(), "TRANS");
}

TEST(Ladder, StoresAnElementAsTheseBytes)
{
    CLDElement contact(ElemKind::LDP, {2, 3}, "X1");
    contact.SetVLine(true);
    CArchive archive = CArchive::ForStoring();
    CLDFileData::WriteElement(archive, contact);
    // These bytes pin the stored layout: row 2 and column 3 are four-byte numbers with the low
    // byte first, and X1 follows its length. If a change to WriteElement alters them, ladders that
    // are already stored will no longer read back the same.
    EXPECT_EQ(archive.Bytes(), Hex("0C000000 02000000 03000000 01000000 02 5831 01 00"));

    // The inputs hold in turn kind 14, kind 65536, row -1 and column 32, and each must be refused.
    // Cut to 16 bits, 65536 would pass for kind 0, so the whole number has to be checked.
    for (const char* bad :
         {"0E000000 02000000 03000000 01000000 00 00 00", "00000100 02000000 03000000 01000000 00 00 00",
          "00000000 FFFFFFFF 03000000 01000000 00 00 00", "00000000 02000000 20000000 01000000 00 00 00"}) {
        CArchive damaged = CArchive::ForLoading(Hex(bad));
        EXPECT_FALSE(CLDFileData::ReadElement(damaged)) << bad;
    }
}

TEST(Ladder, LoadsEqualAndSurvivesCutBytes)
{
    CLDFileData ladder;
    FillLadder(ladder, EveryLadderKind);
    DeclareLocalBit(*ladder.GetLVTData(), "Ready");
    ladder.GetElemByCoor(1, 0)->SetCommentFlag(true);
    ladder.SetNetworks({0, 4});
    ladder.SetAddressingWay(AddressWay::Symbols, nullptr);
    const QByteArray bytes = StoredBytes(ladder);

    CLDFileData loaded;
    ASSERT_TRUE(LoadBytes(loaded, bytes));
    EXPECT_EQ(PictureOf(loaded), PictureOf(ladder));
    EXPECT_TRUE(loaded.GetElemByCoor(1, 0)->GetCommentFlag() && loaded.IsShowSymbol() && loaded.HaveorNoComm());
    EXPECT_EQ(*loaded.GetLVTData(), *ladder.GetLVTData());
    EXPECT_THAT(loaded.GetNetworks(), ElementsAre(0, 4));
    // Every shorter beginning of the bytes must be refused; the loop stops before the full size,
    // which is valid.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(LoadBytes(loaded, bytes.left(size)));
    // The same object went through all the failed loads, so equal bytes here prove that a failed
    // load leaves the old contents in place.
    EXPECT_EQ(StoredBytes(loaded), bytes);
}

TEST(Ladder, SwitchesToSymbolsAndBackWithoutNeedingACompile)
{
    CTestProject project;
    project.globals->Define("X0", "Start");
    // Pump is both the symbol of D0 and the name of the called subroutine. Switching may translate
    // the operand only, or the way back would turn the call into CALL D0 D0.
    project.globals->Define("D0", "Pump");
    CLDFileData ladder(&project.dataCenter);
    DeclareLocalBit(*ladder.GetLVTData(), "Ready");
    const QStringList rows = {"//X0", "LD X0, LD LM0, CALL Pump D0"};
    FillLadder(ladder, rows);
    const auto buildInput = [&] {
        CArchive archive = CArchive::ForStoring();
        ladder.StoreBuildInput(archive);
        return archive.Bytes();
    };
    const QByteArray before = buildInput();

    EXPECT_TRUE(ladder.SetAddressingWay(AddressWay::Symbols, project.globals.get()));
    EXPECT_EQ(PictureOf(ladder), (QStringList{"//X0", "LD Start, LD #Ready, CALL Pump Pump"}));
    // The build input must not depend on how the operands are shown, so switching leaves a
    // finished compile valid.
    EXPECT_EQ(buildInput(), before);
    // The ladder already shows symbols, so nothing changes and the call returns false.
    EXPECT_FALSE(ladder.SetAddressingWay(AddressWay::Symbols, project.globals.get()));
    EXPECT_TRUE(ladder.SetAddressingWay(AddressWay::Addresses, project.globals.get()));
    EXPECT_EQ(PictureOf(ladder), rows);
}

TEST(Ladder, RenamesCallsAndOldKeywords)
{
    CLDFileData ladder;
    // Names of subroutines match without regard to case but as a whole, so Pump2 stays. The
    // keyword OLD is replaced where it is the instruction, not where it is an operand.
    FillLadder(ladder, {"LD X0, CALL pump D0", "LD X0, CALL Pump2", "LD OLD, OLD D0 OLD"});
    EXPECT_TRUE(ladder.ReplaceSubName("PUMP", "Cooling_water_pump"));
    const QueryerPtr<CCusReplaceQueryer> keywords(new CCusReplaceQueryer({{"OLD", "MOV"}}));
    ladder.ReplaceCusKeyWord(*keywords);
    EXPECT_EQ(PictureOf(ladder),
              (QStringList{"LD X0, CALL Cooling_water_pump D0", "LD X0, CALL Pump2", "LD OLD, MOV D0 OLD"}));
    // The longer name now fills two columns, so the call grows from 3 to 4: one for CALL, two for
    // the name and one for D0.
    EXPECT_EQ(ladder.GetElemByCoor(0, 1)->GetWidth(), 4);
}

TEST(Ladder, ARenamedCallNeverCoversItsNeighbour)
{
    CLDFileData ladder;
    FillLadder(ladder, {"LD X0, CALL Pump, OUT Y0"});
    EXPECT_TRUE(ladder.ReplaceSubName("Pump", "Cooling_water_pump"));
    // The new name would need three columns, from 1 to 4, but OUT Y0 stands at column 3, so the
    // call keeps its old width of two.
    EXPECT_EQ(ladder.GetElemByCoor(0, 1)->GetEndCol(), 3);
}

TEST(Ladder, FilesItsHitsUnlessItIsLocked)
{
    // The messages are shared by the whole process, so hits of earlier tests would spoil the count
    // below.
    CErrorCenter::ClearAllMessage();
    CLDFileData ladder;
    FillLadder(ladder, {"LD X0, OUT Y0", "LD X1, LDI Y0"});
    EXPECT_TRUE(ladder.FindInProg("Main", "y0", false, true));
    // A locked ladder reports no hit and files none, so the two hits come from the first search
    // alone.
    ladder.SetDataCrypted(true);
    EXPECT_FALSE(ladder.FindInProg("Main", "y0", false, true));

    const std::vector<tagErrMsg> hits = CErrorCenter::GetMessages(MessagePage::Search);
    ASSERT_EQ(hits.size(), 2);
    // The text counts rows and columns from 1, whereas the cell counts from 0.
    EXPECT_EQ(hits[1].Text, "Main, row 2, column 2: LDI Y0");
    EXPECT_EQ(hits[1].Kind, PositionKind::Ladder);
    EXPECT_EQ(hits[1].Cell, (tagElemPosition{1, 1}));
}
