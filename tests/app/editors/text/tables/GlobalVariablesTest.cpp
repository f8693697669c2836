/*
 * Edits the table of global variables through its pages, one for each class of element, and checks
 * the grid against the table behind it. Open shows a page, Edit and ClickCell work on its cells by
 * row and column, and commands such as Paste or Undo act on the current page. Each page keeps its
 * own history and sort order, while names are compared across all pages. Tests that change the
 * table directly call AnnounceChange afterwards, which is how the pages learn of it.
 */
#include "app/editors/text/tables/form/ElemClassTabs.h"
#include "app/editors/text/tables/globals/GVTViewX.h"
#include "app/editors/text/tables/globals/GVTViewXPageInfo.h"
#include "tests/app/editors/text/tables/TableTest.h"
#include "tests/datamodel/support/EventCounter.h"

#include <QClipboard>

#include <random>

namespace {

using testing::ElementsAre;

constexpr int Name = 1;
constexpr int Address = 2;
constexpr int Uses = 3;
constexpr int Comment = 4;
// The page Other has its comment in the column where the other pages show the uses.
constexpr int OtherComment = 3;

class GlobalVariables : public CTableTest
{
protected:
    void Open(ElemClass list = ElemClass::X)
    {
        document = &shell.Open(shell.GetFileProp(UnitId::GlobalVariables).value());
        view = dynamic_cast<CGVTViewX*>(document->GetMainView());
        Show(list);
    }

    // A failed assertion leaves only this function, so a missing page shows up as a failure here
    // while the calling test goes on.
    void Show(ElemClass list) { ASSERT_TRUE(Tabs().SelectClass(list)); }
    CElemClassTabs& Tabs() { return Child<CElemClassTabs>(*view, "classTabs"); }
    CGVTViewXPageInfo& Page() { return view->CurrentPage(); }
    ns_flexgrid::CFlexGrid& Grid() { return Page().Grid(); }

    void ClickCell(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // The grid takes the column first, the helpers here the row. The point lies 5 pixels
        // inside the cell, clear of its border.
        const QPoint point = Grid().GetCellRect({column, row}).TopLeft() + QPoint(5, 5);
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, point);
    }

    void Edit(int row, int column, const QString& text)
    {
        Grid().BeginEdit(column, row, true);
        ASSERT_TRUE(Grid().GetActiveEditor());
        // The text is set at once instead of typed, so tabs and line ends reach the cell as they
        // would from a paste. Return then commits it.
        qobject_cast<QLineEdit*>(Grid().GetActiveEditor())->setText(text);
        QTest::keyClick(Grid().GetActiveEditor(), Qt::Key_Return);
    }

    QStringList Column(int column, int count)
    {
        QStringList texts;
        for (int row = 0; row < count; ++row)
            texts << Page().GetCellText(row, column);
        return texts;
    }

    bool IsMarked(int row, int column = Name)
    {
        // A cell is marked when its first image is set; without cell information it counts as
        // unmarked.
        tagCellInfo info;
        return Page().GetCellInfo(row, column, info) && info.images[0] != CCairo::NoId;
    }

    /// Why the cell is marked.
    QString ToolTipOf(int row, int column = Name)
    {
        tagCellInfo info;
        return Page().GetCellInfo(row, column, info) ? info.toolTip : QString();
    }

    QString AddressOf(const QString& name) const
    {
        // Stays empty unless the table fills it in, so "" stands for a name that leads to no
        // element.
        QString address;
        table.FindAddressByName(name, address);
        return address;
    }

    void AddAnalogModule()
    {
        std::vector<tagModule>& modules = *shell.hardware->GetHDsetProAddr();
        modules.push_back(shell.queryers.Hardware->GetModuleProByNO(0x1020).value());
        // A module's number is its index in the hardware list. The entry is completed before the
        // table gets it and creates the elements of the module.
        modules.back().number = modules.size() - 1;
        table.AddUElem(modules.back());
    }

    static void AnnounceChange() { CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged()); }

    // Refers to the table of the shell itself, so a test sees each edit without saving first.
    CGVTFileData& table = *shell.globals;
    CMDIDocument* document = nullptr;
    CGVTViewX* view = nullptr;
};

