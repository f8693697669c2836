#include "datamodel/core/ErrorCenter.h"
#include "datamodel/program/sfc/SFCStringChecker.h"
#include "tests/datamodel/program/Samples.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"

namespace {

class Chart : public testing::Test
{
protected:
    Chart()
    {
        FillWithEveryChartKind(chart);
        DeclareLocalBit(*chart.GetLVTData(), "Ready");
        project.globals->Define("S20", "Filling");
        project.globals->Define("Y0", "Valve");
    }

    SFCElementPtr At(int row, int column) const { return chart.GetSFCElemMap().Lookup({row, column}); }

    CTestProject project;
    CSFCFileData chart{&project.dataCenter};
};

} // namespace

TEST_F(Chart, LoadsEqualAndSurvivesCutBytes)
{
    const QByteArray bytes = StoredBytes(chart);
    CSFCFileData loaded;
    ASSERT_TRUE(LoadBytes(loaded, bytes));
    const CSFCElemMap& elements = loaded.GetSFCElemMap();
    EXPECT_EQ(PictureOf(*elements.Lookup({5, 0})->GetLDData()), QStringList{"LD LM0, OUT Y0"});
    EXPECT_EQ(elements.Lookup({3, 0})->GetComment(), "Start");
    const auto line = AsSFCLine(elements.Lookup({4, 1}));
    EXPECT_TRUE(line->IsParallel() && line->IsDownConnect() && line->IsLeftConnect() && !line->IsUpConnect());

    for (qsizetype size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(LoadBytes(loaded, bytes.left(size)));
    EXPECT_EQ(StoredBytes(loaded), bytes);
    CLDFileData ladder;
    EXPECT_FALSE(LoadBytes(ladder, bytes));
}

TEST_F(Chart, ACloneHasALadderOfItsOwn)
{
    const SFCElementPtr clone = CSFCElementBase::CloneElem(At(5, 0));
    clone->GetLDData()->GetElemByCoor(0, 1)->SetText("Y7");
    EXPECT_EQ(PictureOf(*clone->GetLDData()), QStringList{"LD LM0, OUT Y7"});
    EXPECT_EQ(PictureOf(*At(5, 0)->GetLDData()), QStringList{"LD LM0, OUT Y0"});
}

TEST_F(Chart, SymbolsAndRenamesReachTheInnerLadders)
{
    EXPECT_TRUE(chart.SetAddressingWay(AddressWay::Symbols, project.globals.get()));
    EXPECT_EQ(PictureOf(*At(5, 0)->GetLDData()), QStringList{"LD #Ready, OUT Valve"});
    EXPECT_EQ(At(8, 0)->GetSoftAddr(), "Filling");
    EXPECT_EQ(At(8, 0)->GetSoftAddr(true, project.globals.get()), "S20");
    EXPECT_EQ(chart.GetFirstBlockbyName("s20"), At(5, 0));
    EXPECT_EQ(chart.GetFirstUnuseID(SFCKind::Step, project.globals.get()), 21);

    EXPECT_TRUE(chart.SetAddressingWay(AddressWay::Addresses, project.globals.get()));
    EXPECT_EQ(At(5, 0)->GetSoftAddr(), "S20");
    EXPECT_TRUE(chart.ReplaceSubName("HOME", "Park"));
    EXPECT_EQ(PictureOf(*At(1, 0)->GetLDData()), QStringList{"LD SM0, CALL Park"});
}

TEST_F(Chart, FilesHitsOnElementsAndInsideThem)
{
    CErrorCenter::ClearAllMessage();
    EXPECT_TRUE(chart.FindInProg("Main", "S0", false, true));
    std::vector<std::pair<tagElemPosition, tagElemPosition>> places;
    for (const tagErrMsg& hit : CErrorCenter::GetMessages(MessagePage::Search))
        places.emplace_back(hit.ChartCell, hit.Cell);
    EXPECT_EQ(places, (decltype(places){{{0, 0}, {0, 1}}, {{1, 0}, {-1, -1}}, {{4, 2}, {-1, -1}}}));

    chart.SetDataCrypted(true);
    EXPECT_FALSE(chart.FindInProg("Main", "S0", false, true));
}

TEST_F(Chart, OnlyStepsAndBlocksUseUpAnAddress)
{
    Place(chart, SFCKind::Jump, {9, 0}, "S1");
    EXPECT_FALSE(chart.GetFirstBlockbyName("S1"));
    EXPECT_EQ(chart.GetFirstUnuseID(SFCKind::InitialStep, nullptr), 1);
    EXPECT_EQ(chart.GetFirstUnuseID(SFCKind::LadderBlock, nullptr), 1);
    EXPECT_EQ(chart.GetFirstUnuseID(SFCKind::Jump, nullptr), -1);
    for (int number = 1; number < 20; ++number)
        Place(chart, SFCKind::InitialStep, {20, number}, "S" + QString::number(number));
    EXPECT_EQ(chart.GetFirstUnuseID(SFCKind::InitialStep, nullptr), -1);
}

TEST_F(Chart, LeadingZerosDoNotMakeAnotherStep)
{
    Place(chart, SFCKind::InitialStep, {9, 0}, "S01");
    EXPECT_TRUE(chart.GetFirstBlockbyName("s1"));
    EXPECT_TRUE(chart.GetFirstBlockbyName("S000"));
    EXPECT_EQ(chart.GetFirstUnuseID(SFCKind::InitialStep, nullptr), 2);
}

TEST_F(Chart, FindsCellsByAreaAndNeverAcrossTheEdge)
{
    CSFCElemMap& elements = chart.GetSFCElemMap();
    const tagRect block = At(3, 0)->GetRect().United(At(4, 1)->GetRect());
    EXPECT_EQ(elements.GetElemInArea(block), (CSFCElemList{At(3, 0), At(4, 0), At(4, 1)}));
    EXPECT_TRUE(elements.GetElemInArea(block.Inflated(-1, -1)).empty());

    Place(chart, SFCKind::Step, {0, 31}, "S30");
    EXPECT_FALSE(chart.GetLeftElement({1, 0}));

    const SFCElementPtr jump = At(8, 0);
    elements.GetAllElements().MoveAllElements(-2, 0);
    elements.PutRightKey();
    EXPECT_EQ(At(10, 0), jump);
    EXPECT_EQ(elements.GetLastRow(), 10);
}

TEST_F(Chart, ChecksStepNumbersAndBlockNames)
{
    using Checker = CSFCStringChecker;
    const CXMLHDSetQueryer* hardware = project.dataCenter.GetHDQueryer();
    const int last = Checker::GetSFCRange(hardware)->High;
    EXPECT_TRUE(Checker::CheckIDInRange(19, SFCKind::InitialStep, hardware));
    EXPECT_FALSE(Checker::CheckIDInRange(20, SFCKind::InitialStep, hardware));
    EXPECT_FALSE(Checker::CheckIDInRange(19, SFCKind::Step, hardware));
    EXPECT_TRUE(Checker::CheckIDInRange(last, SFCKind::Jump, hardware));
    EXPECT_FALSE(Checker::CheckIDInRange(last + 1, SFCKind::Step, hardware));
    EXPECT_FALSE(Checker::CheckIDInRange(1, SFCKind::LadderBlock, hardware));

    const CGVTFileData* globals = project.globals.get();
    EXPECT_EQ(Checker::Get_S_String("s7", globals), "S7");
    EXPECT_EQ(Checker::Get_S_String("filling", globals), "S20");
    EXPECT_FALSE(Checker::Get_S_String("Valve", globals));
    EXPECT_EQ(Checker::IsLADString("Init_2", globals), BlockNameCheck::Valid);
    EXPECT_EQ(Checker::IsLADString("Valve", globals), BlockNameCheck::Taken);
    EXPECT_EQ(Checker::IsLADString("D10", globals), BlockNameCheck::Taken);
    EXPECT_EQ(Checker::IsLADString("a-b", globals), BlockNameCheck::BadCharacter);
}
