/*
 * Drives the local variable table through its editor view and compares the model, the grid and the
 * undo history. The fixture holds the program's own table by reference, so a test can seed rows
 * before Open() and compare whole copies afterwards. Commands go through the shell and typed text
 * through the grid's cell editor. Grid rows count from 1 below the captions while table.GetAt()
 * counts from 0, so grid row 5 is item 4. A message box has to be announced to the dialog script
 * before the step that raises it.
 */
#include "app/editors/text/tables/locals/LVTView.h"
#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/variables/LVTData.h"
#include "tests/app/editors/text/tables/TableTest.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>

#include <random>

namespace {

using enum CLVTView::Column;
using testing::ElementsAre;

class LocalVariables : public CTableTest
{
protected:
    void Open(ProgType type = ProgType::Subroutine)
    {
        shell.registry.editors[FileType::IL] = [this] {
            return tagEditor{std::make_unique<CMDIDocument>(shell.services), nullptr};
        };
        table.ReAssignAddress(0, shell.GetHDSetQueryer());
        document = &shell.Open(shell.AddProgram(unit, FileType::IL, "SBR_0", type));
        view = dynamic_cast<CLVTView*>(document->GetLVTView());
        view->setFocus();
    }

    // Seeds the model directly, which leaves no undo step. Names continue from the current size:
    // after the usual four rows, two more become VAR_5 and VAR_6, numbered like their grid rows.
    void AddRows(int count, DataType type, ParamType paramType = ParamType::Temp)
    {
        while (count-- > 0)
            table.Add(CLVTItem(paramType, QString("VAR_%1").arg(table.GetSize() + 1), type, "note"));
    }

    CVSFlexGrid& Grid() { return view->Grid(); }

    // The cell's editor may be a list or a line edit, and each is filled in its own way. Without
    // the commit the text would stay in the editor and not reach the table.
    void Edit(int row, int column, const QString& text)
    {
        Grid().Select(row, column);
        Grid().EditCell();
        ASSERT_TRUE(Grid().GetEditor());
        if (auto* list = qobject_cast<QComboBox*>(Grid().GetEditor()))
            list->setCurrentText(text);
        else
            TypeOver(*Grid().GetEditor(), text);
        view->CommitCellEdit();
    }

    QStringList Column(int column)
    {
        QStringList texts;
        for (int row = 1; row < Grid().GetRows(); ++row)
            texts << Grid().GetText(row, column);
        return texts;
    }

    bool IsMarked(int row) { return Grid().item(row - 1, 0)->foreground().color() == QColor(125, 0, 0); }

    /// The command is one step, which undo and redo take back and repeat exactly.
    void ExpectOneStep(Command command)
    {
        const CLVTData before = table;
        // Undo may already be on from earlier steps. On an empty history, a command that pushed
        // two steps would leave it on after one undo, which the later comparison catches. The
        // closing redo leaves the command's result for the caller.
        const bool couldUndo = IsEnabled(Command::Undo);
        Run(command);
        const CLVTData after = table;
        EXPECT_FALSE(after == before);
        Run(Command::Undo);
        EXPECT_TRUE(table == before);
        EXPECT_EQ(IsEnabled(Command::Undo), couldUndo);
        Run(Command::Redo);
        EXPECT_TRUE(table == after);
    }

