/*
 * Drives the ladder view through keys, mouse, commands and find requests, then compares the cursor
 * and the ladder's text picture with what they should have become. Most tests open rows written as
 * text and carry state from one step to the next, so the order of their steps matters. Replies to
 * dialogs are queued before the action that raises them. The later tests cover locked units and
 * stored data of extreme size, which have to open, paint and survive storing.
 */
#include "app/framework/dialogs/DlgGotoLine.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "tests/app/editors/ladder/view/ViewFixture.h"

using testing::ElementsAre;
using LadderEditing = ViewFixture;

TEST_F(LadderEditing, KeysMoveTheCursorWithinTheGridAndKeepItInSightAndCtrlEndGoesToTheLastRung)
{
    Open({"LD X0, MOV D0 D1"});
    // Integer division drops a row that is only partly visible, so a page is the number of whole
    // rows in the viewport.
    const int page = view->viewport()->height() / CLDElement::m_nGridHeight;
    // Each step starts from the cell the one before it reached. The second Right goes from column
    // 1 to 4 because the MOV box fills columns 1 to 3. Backspace at column 0 wraps to column 31 of
    // the row above, but stays put at the first cell.
    const struct
    {
        Qt::Key key;
        std::pair<int, int> cell;
        Qt::KeyboardModifiers modifiers = {};
    } steps[] = {{Qt::Key_Left, {0, 0}},
                 {Qt::Key_Up, {0, 0}},
                 {Qt::Key_Right, {0, 1}},
                 {Qt::Key_Right, {0, 4}},
                 {Qt::Key_PageDown, {page, 4}},
                 {Qt::Key_End, {page, 31}},
                 {Qt::Key_Right, {page, 31}},
                 {Qt::Key_End, {0, 3}, Qt::ControlModifier},
                 {Qt::Key_PageDown, {page, 3}},
                 {Qt::Key_End, {page, 31}},
                 {Qt::Key_Home, {page, 0}},
                 {Qt::Key_Backspace, {page - 1, 31}},
                 {Qt::Key_Home, {0, 0}, Qt::ControlModifier},
                 {Qt::Key_Backspace, {0, 0}}};
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(Cursor(), step.cell) << step.key;
        const tagRect cell = view->GetCellRect(view->GetCursorPos());
        // The intersection equals the cell only if the whole cell is visible, so a cursor cut by
        // the window's edge fails too.
        EXPECT_EQ(cell.Intersected(view->GetClientDocRect()), cell) << step.key;
    }
    EXPECT_EQ(view->GetCellRect({0, 3}), view->GetSelectionRect({0, 0, 1, 3}));
    EXPECT_EQ(view->GetPositionText(), "Row 1, Column 1");
    EXPECT_THAT(Picture(), ElementsAre("LD X0, MOV D0 D1"));
}

TEST_F(LadderEditing, GoToLineCountsFromOneAndRefusesRowsBeyondTheEnd)
{
    Open();
    const int endRow = document->GetEndRow();
    const auto goTo = [this](int line) {
        // The line is captured by value because the reply runs after goTo has returned.
        dialogs.Expect<CDlgGotoLine>([line](CDlgGotoLine& dialog) {
            TypeOver(*dialog.findChild<QLineEdit*>(), QString::number(line));
            dialog.accept();
        });
    };
    // Rows count from zero and the dialog from one, so endRow + 1 names the last row and endRow +
    // 2 is the first to be refused. The cursor then stays where the first jump put it.
    goTo(endRow + 1);
    Run(Command::GotoLine);
    goTo(endRow + 2);
    dialogs.ExpectMessage("no row");
    Run(Command::GotoLine);
    EXPECT_EQ(Cursor(), std::pair(endRow, 0));
}

TEST_F(LadderEditing, SelectedRowsAreCopiedPastedAndDeleted)
{
    Open({"LD X0, OUT Y0", "LD X1, OUT Y1", "LD X2, OUT Y2"});
    // Column -1 lies left of the grid, and a drag there takes whole rows, here 1 and 2.
    Drag(PointOf({1, -1}), PointOf({2, -1}));
    Press(Qt::Key_Return);
    EXPECT_FALSE(InputLine().IsOpen());
    Press(Qt::Key_C, Qt::ControlModifier);

    MoveTo(0, 0);
    EXPECT_TRUE(Run(Command::PasteInsertingRows));
    EXPECT_TRUE(shell.overwrite);
    const QStringList pasted{"LD X1, OUT Y1", "LD X2, OUT Y2", "LD X0, OUT Y0", "LD X1, OUT Y1", "LD X2, OUT Y2"};
    EXPECT_EQ(Picture(), pasted);

    // Two Shift+Up from row 3 extend the selection to row 1. Rows 1 to 3 of the five go as a
    // whole, although only one column was selected, which leaves the first and the last.
    MoveTo(3, 1);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    Run(Command::DeleteRows);
    EXPECT_THAT(Picture(), ElementsAre("LD X1, OUT Y1", "LD X2, OUT Y2"));
    Run(Command::Undo);
    EXPECT_EQ(Picture(), pasted);

    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    EXPECT_TRUE(ladder->IsEmpty());
}