using CChangeCounter = CEventCounter<CRHVEventGVTChanged>;

TEST_F(GlobalVariables, KeepsOnlyRowsThatSaySomethingAndAnnouncesEveryStep)
{
    Open();
    EXPECT_GT(Tabs().height(), 0);
    CChangeCounter changes;
    // X addresses count in octal: rows 0 to 7 are X0 to X7, and row 8 is X10.
    EXPECT_EQ(Page().GetCellText(8, Address), "X10");
    Edit(8, Name, " START ");
    // Blanks at the ends are trimmed, so the second edit writes what is already there and
    // announces nothing.
    Edit(8, Name, "START ");
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(document->IsModified());

    shell.CloseWindow(*document);
    ASSERT_TRUE(LoadBytes(table, StoredBytes(table)));
    Open();
    EXPECT_EQ(Page().GetCellText(8, Name), "START");
    Edit(8, Comment, "Green button");
    Edit(8, Name, "");
    // The row has lost its name but still has a comment, so it stays; with both gone the table
    // drops it.
    EXPECT_EQ(table.GetSize(ElemClass::X), 1);
    Run(Command::SelectAll);
    Run(Command::Clear);
    EXPECT_EQ(table.GetSize(ElemClass::X), 0);

    changes.count = 0;
    // The history since reopening holds three steps: the comment, the emptied name and the
    // clearing. Three undos lead back to the loaded START, and the redo brings back only the
    // comment, so the name still leads to X10.
    for (const Command command : {Command::Undo, Command::Undo, Command::Undo, Command::Redo})
        Run(command);
    EXPECT_EQ(changes.count, 4);
    EXPECT_EQ(AddressOf("START"), "X10");

    Show(ElemClass::SM);
    // The steps made on page X are not offered on another page.
    EXPECT_FALSE(IsEnabled(Command::Undo));
    const int systemRows = table.GetSize(ElemClass::SM);
    Edit(0, Name, "RUNNING");
    SaveScreenshot(*view, "global-variables-system");
    Run(Command::SelectAll);
    Run(Command::Clear);
    // Clearing system elements takes away the name that was given but keeps the rows and the text
    // in their last column.
    EXPECT_EQ(table.GetSize(ElemClass::SM), systemRows);
    EXPECT_EQ(AddressOf("RUNNING"), "");
    EXPECT_NE(Page().GetCellText(0, Comment + 1), "");
}

TEST_F(GlobalVariables, MarksReservedAndSharedNamesAcrossPages)
{
    table.Define("Y0", "PUMP");
    Open();
    for (int row = 0; const char* name : {"pump", "PUMP", "MOV", "D0", "Valve"})
        Edit(row++, Name, name);
    // Writing the same name in another case is no clash with itself, so row 4 stays unmarked.
    Edit(4, Name, "VALVE");
    // Rows 0 and 1 share their name with each other and with Y0, whatever the case; MOV is an
    // instruction and D0 an address.
    EXPECT_TRUE(IsMarked(0) && IsMarked(1) && IsMarked(2) && IsMarked(3) && !IsMarked(4));
    EXPECT_TRUE(ToolTipOf(1).startsWith("Another element has the name PUMP too.")) << ToolTipOf(1);
    EXPECT_EQ(ToolTipOf(3), "D0 is an address, an instruction or a data type, so it cannot be a name.");
    EXPECT_EQ(ToolTipOf(4), "");
    ClickCell(4, Name);
    ClickCell(6, Uses, Qt::ShiftModifier);
    SaveScreenshot(*view, "global-variables");

    Edit(0, Name, "");
    // Row 1 still shares PUMP with Y0 on another page, so only the emptied row loses its mark.
    EXPECT_TRUE(!IsMarked(0) && IsMarked(1));
    Edit(1, Name, "FAN");
    EXPECT_EQ(AddressOf("PUMP"), "Y0");
    Run(Command::Undo);
    // The undo gives PUMP to two elements again, and a shared name leads to no address.
    EXPECT_EQ(AddressOf("PUMP"), "");
}

