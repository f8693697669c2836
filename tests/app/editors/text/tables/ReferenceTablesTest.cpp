/*
 * Opens the cross-reference and element-use tables over one project and checks what they show for
 * each element class. Uses get into the shared reference data in two ways: SaveProgram() derives
 * them from a program's text, and AddUse() enters one by hand at a chosen place. The view belongs
 * to the latest Open(), and Column() switches it to a class, which stays selected for the calls
 * that follow.
 */
#include "app/editors/text/tables/form/ElemClassTabs.h"
#include "app/editors/text/tables/references/CrossRefTblView.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/documents/UnitTables.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/variables/LVTData.h"
#include "tests/app/editors/text/tables/TableTest.h"

#include "platform/Archive.h"

#include <QHeaderView>

#include <limits>

namespace {

using enum CCrossRefTblView::Column;
using testing::ElementsAre;

class ReferenceTables : public CTableTest
{
protected:
    void SaveProgram(const QString& text)
    {
        program->SetText(text);
        RebuildCrossReferences(unit, shell);
    }

    void AddUse(const QString& element, const tagUnitPosition& place = {{0, 0}, {}}, const QString& file = "MAIN")
    {
        CCRTRefItem use;
        use.SetElemName(element);
        use.SetFileName(file);
        use.SetRow(place.cell.Row);
        use.SetCol(place.cell.Column);
        use.SetSFCRow(place.chartCell.Row);
        use.SetSFCCol(place.chartCell.Column);
        // Set on each use, also one outside a chart; the position text shows it just for a use
        // with both a chart cell and a ladder cell.
        use.SetSFCName("S20");
        shell.crossReferences->Add(use);
    }

    void Open(FileType type)
    {
        CMDIDocument& document = shell.Open({shell.crossReferences, UnitId::CrossReference, type});
        view = dynamic_cast<CRefTblView*>(document.GetMainView());
    }

    CVSFlexGrid& Grid() { return view->Grid(); }
    void Show(ElemClass elemClass) { ASSERT_TRUE(Child<CElemClassTabs>(*view, "classTabs").SelectClass(elemClass)); }

    QStringList Column(ElemClass elemClass, int column = ElementColumn)
    {
        Show(elemClass);
        QStringList texts;
        for (int row = 1; row < Grid().GetRows(); ++row)
            texts << Grid().GetText(row, column);
        return texts;
    }

    void ClickCaption(int column)
    {
        const QPoint point(Grid().columnViewportPosition(column - 1) + 20, 5);
        QTest::mouseClick(Grid().horizontalHeader()->viewport(), Qt::LeftButton, {}, point);
    }

    QString DoubleClick(int row)
    {
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, {20, Grid().rowViewportPosition(row - 1) + 5});
        // value() gives an empty string when nothing has been called yet, where back() would need
        // a filled list.
        return shell.calls.value(shell.calls.size() - 1);
    }

    std::shared_ptr<CILFileData> program = std::make_shared<CILFileData>();
    const tagFileProp unit = shell.AddProgram(program, FileType::IL, "MAIN");
    CRefTblView* view = nullptr;
};

TEST_F(ReferenceTables, ListsEachUseUnderItsClassesAndLeadsToIt)
{
    SaveProgram("LD X17\nMOV SD5 D100Z1\nLD SM10\nOUT M3");
    AddUse("LM3");
    Open(FileType::CrossReference);
    const std::map<ElemClass, QStringList> expected = {
        {ElemClass::X, {"X17"}},   {ElemClass::M, {"M3"}},     {ElemClass::LM, {"LM3"}}, {ElemClass::S, {}},
        {ElemClass::SM, {"SM10"}}, {ElemClass::D, {"D100Z1"}}, {ElemClass::SD, {"SD5"}}, {ElemClass::Z, {"D100Z1"}},
    };
    for (const auto& [elemClass, elements] : expected)
        EXPECT_EQ(Column(elemClass), elements);

    Show(ElemClass::D);
    Run(Command::SelectAll);
    EXPECT_FALSE(shell.commands.Execute(Command::Cut));
    EXPECT_FALSE(shell.commands.Execute(Command::Clear));
    SaveProgram("LD X0");
    EXPECT_EQ(Grid().GetText(1, ContextColumn), "MOV");
    EXPECT_EQ(DoubleClick(1), "GotoPosition MAIN 1,8 -1,-1");
    view->OnCompileFinished(CompileScope::Project, false);
    EXPECT_EQ(Grid().GetRows(), 1);
    Run(Command::ContextHelp);
    EXPECT_EQ(shell.calls.back(), "WinHelp 124");
}