TEST_F(LadderEditing, TheMouseErasesTheLinesItCrossesAndStaysInTheGrid)
{
    Open({"LD X0, -, |-, -, OUT Y0"});
    Run(Command::LadderEraseLinesMode);
    // The drag passes over all five cells but takes only lines: the contact at column 0 and the
    // output at column 4 remain.
    Drag(PointOf({0, 0}), PointOf({0, 4}));
    EXPECT_EQ(ladder->GetElemMap().size(), 2);

    // The pointer ends far right of the grid and above it, so the cursor is held at row 0, column
    // 31.
    Drag(PointOf({1, 0}), {9000, -50});
    EXPECT_EQ(Cursor(), std::pair(0, 31));
    MoveTo(1, 0);
    Run(Command::LadderHorizontalLine);
    EXPECT_FALSE(shell.commands.Query(Command::LadderEraseLinesMode).checked);
}

TEST_F(LadderEditing, LineAndContactCommandsActAtTheCursor)
{
    Open({"LD X0, OUT Y0"});
    EXPECT_FALSE(Enabled(Command::LadderMakeOpenContact));
    // The expected picture depends on the cursor moving right after each of the first two
    // commands: the contact stays at column 0, the inserted line takes column 1 and pushes the
    // output to 2, and the vertical line lands there.
    Run(Command::LadderMakeFallingContact);
    Run(Command::LadderInsertHorizontalLine);
    Run(Command::LadderVerticalLine);
    EXPECT_THAT(Picture(), ElementsAre("LDF X0, -, |OUT Y0"));
    EXPECT_TRUE(shell.overwrite);

    Run(Command::LadderEraseLineAbove);
    Run(Command::LadderEraseLineLeft);
    EXPECT_EQ(Cursor(), std::pair(0, 1));
    EXPECT_FALSE(document->GetElemByCoor(0, 1));
    EXPECT_FALSE(document->RowHasVerticalLine(0));
}

TEST_F(LadderEditing, FindGoesRoundAndReplaceShowsItsHitFirst)
{
    Open({"LD X0, OUT Y0", "LD M0, OUT Y1", "LDI X0, OUT Y2"});
    tagFindRequest request{.findWhat = "x0", .replaceWith = "X7"};
    MoveTo(1, 0);
    view->OnFindRequest(request);
    EXPECT_EQ(Cursor(), std::pair(2, 0));
    request.newSearch = false;
    view->OnFindRequest(request);
    EXPECT_EQ(Cursor(), std::pair(0, 0));
    // The cursor already stands on a hit at row 0, so Replace changes that one and then goes up,
    // round the start, to row 2. That leaves a single hit for ReplaceAll, hence "changed: 1"
    // although two rows differ in the end.
    request.searchDown = false;
    request.action = FindAction::Replace;
    view->OnFindRequest(request);
    EXPECT_EQ(Cursor(), std::pair(2, 0));

    request.action = FindAction::ReplaceAll;
    dialogs.ExpectMessage("changed: 1");
    view->OnFindRequest(request);
    EXPECT_THAT(Picture(), ElementsAre("LD X7, OUT Y0", "LD M0, OUT Y1", "LDI X7, OUT Y2"));
    request.action = FindAction::FindNext;
    dialogs.ExpectMessage("not found");
    view->OnFindRequest(request);
}

TEST_F(LadderEditing, HelpAndTheMenuFollowTheElement)
{
    Open({"LD X0, -, ADD D0 D0 D1"});
    // The columns meet a contact, a line, an empty cell and the inside of the ADD box, which
    // starts at column 2. Column 3 comes last so that the menu opens on the box.
    for (const int column : {0, 1, 9, 3}) {
        MoveTo(0, column);
        Run(Command::ContextHelp);
    }
    QMenu* menu = OpenMenu();
    SaveScreenshot(*menu, "ladder-edit-menu");
    const QList<QAction*> words = Child<QMenu>(*menu, "operandMenu").actions();
    ASSERT_EQ(words.size(), 3);
    words.back()->trigger();
    EXPECT_THAT(shell.calls, ElementsAre("ShowInstructionHelp LD", "WinHelp 119", "WinHelp 121",
                                         "ShowInstructionHelp ADD", "FindInProject D1"));
}