TEST_F(GlobalVariables, CutsAndPastesTextAsOneStepEach)
{
    Open(ElemClass::D);
    // The fields follow the columns from the name on. D9 and 7 fall on address and uses, which a
    // paste does not change, and "beyond" lies past the last column.
    QApplication::clipboard()->setText("A\tD9\t7\tfirst\tbeyond\r\nB\n\t\t\tthird\r\n");
    Edit(3, Name, "KEPT");
    ClickCell(0, Name);
    Run(Command::Paste);
    // The third row brings an empty name, and row 3 lies below the pasted rows and keeps its own.
    EXPECT_THAT(Column(Name, 4), ElementsAre("A", "B", "", "KEPT"));
    EXPECT_THAT(Column(Comment, 3), ElementsAre("first", "", "third"));

    // Extends the selection from the pasted corner to the comment of row 1, so the cut takes two
    // whole rows.
    ClickCell(1, Comment, Qt::ShiftModifier);
    Run(Command::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), "A\tD0\t\tfirst\r\nB\tD1\t\t\r\n");
    // What remains is row 2 with its comment "third" and row 3 with KEPT.
    EXPECT_EQ(table.GetSize(ElemClass::D), 2);
    Run(Command::Undo);
    EXPECT_EQ(AddressOf("B"), "D1");
    Run(Command::Undo);
    EXPECT_EQ(table.GetSize(ElemClass::D), 1);

    const int last = Grid().GetRowCount() - 1;
    Page().GotoRow(last);
    ClickCell(last, Name);
    // The clipboard now holds the two rows that were cut. Only the first fits on the last row; the
    // second is dropped.
    Run(Command::Paste);
    EXPECT_EQ(Page().GetCellText(last, Name), "A");
    EXPECT_EQ(AddressOf("B"), "");

    // Text from a spreadsheet pasted into an open cell.
    Edit(5, Name, "Belt\tdrive\r\nnext");
    Edit(5, Comment, "two\r\n\tlines ");
    // A name ends at the first tab, while in a comment the line end and the tab become one blank.
    EXPECT_EQ(Page().GetCellText(5, Name), "Belt");
    EXPECT_EQ(Page().GetCellText(5, Comment), "two lines");
}

TEST_F(GlobalVariables, SortingKeepsEmptyTextsLastAndEndsUndo)
{
    table.Define("M5", "B", "same");
    table.Define("M7", "A", "same");
    Open(ElemClass::M);
    Edit(2, Name, "C");
    // A refresh without a change in the table must leave the history alone.
    view->Refresh();
    EXPECT_TRUE(IsEnabled(Command::Undo));

    Page().OnHeaderClick(Name);
    // Sorted by name, the order is A, B, C, then the rows without a name, which begin with M0.
    EXPECT_THAT(Column(Address, 4), ElementsAre("M7", "M5", "M2", "M0"));
    // The history ends with a sort, which gives the rows new places.
    EXPECT_FALSE(IsEnabled(Command::Undo));
    Page().OnHeaderClick(Name);
    // The second click turns the order of the names round, but the empty ones remain at the end.
    EXPECT_THAT(Column(Address, 4), ElementsAre("M2", "M5", "M7", "M0"));
    Page().OnHeaderClick(Comment);
    // Equal comments stay in the order of their addresses.
    EXPECT_THAT(Column(Address, 3), ElementsAre("M5", "M7", "M0"));

    Edit(2, Comment, "ahead");
    AnnounceChange();
    // The announced change sorts the page again by comment, so "ahead" moves from row 2 to the
    // top.
    EXPECT_THAT(Column(Address, 3), ElementsAre("M0", "M5", "M7"));
    EXPECT_FALSE(IsEnabled(Command::Undo));
}