TEST_F(ReferenceTables, TellsChartPositionsAndKeepsADirectionForEachClass)
{
    AddUse("S21", {{4, 1}, {2, 0}});
    AddUse("S20", {{}, {2, 0}});
    AddUse("S22", {{6, 3}, {}}, "GONE");
    AddUse("S23", {{0, 0}, {}}, "SECRET");
    shell.crossReferences->CryptChange("SECRET", true);
    AddUse("M2");
    AddUse("M1");
    Open(FileType::CrossReference);
    // Positions are shown from 1 though they are stored from 0. S20 has just a chart cell, S21 has
    // both kinds and S22 just a ladder cell. S23 is absent because its program is encrypted.
    EXPECT_THAT(
        Column(ElemClass::S, PositionColumn),
        ElementsAre("Row 3, column 1", "S20 at chart row 3, column 1; ladder row 5, column 2", "Row 7, column 4"));
    SaveScreenshot(*view, "cross-references");

    ClickCaption(ElementColumn);
    // The row numbers stay 1 to 3 while the elements turn round to S22, S21, S20. Class M has not
    // been clicked and keeps its ascending order.
    EXPECT_THAT(Column(ElemClass::S, NumberColumn), ElementsAre("1", "2", "3"));
    EXPECT_EQ(DoubleClick(1), "GotoPosition  6,3 -1,-1");
    EXPECT_EQ(DoubleClick(2), "GotoPosition MAIN 4,1 2,0");
    EXPECT_THAT(Column(ElemClass::M), ElementsAre("M1", "M2"));
    EXPECT_THAT(Column(ElemClass::S), ElementsAre("S22", "S21", "S20"));
    ClickCaption(ProgramColumn);
    EXPECT_THAT(Column(ElemClass::S, ProgramColumn), ElementsAre("GONE", "MAIN", "MAIN"));
}

TEST_F(ReferenceTables, ShowsLocalThenGlobalSymbols)
{
    CLVTData& locals = *program->GetLVTData();
    locals.GetAt(0).SetValueName("LOCAL");
    // The first local is a BOOL and gets LM0 here, so LM0 has a local and a global name and the
    // local one must win. X1 has neither and is shown by its address.
    locals.ReAssignAddress(0, shell.GetHDSetQueryer());
    shell.dataCenter.SetLVTData(&locals);
    shell.globals->Define("LM0", "HIDDEN");
    shell.globals->Define("X0", "START");
    for (const char* element : {"LM0", "X0", "X1"})
        AddUse(element);
    Open(FileType::CrossReference);
    CConfigPersist::WriteValue(Setting::ShowSymbol, true);
    view->GetDocument().SetAddressingWay(true);
    EXPECT_THAT(Column(ElemClass::X), ElementsAre("START", "X1"));
    EXPECT_THAT(Column(ElemClass::LM), ElementsAre("LOCAL"));
}

