#include "compiler/BuildFiles.h"
#include "tests/compiler/support/CompilerRig.h"

namespace {

using namespace MessageCode;

class Ladders : public testing::Test, protected CCompilerRig
{};

TEST_F(Ladders, BecomeTheUsualInstructionsAndComeBack)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"LD X0, |LDI X1, -, OUT Y0", "LD Y0"}, "LD X0; OR Y0; ANI X1; OUT Y0"},
        {{"LD X0, |LD X1, LD X2, |OUT Y0", "., LDP X3, LDF X4"},
         "LD X0; LD X1; AND X2; LDP X3; ANDF X4; ORB; ANB; OUT Y0"},
        {{"LD X0, |OUT Y0", "., |SET Y1", "., LD X1, MOV 1 D0"}, "LD X0; OUT Y0; SET Y1; AND X1; MOV 1 D0"},
        {{"LD X0, -, |LD X3, |OUT Y0", "LD X1, LD X2, LD X4"}, "LD X0; LD X1; AND X2; ORB; LD X3; OR X4; ANB; OUT Y0"},
        {{"LD X0, |LD X1, |OUT Y0", "LD X2, LD X3, OUT Y1"}, "LD X0; OR X2; LD X1; OR X3; ANB; OUT Y0; OUT Y1"},
        {{"LD X0, |LD X1, OUT Y0", "., |EU, OUT Y1", "., OUT Y2"},
         "LD X0; MPS; AND X1; OUT Y0; MRD; EU; OUT Y1; MPP; OUT Y2"},
        {{"LD X0, -, -, |DLD> D0 5, OUT Y0", "RLD<> D2 1.5"}, "LD X0; ROR<> D2 1.5; DAND> D0 5; OUT Y0"},
        {{"//Pumps", "LD X0, CJ 1", "", "-, LBL 1"}, "// Pumps; LD X0; CJ 1; LBL 1"},
        {{"STL S0, |OUT Y0", "., |LD X0, SET S20", "., OUT Y1", "STL S20, STL S21, LD X1, OUT S0", "RET"},
         "STL S0; OUT Y0; LD X0; SET S20; LD SM0; OUT Y1; STL S20; STL S21; LD X1; OUT S0; RET"},
        {{"STL S0, RET"}, "STL S0; RET"},
        {{}, ""}};
    for (const auto& [rows, list] : cases) {
        EXPECT_EQ(ListOf(AddLadder("Main", rows)), list);
        EXPECT_EQ(ListOf(Convert(AddList("Main", list), FileType::LD)), list);
    }
}

TEST_F(Ladders, WrongWiringIsAnErrorAtItsCell)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{"LD X0, ., OUT Y0"}, {Error(OpenCircuit, "0,0")}},
        {{"., LD X0, OUT Y0"}, {Error(OpenCircuit, "0,1")}},
        {{"LD X0, |OUT Y0"}, {Error(OpenCircuit, "0,1")}},
        {{"LD X0, OUT Y0, OUT Y1"}, {Error(OpenCircuit, "0,2")}},
        {{"LD X0, LD X1"}, {Error(NoOutput, "0,1")}},
        {{"LD X0, |LD X1, |OUT Y0", "., -"}, {Error(ShortCircuit, "1,1")}},
        {{"-, OUT Y0"}, {Error(NoCondition, "0,1")}},
        {{"LD X0, |LD X1, -, |OUT Y0", "., LD X2, |., |.", "LD X3, -, LD X4"}, {Error(Bridge, "2,2")}},
        // Power would have to flow to the left for X1 to reach Y0.
        {{"LD X0, |OUT Y0", "., -, |OUT Y1", "LD X1, -"}, {Error(Bridge, "2,1")}},
        {{"LD X0, |LD X1, INV, |OUT Y0", "., LD X2, -"}, {Error(FlowInBranch, "0,2")}},
        {{"LD X0, LBL 1"}, {Error(NotOnRail, "0,1")}},
        {{"LD X0, STL S0, OUT Y0"}, {Error(StepNotFirst, "0,1")}},
        {{"STL S0, OUT Y0", "LD X0, OUT Y1"}, {Error(ReturnMissingBefore, "1,0")}},
        {{"STL S0, |RET", "., OUT Y0"}, {Error(AfterReturn, "1,1")}},
        {{"LD X8, ., CJ 3", "LD X0, SRET"},
         {Error(NotOctal, "0,0"), Error(OpenCircuit, "0,0"), Error(UndefinedLabel, "0,2"), Error("EV113", "1,1")}}};
    for (const auto& [rows, errors] : cases)
        EXPECT_EQ(CompileUnit(AddLadder("Main", rows)), errors) << rows.join('\n');
}