TEST_F(GlobalVariables, ThePageOtherTakesCompositeAddressesAndRowsOfItsOwn)
{
    table.Define("X10", "START");
    Open();
    EXPECT_FALSE(IsEnabled(Command::AppendRow) || IsEnabled(Command::DeleteRows));
    Show(ElemClass::Other);
    EXPECT_EQ(Grid().GetRowCount(), 5);
    for (int row = 0; const char* address : {"X10", "d0100z1", "K4M0", "k4m0"})
        Edit(row++, Address, address);
    // X10 is marked because it has a page of its own, and K4M0 because it is there twice, whatever
    // the case. Only the composite D100Z1 is accepted.
    EXPECT_TRUE(IsMarked(0, Address) && !IsMarked(1, Address) && IsMarked(2, Address) && IsMarked(3, Address));
    // The refused X10 on this page does not take the address over from the real element.
    EXPECT_EQ(AddressOf("START"), "X10");
    Edit(1, Name, "RECIPE");
    Edit(1, OtherComment, "by product");
    SaveScreenshot(*view, "global-variables-other");

    Run(Command::DeleteRows);
    // Rows count in this list even when they are empty: of five, one is deleted and four remain.
    EXPECT_EQ(table.GetSize(ElemClass::Other), 4);
    Run(Command::Undo);
    EXPECT_EQ(AddressOf("RECIPE"), "D100Z1");
    EXPECT_EQ(Page().GetCellText(1, OtherComment), "by product");
    Run(Command::AppendRow);
    EXPECT_EQ(Grid().GetRowCount(), 6);
    Run(Command::Undo);
    Edit(3, Address, "");
    // With the second K4M0 gone, the first is no longer a duplicate and loses its mark too.
    EXPECT_FALSE(IsMarked(2, Address) || IsMarked(3, Address));

    Page().OnHeaderClick(Address);
    EXPECT_THAT(Column(Address, Grid().GetRowCount()), ElementsAre("K4M0", "D100Z1", "X10", "", ""));
}

TEST_F(GlobalVariables, SortsUWordsWithinTheirBlockAndFollowsARemovedModule)
{
    AddAnalogModule();
    AddAnalogModule();
    table.Define("U1.3", "A");
    table.Define("U0.2", "B");
    Open(ElemClass::U);
    // Both modules are of one kind, so each has half of the rows.
    const int rowsPerBlock = Grid().GetRowCount() / 2;
    Page().OnHeaderClick(Name);
    // By name alone A would come first, but sorting stays inside the block of a module: B leads
    // the first block and A the second.
    EXPECT_EQ(Page().GetCellText(0, Address), "U0.2");
    EXPECT_EQ(Page().GetCellText(rowsPerBlock, Address), "U1.3");

    // The module goes while another page is in front, so the page U has to catch up when it is
    // shown again.
    Show(ElemClass::X);
    std::vector<tagModule>& modules = *shell.hardware->GetHDsetProAddr();
    table.RemoveUElem(modules[1]);
    modules.pop_back();
    AnnounceChange();
    Show(ElemClass::U);
    EXPECT_EQ(Grid().GetRowCount(), rowsPerBlock);
    // B went with its module, and A has moved into the only block left, at the top because the
    // sort by name still holds.
    EXPECT_THAT(Column(Name, 2), ElementsAre("A", ""));
}

TEST_F(GlobalVariables, AChangeFromOutsideLosesNoTypingAndReachesAWindowInTheBackground)
{
    table.Define("X1", "M");
    Open();
    Page().OnHeaderClick(Name);
    Grid().BeginEdit(Comment, 0, true);
    TypeOver(*Grid().GetActiveEditor(), "typed");
    // The name A sorts before M, so after the change X2 takes row 0, where the open editor stands.
    // The typed text has to go to X1 by its address and not by its row.
    table.Define("X2", "A");
    ASSERT_TRUE(LoadBytes(table, StoredBytes(table)));
    AnnounceChange();
    EXPECT_EQ(table.FindGVTItemByAddress("X1")->GetComment(), "typed");

    // Taken before the next window opens, so the page can be watched while it is in the
    // background.
    CGVTViewXPageInfo& page = Page();
    shell.Open(shell.GetFileProp(UnitId::CrossReference).value());
    table.RemoveAll(ElemClass::X);
    AnnounceChange();
    page.Grid().viewport()->repaint();
    // Row 0 showed a named element before; X0 can stand there only once the page has seen that the
    // names are gone.
    EXPECT_TRUE(WaitUntil([&] { return page.GetCellText(0, Address) == "X0"; }));
}