TEST_F(ReferenceTables, CountsUsesByRowAndLastDigit)
{
    // LD and AND each read X17, which gives 2/0. DMOV writes a double word, so D123 counts as
    // written although the program names just D122.
    SaveProgram("LD X17\nAND X17\nDMOV 1 D122");
    AddUse("U3.12");
    AddUse("U2.200");
    Open(FileType::ElementUse);
    // The arguments are worked out before GetText() runs, so Column() has already switched the
    // class. The digit's column lies one to the right of the row label.
    const auto cell = [this](ElemClass elemClass, const QString& label, int digit) {
        return Grid().GetText(static_cast<int>(Column(elemClass, 0).indexOf(label)) + 1, digit + 1);
    };
    Run(Command::SelectAll);
    EXPECT_FALSE(shell.commands.Execute(Command::Clear));
    EXPECT_EQ(cell(ElemClass::X, "X10", 7), "2/0");
    // Counts from 0, so this is digit 8, which the octal X does not have and the decimal D does.
    EXPECT_TRUE(Grid().isColumnHidden(8));
    EXPECT_EQ(cell(ElemClass::D, "D120", 3), "0/1");
    EXPECT_FALSE(Grid().isColumnHidden(8));
    SaveScreenshot(*view, "element-use");
    EXPECT_EQ(cell(ElemClass::U, "U3.10", 2), "1/0");
    EXPECT_EQ(cell(ElemClass::U, "U3.0", 0), "");
}

TEST_F(ReferenceTables, TheLastElementOfEveryClassHasACell)
{
    const auto lastOf = [this](ElemClass elemClass) {
        return shell.GetHDSetQueryer()->GetAddressLimitByName(ElemClassName(elemClass)).Last;
    };
    Open(FileType::ElementUse);
    for (ElemClass each = ElemClass::X; each < ElemClass::U; each = ElemClass(static_cast<int>(each) + 1)) {
        shell.crossReferences->AddPassiveElem("MAIN", ElemClassName(each), lastOf(each), 1);
        view->Refresh();
        // The last element must be in the last row, under its last digit: a decimal class ending
        // at 7999 uses column 7999 % 10 + 1 = 10.
        EXPECT_EQ(Column(each, lastOf(each) % NumberSystemOf(each) + 1).back(), "0/1") << ElemClassName(each);
    }
}

TEST_F(ReferenceTables, StoredPlacesAndRangesBeyondTheModelOpenAsTheModelHasThem)
{
    CCRTFileData stored;
    CCRTRefItem far;
    far.SetElemName("M1");
    far.SetFileName("MAIN");
    far.SetRow(std::numeric_limits<int>::max());
    far.SetCol(std::numeric_limits<int>::min());
    stored.Add(far);
    // The ranges start at D0 to D99 and run far past the last register, so each register from D99
    // on is counted 100 times. Loading has to cut them at the model's end, or the table would grow
    // rows for registers that do not exist.
    for (int range = 0; range < 100; ++range)
        stored.AddPassiveElem("MAIN", "D", range, 0xFFFF);
    CArchive storing = CArchive::ForStoring();
    stored.Serialize(storing);
    CArchive loading = CArchive::ForLoading(storing.Bytes());
    shell.crossReferences->Serialize(loading);
    ASSERT_TRUE(loading.Ok());

    Open(FileType::CrossReference);
    // An impossible place is loaded as no place at all, and the shift by one then shows it as 0.
    EXPECT_THAT(Column(ElemClass::M, PositionColumn), ElementsAre("Row 0, column 0")) << "no place";
    Open(FileType::ElementUse);
    const int lastD = shell.GetHDSetQueryer()->GetAddressLimitByName(u"D").Last;
    const QStringList labels = Column(ElemClass::D, 0);
    EXPECT_EQ(labels.size(), lastD / 10 + 1) << "no row beyond the model's registers";
    EXPECT_EQ(Grid().GetText(static_cast<int>(labels.size()), lastD % 10 + 1), "0/100");
    EXPECT_EQ(shell.crossReferences->GetUsedList(ElemClass::D).size(), static_cast<std::size_t>(lastD + 1));
}

} // namespace