TEST_F(LadderEditing, OutputsAreAlignedToTheWindowAsItIsFirstShown)
{
    CConfigPersist::WriteValue(Setting::LDAutoFormat, true);
    // With 0 the outputs go to the last column that fits the window. A fixed column is limited to
    // the grid's width, so 40 becomes 32.
    CConfigPersist::WriteValue(Setting::LDAlignColumn, 0);
    shell.globals->Define("X0", "START", "Start button on the main panel");
    ladder->SetNetworks({0, 2});
    Open({"LD X0, |LDI X1, OUT Y0", "LD Y0", "LD>= D0 100, MOV D0 D1"});
    const int columns = (view->viewport()->width() - document->GetLeftMargin()) / CLDElement::m_nGridWidth;
    ASSERT_GT(columns, 8);
    EXPECT_EQ(document->GetElemByCoor(0, columns - 1)->GetWholeInstruction(), "OUT Y0");
    Drag(PointOf({0, 1}), PointOf({1, 3}));
    SaveScreenshot(*view, "ladder-view");

    CConfigPersist::WriteValue(Setting::LDAlignColumn, 40);
    EXPECT_EQ(view->GetAlignColumns(), 32);
}

TEST_F(LadderEditing, ALockedUnitIsNeitherChangedNorRevealed)
{
    ladder->SetDataCrypted(true);
    Open({"LD X0, -, OUT Y0"});
    SaveScreenshot(*view, "ladder-locked");
    Type("LD X1\n/");
    Press(Qt::Key_Delete);
    EXPECT_FALSE(OpenMenu());
    for (const Command command :
         {Command::Copy, Command::SelectAll, Command::Print, Command::LadderMakeClosedContact,
          Command::LadderEraseLineLeft, Command::LadderShowComment, Command::DeleteRows, Command::LadderElementComment})
        EXPECT_FALSE(Enabled(command)) << static_cast<int>(command);
    // This call and the find request below go straight to the document and the view, so disabled
    // commands alone would not stop them.
    document->InsertTreeInstruction("UNKNOWN");
    dialogs.ExpectMessage("protected");
    view->OnFindRequest({.action = FindAction::ReplaceAll, .findWhat = "X0", .replaceWith = "X1"});
    Run(Command::ContextHelp);

    // An empty cell gives the same help call, so the contact under the cursor is not revealed.
    EXPECT_THAT(shell.calls, ElementsAre("WinHelp 121"));
    EXPECT_TRUE(shell.watched.empty());
    EXPECT_THAT(Picture(), ElementsAre("LD X0, -, OUT Y0"));
}

TEST_F(LadderEditing, StoredNetworksBeyondTheRowsOpenAsOnePerRow)
{
    FillLadder(*ladder, {"LD X0, OUT Y0", "LD X1, OUT Y1"});
    std::vector<quint16> networks{0xFFFF, 1};
    // The resize keeps the first two entries and fills the rest with zeros. Loading sorts the list
    // and drops repeats, which leaves 0, 1 and 0xFFFF.
    networks.resize(1'000'000, 0);
    ladder->SetNetworks(networks);
    ASSERT_TRUE(LoadBytes(*ladder, StoredBytes(*ladder)));
    EXPECT_THAT(ladder->GetNetworks(), ElementsAre(0, 1, 0xFFFF));
    Open();
    view->grab();

    ladder->SetNetworks({0, 1});
    const QByteArray valid = StoredBytes(*ladder);
    ASSERT_TRUE(LoadBytes(*ladder, valid));
    EXPECT_EQ(StoredBytes(*ladder), valid);
}

TEST_F(LadderEditing, AVeryLongStoredTextOpensAndPaintsAndIsKeptWhole)
{
    // Longer than any operand or comment an editor makes; a conversion from a list may still store it.
    const QString text(4'000'000, 'D');
    FillLadder(*ladder, {"LD " + text + ", OUT Y0", "//" + text, "LD X0, MOV " + text + " D1"});
    const QByteArray stored = StoredBytes(*ladder);
    ASSERT_TRUE(LoadBytes(*ladder, stored));
    Open();
    view->grab();
    // The grab renders into an image; the update and the event loop add an ordinary paint of the
    // window.
    view->update();
    QCoreApplication::processEvents();

    EXPECT_EQ(StoredBytes(*ladder), stored);
    EXPECT_THAT(Picture(), ElementsAre("LD " + text + ", OUT Y0", "//" + text, "LD X0, MOV " + text + " D1"));
}