TEST_F(GlobalVariables, FindsAnAddressOnItsPageAndShowsItsUsesAfterACompile)
{
    Open(ElemClass::D);
    // Blanks and case do not matter, and the search moves from the page D to the one that holds
    // the address.
    view->OnFindRequest({FindAction::FindNext, " x10 "});
    EXPECT_EQ(Tabs().CurrentClass(), ElemClass::X);
    EXPECT_EQ(Grid().GetCurrentCell().row, 8);
    dialogs.ExpectMessage("no element");
    // X addresses are octal, so there is no X8.
    view->OnFindRequest({FindAction::FindNext, "X8"});
    GotoLine(3);
    GotoLine(9999, "no line 9999");
    EXPECT_EQ(Grid().GetCurrentCell().row, 2);

    shell.crossReferences->AddPassiveElem("MAIN", "X", 8, 1);
    view->OnCompileFinished(CompileScope::Project, false);
    // Element number 8 is X10 in octal, so its use appears in row 8.
    EXPECT_EQ(Page().GetCellText(8, Uses), "0/1");
    view->OnFindRequest({FindAction::FindNext, "D1.2"});
    EXPECT_EQ(Tabs().CurrentClass(), ElemClass::Other);
}

TEST(TableTabs, EachTableHasItsOwnRuleForTheUTab)
{
    // The three flags stand for the global variables, the cross reference and the element use, in
    // the order in which they are collected below.
    const std::map<quint16, std::array<bool, 3>> tabsByModel = {
        {0x8C44, {true, true, true}},   {0xA004, {true, true, false}},   {0xE004, {false, false, true}},
        {0x90DB, {true, false, false}}, {0x9B33, {false, false, false}}, {0xB004, {false, true, true}},
    };
    for (const auto& [model, expected] : tabsByModel) {
        CFakeServices shell(model);
        RegisterTableEditors(shell.registry, shell.services);
        const auto hasUTab = [&](FileType type) {
            CEditorView& view = *shell.Open({nullptr, UnitId::None, type}).GetMainView();
            // Selecting a class fails when its tab is missing, which answers the question without
            // counting tabs.
            return Child<CElemClassTabs>(view.Widget(), "classTabs").SelectClass(ElemClass::U);
        };
        const std::array found = {hasUTab(FileType::GlobalVariables), hasUTab(FileType::CrossReference),
                                  hasUTab(FileType::ElementUse)};
        EXPECT_EQ(found, expected) << std::hex << model;
    }
}

/// Every list as address, name and comment, in address order.
QStringList Contents(const CGVTFileData& table)
{
    QStringList rows;
    for (int list = 0; list <= static_cast<int>(ElemClass::Other); ++list) {
        for (const auto& item : table.GetItems(static_cast<ElemClass>(list)))
            rows << QString("%1|%2|%3|%4").arg(list).arg(item->GetAddress(), item->GetName(), item->GetComment());
    }
    // Sorted as text, so two states compare equal when they hold the same elements, however the
    // pages have ordered them.
    rows.sort();
    return rows;
}

TEST_F(GlobalVariables, EveryStepOfARandomSessionUndoesExactlyAcrossPagesAndSorts)
{
    table.Define("X1", "START", "green");
    table.Define("M5", "B", "same");
    table.Define("D9", "SPEED");
    Open();
    // A fixed seed gives the same random numbers at each run, so a failing step can be met again.
    std::mt19937 random(14);
    const auto pick = [&random](int first, int last) { return std::uniform_int_distribution(first, last)(random); };
    // Chosen to collide: two cases of one letter, names already used on other pages, an
    // instruction, an address, a long text and an empty one.
    const QStringList texts = {"A", "a", "B", "MOV", "X10", "电机电机电机电机电", "", "M"};
    const ElemClass lists[] = {ElemClass::X, ElemClass::M, ElemClass::D, ElemClass::Other};
    for (int step = 0; step < 150; ++step) {
        // Twelve rows at most, so that the steps often meet the same cells.
        const int rows = std::min(Grid().GetRowCount(), 12);
        const int row = pick(0, rows - 1);
        const int column = pick(Name, Grid().GetColumnCount() - 1);
        const QStringList before = Contents(table);
        switch (pick(0, 7)) {
        case 0:
        case 1:
        case 2:
            Grid().BeginEdit(column, row, true);
            // Some cells cannot be edited, and Edit insists on an editor, so it is called only
            // once one has opened.
            if (Grid().GetActiveEditor())
                Edit(row, column, texts[pick(0, texts.size() - 1)]);
            break;
        case 3:
            // Brings the row into view first, because the click needs a visible cell.
            Page().GotoRow(row);
            ClickCell(row, column);
            QApplication::clipboard()->setText(
                QString("%1\t%2\r\n%3\r\n").arg(texts[pick(0, 7)], texts[pick(0, 7)], texts[pick(0, 7)]));
            if (IsEnabled(Command::Paste))
                Run(Command::Paste);
            break;
        case 4:
            Page().GotoRow(row);
            ClickCell(row, column);
            if (IsEnabled(Command::Clear))
                Run(Command::Clear);
            break;
        case 5:
            Page().OnHeaderClick(pick(Name, Grid().GetColumnCount() - 1));
            break;
        case 6:
            Show(lists[pick(0, 3)]);
            break;
        default:
            AnnounceChange();
            break;
        }
        const QStringList after = Contents(table);
        // Steps that left the contents alone, or after which nothing can be undone, have nothing
        // to compare.
        if (after == before || !IsEnabled(Command::Undo))
            continue;
        Run(Command::Undo);
        ASSERT_EQ(Contents(table), before) << "undo of step " << step;
        // The redo returns to the state after the step, so the session goes on from there and also
        // tests the redo.
        Run(Command::Redo);
        ASSERT_EQ(Contents(table), after) << "redo of step " << step;
    }
}