    std::shared_ptr<CILFileData> unit = std::make_shared<CILFileData>();
    // Bound to the table inside unit, so unit must stay declared above it.
    CLVTData& table = *unit->GetLVTData();
    CMDIDocument* document = nullptr;
    CLVTView* view = nullptr;
};

TEST_F(LocalVariables, MarksNamesThatCannotBeUsedAndGivesTheOthersAddresses)
{
    Open();
    // "A" and "a" clash because outer blanks and case do not count, and both rows are marked, not
    // just the later one.
    Edit(1, NameColumn, " A ");
    Edit(2, NameColumn, "a");
    Edit(3, NameColumn, "MOV");
    Edit(4, NameColumn, "SPEED");
    EXPECT_TRUE(IsMarked(1) && IsMarked(2) && IsMarked(3) && !IsMarked(4));
    EXPECT_TRUE(document->IsModified());
    SaveScreenshot(*view, "local-variables");

    Edit(2, NameColumn, "B");
    EXPECT_FALSE(IsMarked(1) || IsMarked(2));
    Edit(1, TypeColumn, "DINT");
    Edit(4, TypeColumn, "INT");
    // A DINT takes two words, so row 1 holds V0 and V1 and the INT in row 4 starts at V2. The BOOL
    // is numbered apart, among the LM bits, and the marked name MOV gets no address.
    EXPECT_THAT(Column(AddressColumn), ElementsAre("V0", "LM0", "", "V2"));

    // One undo reaches the renaming of row 2 although two types were set after it: a change of
    // type is no undo step, so DINT and INT stay.
    Run(Command::Undo);
    EXPECT_TRUE(IsMarked(1) && IsMarked(2));
    EXPECT_THAT(Column(TypeColumn), ElementsAre("DINT", "BOOL", "BOOL", "INT"));
}

TEST_F(LocalVariables, CutsTypingAtTheByteLimitsAndSendsEditCommandsToTheOpenCell)
{
    Open(ProgType::Main);
    EXPECT_THAT(Column(ClassColumn), testing::Each("TEMP"));
    // One letter and eight Chinese characters take 17 bytes in code page 936. What is kept takes
    // 15, and the last character goes as a whole.
    Edit(1, NameColumn, "A电机电机电机电机");
    Edit(1, CommentColumn, QString(41, 'c'));
    EXPECT_EQ(table.GetAt(0).GetValueName(), "A电机电机电机电");
    EXPECT_EQ(table.GetAt(0).GetComment().size(), 40);

    Grid().EditCell();
    // Renaming the row has left an undo step, but the open cell now takes the edit commands and
    // has nothing of its own to undo.
    EXPECT_FALSE(IsEnabled(Command::Undo));
    qobject_cast<QLineEdit*>(Grid().GetEditor())->setSelection(0, 37);
    Run(Command::Cut);
    view->CommitCellEdit();
    EXPECT_EQ(table.GetAt(0).GetComment(), "ccc");
}

TEST_F(LocalVariables, EnterAndDownWalkTheCellsAndAddRowsWithoutUndo)
{
    Open();
    Grid().Select(4, NameColumn);
    for (const auto& place : {std::pair(4, TypeColumn), {4, CommentColumn}, {5, NameColumn}}) {
        QTest::keyClick(&Grid(), Qt::Key_Return);
        EXPECT_EQ(Grid().GetRow(), place.first);
        EXPECT_EQ(Grid().GetCol(), place.second);
    }
    QTest::keyClick(&Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid().GetRow(), 6);
    EXPECT_EQ(table.GetSize(), 6);
    EXPECT_FALSE(IsEnabled(Command::Undo));
}

TEST_F(LocalVariables, EachRowCommandIsOneUndoStep)
{
    table.GetAt(0) = CLVTItem(ParamType::In, "START", DataType::Int, "go");
    table.GetAt(1) = CLVTItem(ParamType::Out, "DONE", DataType::Real, "ready");
    AddRows(2, DataType::Word);
    Open();
    Grid().Select(1, NameColumn);
    for (const Command command : {Command::InsertRowAfter, Command::InsertRow, Command::AppendRow})
        ExpectOneStep(command);
    // One blank row went below START, one above it and one to the end. The two inserted rows took
    // the class of START, hence three IN rows.
    EXPECT_THAT(Column(NameColumn), ElementsAre("", "START", "", "DONE", "", "", "VAR_5", "VAR_6", ""));
    EXPECT_EQ(Column(ClassColumn).count("IN"), 3);

    Grid().Select(7, NameColumn, 7, CommentColumn);
    ExpectOneStep(Command::Clear);
    Run(Command::SelectAll);
    ExpectOneStep(Command::DeleteRows);
    // Deleting everything does not empty the table: four blank rows stay, one for each class, and
    // then there is nothing left to delete.
    EXPECT_THAT(Column(ClassColumn), ElementsAre("IN", "OUT", "IN_OUT", "TEMP"));
    EXPECT_THAT(Column(NameColumn), testing::Each(""));
    EXPECT_FALSE(IsEnabled(Command::DeleteRows));
}

TEST_F(LocalVariables, RefusesThe65thBitButUndoesADeletionAtTheLimit)
{
    // The four starting rows are BOOL too, so 4 + 60 makes the full 64 bits, and row 5 is the
    // WORD. One more row, or turning row 5 into a BOOL, would be the 65th.
    AddRows(1, DataType::Word);
    AddRows(60, DataType::Bool);
    Open();
    const CLVTData full = table;
    dialogs.ExpectMessage("64 local BOOL");
    Run(Command::AppendRow);
    dialogs.ExpectMessage("64 local BOOL");
    Edit(5, TypeColumn, "BOOL");
    EXPECT_EQ(Grid().GetText(5, TypeColumn), "WORD");
    EXPECT_TRUE(table == full);
    EXPECT_FALSE(IsEnabled(Command::Undo) || document->IsModified());
    ExpectOneStep(Command::DeleteRows);
}

TEST_F(LocalVariables, RefusesThe17thParameterAndThe65thWord)
{
    // Three of the starting rows are parameters, so 13 more make 16, and a row inserted after an
    // IN row would be the 17th. The words come to 13 * 2 + 18 * 2 = 62; the DWORD below fills the
    // last two, and a single INT is then too much.
    AddRows(13, DataType::Real, ParamType::In);
    AddRows(18, DataType::DInt);
    Open();
    Grid().Select(1, NameColumn);
    dialogs.ExpectMessage("16 parameters");
    Run(Command::InsertRowAfter);
    Grid().Select(4, NameColumn);
    ExpectOneStep(Command::InsertRow);

    Edit(1, TypeColumn, "DWORD");
    dialogs.ExpectMessage("64 words");
    Edit(2, TypeColumn, "INT");
    dialogs.ExpectMessage("64 words");
    // The current row is still a BOOL, yet the message is about words: the appended row goes by
    // the last row, a DINT.
    Run(Command::AppendRow);
    EXPECT_EQ(table.GetSize(), 36);
}

TEST_F(LocalVariables, CopiesCellsAndPastesThemPastTheEnd)
{
    table.GetAt(0) = CLVTItem(ParamType::In, "AB", DataType::Int, "first");
    table.GetAt(1) = CLVTItem(ParamType::Out, "CD", DataType::Real, "second");
    Open();
    Grid().Select(1, NameColumn);
    Run(Command::Copy);
    EXPECT_EQ(CClipboard::GetData(ClipboardFormat::LocalVariables), Hex("01 00 01 00 00 00 01 00 00 00 00 02 41 42"));

    Grid().Select(1, NameColumn, 2, CommentColumn);
    Run(Command::Cut);
    Grid().Select(4, CommentColumn);
    dialogs.ExpectMessage("column");
    Run(Command::Paste);
    // Two rows pasted at row 4 of four need a fifth, which is created as TEMP within the same undo
    // step. The types come along: the INT takes V0 and the REAL starts at V1.
    Grid().Select(4, NameColumn);
    ExpectOneStep(Command::Paste);
    EXPECT_THAT(Column(NameColumn), ElementsAre("", "", "", "AB", "CD"));
    EXPECT_THAT(Column(AddressColumn), ElementsAre("", "", "", "V0", "V1"));
    EXPECT_EQ(table.GetAt(4).GetParamType(), ParamType::Temp);
}

TEST_F(LocalVariables, PastesOnlyWhatHasRoomAndTrustsNoPosition)
{
    AddRows(59, DataType::Bool);
    Open();
    // Each cell is a column, a row and a text, counted from 1 at the selected cell. A lands in row
    // 63 and B in a new row 64; E would need row 65, so pasting stops there. The X cells lie
    // outside the columns or rows and are dropped.
    const GridCells cells = {{1, 1, "A"},       {9, 1, "X"}, {-1, 1, "X"}, {0, 1, "X"}, {1, INT_MAX, "X"},
                             {1, INT_MIN, "X"}, {1, 2, "B"}, {1, 3, "E"},  {1, 4, "F"}};
    CClipboard().SetData(ClipboardFormat::LocalVariables, StoreGridCells(cells));
    Grid().Select(63, NameColumn);
    dialogs.ExpectMessage("64 local BOOL");
    ExpectOneStep(Command::Paste);
    EXPECT_THAT(Column(NameColumn).mid(61), ElementsAre("VAR_62", "A", "B"));

    CClipboard().SetData(ClipboardFormat::LocalVariables, StoreGridCells(cells).chopped(1));
    dialogs.ExpectMessage("cannot be read");
    Run(Command::Paste);
}

TEST_F(LocalVariables, ALockedOrMonitoredTableTakesNoChange)
{
    Open();
    // Leaves an undo step, a redo step, a row to delete and a copied cell, so that the commands
    // below are off because of the lock and not for want of something to do.
    Run(Command::AppendRow);
    Edit(5, NameColumn, "A");
    Run(Command::Copy);
    Run(Command::Undo);
    const CLVTData before = table;
    for (const QString lock : {"monitoring", "online edit", "document"}) {
        SCOPED_TRACE(lock);
        shell.monitoring = lock != "document";
        shell.onlineEdit = lock == "online edit";
        if (lock == "document")
            document->SetLVTMonitorState(true);
        for (const Command command : {Command::AppendRow, Command::InsertRow, Command::InsertRowAfter, Command::Undo,
                                      Command::DeleteRows, Command::Redo, Command::Paste, Command::Cut, Command::Clear})
            EXPECT_FALSE(IsEnabled(command)) << static_cast<int>(command);
        QTest::keyClick(&Grid(), Qt::Key_Down);
        QTest::keyClick(&Grid(), Qt::Key_B);
        EXPECT_FALSE(Grid().GetEditor());
    }
    EXPECT_TRUE(table == before);
}

TEST_F(LocalVariables, FindsInBothDirectionsAndGoesToALine)
{
    AddRows(3, DataType::Bool);
    Open();
    const auto find = [this](const char* text, bool down, bool exactly = false) {
        view->OnFindRequest({FindAction::FindNext, text, {}, exactly, exactly, down});
        return Grid().GetRow();
    };
    Grid().Select(1, NameColumn);
    EXPECT_EQ(find("var", true), 5);
    EXPECT_EQ(find("var", true), 6);
    EXPECT_EQ(find("var", false), 5);
    dialogs.ExpectMessage("No further");
    EXPECT_EQ(find("var", false), 5);
    // Searching upwards from row 5 meets IN_OUT in row 3 first, so an exact search has to pass
    // over it to reach OUT.
    EXPECT_EQ(find("OUT", false, true), 2);

    GotoLine(7);
    GotoLine(8, "no line 8");
    GotoLine(0, "no line 0");
    EXPECT_EQ(Grid().GetRow(), 7);
}

TEST_F(LocalVariables, ARightClickOnARowHeaderOpensTheMenuForThatRow)
{
    AddRows(3, DataType::Bool);
    Open();
    QWidget* header = Grid().verticalHeader()->viewport();
    const QPoint point(5, Grid().rowViewportPosition(5) + 5);
    QTest::mouseClick(header, Qt::RightButton, {}, point);
    // QTest sends just the mouse press and release, so the menu's event is sent by hand. The click
    // before it must already have moved the selection to row 6.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, header->mapToGlobal(point));
    QApplication::sendEvent(header, &event);
    auto* menu = view->findChild<QMenu*>();
    ASSERT_TRUE(menu);
    Run(Command::DeleteRows);
    menu->close();
    EXPECT_THAT(Column(NameColumn).mid(4), ElementsAre("VAR_5", "VAR_7"));
}

TEST(LocalVariableTypes, ATypeNameGivesItsCodeAndAnyOtherTextCountsAsABit)
{
    const std::pair<const char*, int> cases[] = {{"BOOL", 1},  {"WORD", 2}, {"INT", 4},  {"DWORD", 8}, {"DINT", 16},
                                                 {"REAL", 32}, {"", 1},     {"BYTE", 1}, {"real", 1},  {" INT", 1}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(static_cast<int>(CGridFormView::GetDataTypeFromName(name)), code) << name;
}

} // namespace

namespace {

TEST_F(LocalVariables, MarksNamesThatAreAddressesAndKeepsOneLineOfSpreadsheetText)
{
    AddRows(2, DataType::Bool);
    Open();
    const std::pair<const char*, bool> names[] = {{"x10", true}, {"D100Z1", true}, {"LM3", true},
                                                  {"V10", true}, {"XA", false},    {"MOTOR", false}};
    for (int row = 1; const auto& [name, reserved] : names) {
        Edit(row, NameColumn, name);
        EXPECT_EQ(IsMarked(row++), reserved) << name;
    }

    QApplication::clipboard()->setText("Motor 1\tstarts the belt\r\nMotor 2\tstops it\r\n");
    for (const int column : {NameColumn, CommentColumn}) {
        Grid().Select(1, column);
        Grid().EditCell();
        Run(Command::Paste);
        view->CommitCellEdit();
    }
    EXPECT_EQ(table.GetAt(0).GetValueName(), "Motor 1");
    // A name takes the text up to the first tab, while a comment joins everything with blanks. The
    // first 40 clipboard characters end at the "i" of "it"; CR and LF count as two there but
    // become one blank, which leaves 39.
    EXPECT_EQ(table.GetAt(0).GetComment(), "Motor 1 starts the belt Motor 2 stops i");
    // The old name comes back at the first undo, so the comment edited after it left no step.
    Run(Command::Undo);
    EXPECT_EQ(table.GetAt(0).GetValueName(), "x10");
}

TEST_F(LocalVariables, UndoAndRedoWalkARandomSessionBackAndForthExactly)
{
    table.GetAt(0) = CLVTItem(ParamType::In, "START", DataType::Int, "go");
    table.GetAt(1) = CLVTItem(ParamType::Out, "DONE", DataType::DInt, "ready");
    AddRows(3, DataType::Real);
    Open();
    std::mt19937 random(14);
    const auto pick = [&random](int first, int last) { return std::uniform_int_distribution(first, last)(random); };
    const QStringList names = {"A", "a", "B", "MOV", "X10", "SPEED", "", "电机"};
    // Holds the table after each step that changed it. Walking back one undo per entry also proves
    // that a step which changed nothing left nothing in the history.
    std::vector<CLVTData> states = {table};
    for (int step = 0; step < 90; ++step) {
        const int last = Grid().GetRows() - 1;
        const int row = pick(1, last);
        const int other = pick(row, last);
        switch (pick(0, 6)) {
        case 0:
        case 1:
            Edit(row, NameColumn, names[pick(0, names.size() - 1)]);
            break;
        case 2:
            Grid().Select(row, NameColumn);
            if (table.GetSize() < 14)
                Run(std::array{Command::InsertRow, Command::InsertRowAfter, Command::AppendRow}[pick(0, 2)]);
            break;
        case 3:
            Grid().Select(row, NameColumn, other, CommentColumn);
            if (IsEnabled(Command::DeleteRows))
                Run(Command::DeleteRows);
            break;
        case 4:
            Grid().Select(row, pick(NameColumn, CommentColumn), other, CommentColumn);
            if (IsEnabled(Command::Clear))
                Run(Command::Clear);
            break;
        default:
            Grid().Select(row, NameColumn, other, CommentColumn);
            Run(Command::Copy);
            Grid().Select(pick(1, last), NameColumn);
            // Pasting at the last row adds at most other - row rows, so the table stays below 12
            // rows and no limit message, which nobody has announced, can appear.
            if (table.GetSize() + other - row < 12)
                Run(Command::Paste);
            break;
        }
        if (!(table == states.back())) {
            states.push_back(table);
        }
    }
    ASSERT_GT(states.size(), 30u);
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        ASSERT_TRUE(IsEnabled(Command::Undo));
        Run(Command::Undo);
        ASSERT_TRUE(table == *state) << "undo back to state " << states.rend() - state - 1;
    }
    EXPECT_FALSE(IsEnabled(Command::Undo));
    for (auto state = states.begin() + 1; state != states.end(); ++state) {
        Run(Command::Redo);
        ASSERT_TRUE(table == *state) << "redo to state " << state - states.begin();
    }
}

} // namespace