TEST_F(Ladders, ListsThatNoLadderShowsAreRefusedAndLeaveNoFile)
{
    const std::pair<QString, QString> cases[] = {
        {"LD X0; OUT Y0; OR X1; OUT Y1", Error(NotDrawable, "2")},
        {"LD X0; INV; LD X1; EU; ANB; OUT Y0", Error(NotDrawable, "4")},
        {"LD X0" + QString("; AND X1").repeated(29) + "; MOV D0 D1", Error(TooWide, "30")},
        {"LD X0" + QString("; OUT Y0; AND X1").repeated(20'000) + "; OUT Y0", Error(TooWide, "62")},
        {"LD X0; ANB; OUT Y0", Error(BlockMissing, "1")}};
    for (const auto& [list, error] : cases) {
        EXPECT_EQ(ConvertErrors(AddList("Main", list), FileType::LD), QStringList{error}) << list.left(80);
        EXPECT_FALSE(QFile::exists(PathOf("Main.LD")));
    }
}

TEST_F(Ladders, AConversionKeepsCommentsVariablesAndPassword)
{
    globals->Define("X0", "START");
    const tagFileProp list = AddList("Fill", "// Tank; LD START //go; MOV 5 #Level", ProgType::Subroutine);
    list.Data->GetLVTData()->Add(CLVTItem(ParamType::Out, "Level", DataType::Int));
    list.Data->GetLVTData()->ReAssignAddress(0, dataCenter.GetHDQueryer());
    list.Data->SetPassword("secret");

    const tagFileProp ladder = Convert(list, FileType::LD, true);
    EXPECT_EQ(PictureOf(Ladder(ladder)),
              (QStringList{"//Tank", "//LD X0: go", "LD START, -, -, -, -, -, -, MOV 5 #Level"}));
    EXPECT_EQ(*ladder.Data->GetLVTData(), *list.Data->GetLVTData());
    EXPECT_EQ(ladder.Data->GetPassword(), "secret");

    EXPECT_EQ(ConvertErrors(ladder, FileType::IL), QStringList{Locked});
    ladder.Data->SetDataCrypted(false);
    EXPECT_EQ(ListOf(Convert(ladder, FileType::IL, true)), "// Tank; // LD X0: go; LD START; MOV 5 #Level");
    EXPECT_EQ(ListOf(ladder), "// Tank; // LD X0: go; LD X0; MOV 5 V0");
    EXPECT_EQ(ConvertErrors(ladder, FileType::SFC), QStringList{ChartNotMain});
}

TEST_F(Ladders, ACompileLeavesTheLadderWithItsNetworksAndNoOlderOne)
{
    const tagFileProp other = AddLadder("Other", {});
    const QStringList rows = {"//Start", "LD X0, |OUT Y0", "LD X1", "", "LD X2, OUT Y1"};
    const tagFileProp unit = AddLadder("Main", rows);
    unit.Data->SetPassword("secret");
    ASSERT_EQ(CompileUnit(other), QStringList());
    ASSERT_EQ(CompileUnit(unit), QStringList());

    CLDFileData reloaded;
    ASSERT_TRUE(reloaded.OpenFile(CompiledLadderPath("Main")));
    EXPECT_EQ(reloaded.GetNetworks(), (std::vector<quint16>{1, 4}));
    EXPECT_EQ(PictureOf(reloaded), rows);
    EXPECT_EQ(reloaded.GetPassword(), "secret");
    EXPECT_FALSE(QFile::exists(CompiledLadderPath("Other")));
    EXPECT_FALSE(QFile::exists(dataCenter.GetUserCodePath()));
    EXPECT_EQ(QDir(folder.path()).entryList({"*.ql_"}, QDir::Files), QStringList())
        << "the ladders are no file of the user's";
}

} // namespace