TEST_F(GlobalVariables, APageLeftWithItsHistoryUndoesItsOwnElementAfterOthersChanged)
{
    table.Define("M5", "B", "same");
    Open();
    const int row = 3;
    // Address and name are noted beforehand, so the check after the undo covers the place of the
    // row as well as its text.
    const QString address = Page().GetCellText(row, Address);
    const QString name = Page().GetCellText(row, Name);
    Edit(row, Name, "LEFT_HERE");
    Show(ElemClass::M);
    Edit(0, Name, "ELSEWHERE");
    Page().OnHeaderClick(Name);
    AnnounceChange();
    Show(ElemClass::X);
    // Edits, a sort and an announced change elsewhere must not end the history of the page that
    // was left.
    ASSERT_TRUE(IsEnabled(Command::Undo));
    Run(Command::Undo);
    EXPECT_EQ(AddressOf("LEFT_HERE"), "");
    EXPECT_EQ(Page().GetCellText(row, Address), address);
    EXPECT_EQ(Page().GetCellText(row, Name), name);
    EXPECT_NE(AddressOf("ELSEWHERE"), "");
}

} // namespace

TEST_F(GlobalVariables, StoredRowsWithExtremeAddressesOpenOnEveryPage)
{
    CGVTFileData stored;
    for (int list = 0; list < CGVTFileData::ListCount; ++list) {
        // Numbers at the ends of the int range and just outside usual addresses; each list gets
        // all nine, including those of other classes.
        for (const char* address : {"D2147483647", "D-2147483648", "D65535", "X-1", "U65535.2147483647",
                                    "K8M2147483640", "D2147483647Z2147483647", "M2147483647.15", "U0.65535"}) {
            // The name uses only the first letter of the address, so the four D rows of a list
            // share one name and the clash marks are needed too.
            auto item = std::make_unique<CGVTItem>(address, QString("V%1_%2").arg(list).arg(address[0]));
            item->SetCheckResult(list % 2 ? 0xFFFFFFFF : 0x7FFFFFFF);
            stored.Add(std::move(item), ElemClass(list));
        }
    }
    const QByteArray bytes = StoredBytes(stored);
    ASSERT_TRUE(LoadBytes(table, bytes));
    // Loading must neither drop nor tidy these rows: storing them again gives the same bytes.
    EXPECT_EQ(StoredBytes(table), bytes);
    Open();
    for (int list = 0; list < CGVTFileData::ListCount; ++list) {
        // Lists without a tab on this model cannot be shown and are passed over.
        if (!Tabs().SelectClass(ElemClass(list)))
            continue;
        view->grab();
        for (int row = 0; row < std::min(Grid().GetRowCount(), 20); ++row)
            ToolTipOf(row, Address);
        // Sorting compares the extreme addresses with each other, and the second grab paints the
        // new order.
        Page().OnHeaderClick(Address);
        view->grab();
    }
}
