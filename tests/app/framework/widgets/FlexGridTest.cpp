/*
 * Drives a real grid widget with synthetic mouse, key, wheel and clipboard events and checks its
 * selection, scrolling, editors and stored text. The fixture is the grid's own listener: it
 * supplies cell text, editor kinds and drop-down items, and logs stores, header clicks and
 * appended rows as lines in one list. Tests compare that list with an exact sequence, so a store
 * that comes twice or lands in the wrong cell fails. Keys go to whichever widget has the focus at
 * that moment, so the window must be active and the order of steps decides whether the grid or an
 * open editor receives them.
 */
#include "app/framework/grid/FlexGrid.h"

#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

using namespace ns_flexgrid;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int NameColumn = 1;
constexpr int ClassColumn = 2;

class FlexGrid : public testing::Test, public CEventListener
{
protected:
    // The columns take 55 + 95 + 95 + 100 = 345 pixels of a grid 500 wide, which leaves the last
    // one room to stretch.
    FlexGrid()
    {
        grid.SetEventListener(this);
        grid.AddColumn("", 55);
        grid.AddColumn("Name", 95, TextFlag::VCenter);
        grid.AddColumn("Class", 95);
        grid.AddColumn("Comment", 100, TextFlag::VCenter);
        grid.SetRowCount(5);
        grid.resize(500, 300);
        ShowAndActivate(grid);
    }
    // The grid is a member and is destroyed after this body, when calls and askedRows are already
    // gone. Detaching the listener keeps it from calling back into them.
    ~FlexGrid() override { grid.SetEventListener(nullptr); }

    // Listener calls pass the row first, while tagCell and tagCellRange put the column first.
    bool GetCellInfo(int row, int column, tagCellInfo& info) override
    {
        askedRows.insert(row);
        info.text =
            QStringList{QString::number(row + 1), "Valve", "IN", "Opens the inlet of the second mixing tank"}[column];
        // In Cell mode nothing is shaded; range and row selections get a background for the
        // screenshots.
        if (grid.GetSelectionMode() != SelectionMode::Cell && grid.GetSelection().Contains({column, row}))
            info.backColor = {0xFFD8B0};
        if (row == 1 && column == NameColumn)
            info.images[0] = warning;
        return true;
    }
    void SetCellText(int row, int column, const QString& text) override
    {
        // The log line has the row before the column: "set 4,1 a" is row 4, column 1.
        calls << QString("set %1,%2 %3").arg(row).arg(column).arg(text);
        // The box is modal, so it runs an event loop while the grid is still inside its store.
        if (text == "bad")
            QMessageBox::warning(&grid, {}, "Refused");
    }
    bool GetDropDownItems(int, int, QStringList& items) override
    {
        // IN is also the start of IN_OUT, which the typing test needs to tell a whole name from a
        // beginning.
        items = {"IN", "OUT", "IN_OUT"};
        return true;
    }
    bool CanEditCell(int, int column, EditorKind& kind) override
    {
        kind = column == ClassColumn ? EditorKind::DropDownList : EditorKind::Text;
        return true;
    }
    void OnHeaderClick(int column) override { calls << QString("header %1").arg(column); }
    void OnVisibleRangeChanged() override { reportedTopRow = grid.GetTopRow(); }
    void OnAppendRow() override
    {
        // The grid merely asks for a row; the listener has to add it, or there is nothing to move
        // into.
        calls << "append";
        grid.SetRowCount(grid.GetRowCount() + 1);
    }

    // The cell must be scrolled into view for the point to be one that a click can hit.
    QPoint Middle(int column, int row) const { return grid.GetCellRect({column, row}).Center(); }
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(grid.viewport(), button, keys, Middle(column, row));
    }
    // The focus is looked up anew at each press, so a key after the one that opened an editor goes
    // to that editor.
    static void Press(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(qApp->focusWidget(), key, keys); }

    CFlexGrid grid;
    // Initialised through the grid, so it must stay declared after it.
    int warning = grid.LoadImage(qApp->style()->standardIcon(QStyle::SP_MessageBoxWarning));
    QStringList calls;
    // Being ordered, its first and last elements are the top and bottom rows asked for.
    std::set<int> askedRows;
    int reportedTopRow = -1;
};

TEST_F(FlexGrid, AsksOnlyForTheRowsInSight)
{
    grid.SetRowCount(100'000);
    Press(Qt::Key_End, Qt::ControlModifier);
    // Forgets what earlier paints asked for; grab() then paints at once, so the set holds the rows
    // of this one view.
    askedRows.clear();
    grid.grab();
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{3, 99'999}));
    EXPECT_EQ(*askedRows.rbegin(), 99'999);
    // One more than the visible count allows for a row that shows in part.
    EXPECT_LE(std::ssize(askedRows), grid.GetVisibleRowCount() + 1);
    EXPECT_EQ(reportedTopRow, *askedRows.begin());
    EXPECT_EQ(grid.GetCellRect({3, 99'999}).bottom, grid.viewport()->height());

    // The current row 99,999 no longer exists, so the selection falls back to the last row, 2, in
    // the same column.
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetSelection(), (tagCellRange{3, 2, 3, 2}));
    // With no rows there is no current cell, and Down must not ask for a new row either.
    grid.SetRowCount(0);
    Press(Qt::Key_Down);
    EXPECT_EQ(grid.GetCurrentCell(), tagCell{});
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(FlexGrid, SelectsWithMouseAndKeys)
{
    ClickCell(3, 3);
    ClickCell(1, 1, Qt::LeftButton, Qt::ShiftModifier);
    // A right click inside the selection leaves it alone, so a context menu can act on the whole
    // range. The range keeps the starting cell first: {3, 3} to {1, 1}, not sorted.
    ClickCell(2, 2, Qt::RightButton);
    EXPECT_EQ(grid.GetSelection(), (tagCellRange{3, 3, 1, 1}));
    EXPECT_EQ(grid.GetSelectionMode(), SelectionMode::Range);
    grid.SetSortMark(NameColumn, SortMark::Up);
    SaveScreenshot(grid, "flex-grid");

    // This right click is outside the old range and on the row-number column, so it selects row 0
    // whole. Shift+Down adds row 1; Right and a letter change nothing and open no editor.
    ClickCell(0, 0, Qt::RightButton);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Right);
    Press(Qt::Key_A);
    EXPECT_EQ(grid.GetSelection(), (tagCellRange{0, 0, 3, 1}));
    EXPECT_EQ(grid.GetSelectionMode(), SelectionMode::Rows);
    EXPECT_EQ(grid.GetActiveEditor(), nullptr);

    QWidget* header = Child<QHeaderView>(grid, "gridHeader").viewport();
    // x = 20 falls in the 55 pixel number column and selects all five rows without a report. x =
    // 200 falls in column 2, which spans 150 to 245, and is reported.
    QTest::mouseClick(header, Qt::LeftButton, {}, {20, 8});
    QTest::mouseClick(header, Qt::LeftButton, {}, {200, 8});
    EXPECT_EQ(grid.GetSelection(), (tagCellRange{0, 0, 3, 4}));
    EXPECT_THAT(calls, ElementsAre("header 2"));
}

TEST_F(FlexGrid, DraggingPastTheEdgeScrolls)
{
    grid.SetRowCount(100);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, Middle(1, 1));
    // The move is repeated while waiting, with y = 400 below the grid's 300 pixels, until the view
    // has scrolled.
    EXPECT_TRUE(WaitUntil([&] {
        QTest::mouseMove(grid.viewport(), {100, 400});
        return grid.GetTopRow() > 0;
    }));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton);
    EXPECT_EQ(grid.GetSelection().top, 1);
}

TEST_F(FlexGrid, StretchesTheLastColumnAndPagesByWheelLines)
{
    EXPECT_EQ(grid.GetColumn(3).Right(), grid.viewport()->width());
    // A hundred rows need a vertical scroll bar, which narrows the viewport; the last column has
    // to follow.
    grid.SetRowCount(100);
    EXPECT_EQ(grid.GetColumn(3).Right(), grid.viewport()->width());
    const auto turnWheel = [&](int delta) {
        QWheelEvent wheel({50, 50}, grid.viewport()->mapToGlobal(QPoint(50, 50)), {}, {0, delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
    };
    turnWheel(-120);
    EXPECT_EQ(grid.GetTopRow(), QApplication::wheelScrollLines());
    // The parts sum to -170, enough for one notch of 120 but not two. The +30 in the middle must
    // not turn a page by itself.
    for (const int part : {-40, -40, 30, -40, -40, -40})
        turnWheel(part);
    EXPECT_EQ(grid.GetTopRow(), 2 * QApplication::wheelScrollLines()) << "a notch in small parts turns one page";

    const int width = grid.GetColumn(3).width;
    // The viewport is 245 + width wide. Column 1 becomes 46 + width, so the first three take 196 +
    // width and 49 pixels remain. That is too little to shrink into: the last column keeps its
    // width and the grid scrolls sideways.
    Child<QHeaderView>(grid, "gridHeader").resizeSection(1, 95 + width - 49);
    EXPECT_EQ(grid.GetColumn(3).width, width);
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(FlexGrid, TypingThenDownStoresOnceAndAppends)
{
    // Row 4 is the last one, so Down has to store the text, ask for a row and then move into it,
    // in that order.
    ClickCell(NameColumn, 4);
    Press(Qt::Key_A);
    Press(Qt::Key_Down);
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{NameColumn, 5}));
    // Enter opens the editor with its text kept, so 2 makes "Valve2", whereas the typed A above
    // replaced the text. Escape ends a text edit with a store, as the last logged line shows.
    Press(Qt::Key_Return);
    Press(Qt::Key_2);
    SaveScreenshot(grid, "flex-grid-editing");
    Press(Qt::Key_Escape);
    EXPECT_THAT(calls, ElementsAre("set 4,1 a", "append", "set 5,1 Valve2"));
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(FlexGrid, AnEditEndsInItsOwnCellEvenWhenTheListenerComplains)
{
    CDialogScript dialogs;
    // Must be set up first, since the message box opens inside the ClickCell below.
    dialogs.ExpectMessage("Refused");
    grid.BeginEdit(NameColumn, 1, true);
    QTest::keyClicks(grid.GetActiveEditor(), "bad");
    ClickCell(3, 4);
    EXPECT_THAT(calls, ElementsAre("set 1,1 bad"));

    grid.BeginEdit(NameColumn, 4, true);
    // Removes row 4 while it is being edited; the editor closes and its text is dropped.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetActiveEditor(), nullptr);
    EXPECT_EQ(calls.size(), 1) << "the text of a row that has gone must not land in another";
}

TEST_F(FlexGrid, PastingIntoACellKeepsTheFirstLine)
{
    // The stored text must lose the carriage return as well as the second line. Three routes are
    // tried: Ctrl+V, Shift+Insert and the editor's context menu.
    QGuiApplication::clipboard()->setText("X0\r\nX1\n");
    grid.BeginEdit(NameColumn, 1, true);
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Return);
    // With false the old text stays and the paste is added to it, giving "ValveX0".
    grid.BeginEdit(NameColumn, 2, false);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    Press(Qt::Key_Return);

    grid.BeginEdit(NameColumn, 3, true);
    QWidget* editor = grid.GetActiveEditor();
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, {5, 5}, editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &menuRequest);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::ranges::find_if(actions, [](QAction* action) { return action->text().contains("Paste"); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    // Triggering the action from code leaves the menu open, so it is closed before Enter goes to
    // the editor.
    menu->close();
    Press(Qt::Key_Return);
    EXPECT_THAT(calls, ElementsAre("set 1,1 X0", "set 2,1 ValveX0", "set 3,1 X0"));
}

TEST_F(FlexGrid, ADropDownStoresOnlyAChoice)
{
    grid.BeginEdit(ClassColumn, 0, true);
    // Leaving the list by a click, or moving in it and pressing Escape, is no choice and stores
    // nothing.
    ClickCell(3, 3);
    grid.BeginEdit(ClassColumn, 0, true);
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    EXPECT_THAT(calls, IsEmpty());

    grid.BeginEdit(ClassColumn, 0, true);
    // Enter does count as a choice, even of the item already shown.
    Press(Qt::Key_Return);
    grid.BeginEdit(ClassColumn, 1, true);
    auto& list = Child<QComboBox>(grid, "cellListEditor");
    list.showPopup();
    QTest::keyClick(list.view(), Qt::Key_Down);
    QTest::keyClick(list.view(), Qt::Key_Return);
    // The pick in the popup has already stored OUT; leaving the cell must not store it again.
    ClickCell(3, 3);
    EXPECT_THAT(calls, ElementsAre("set 0,2 IN", "set 1,2 OUT"));
}

TEST_F(FlexGrid, TypingIntoADropDownChoosesTheItemItNames)
{
    // Each text goes into a cell that is not being edited, and ends with Enter.
    const std::pair<const char*, const char*> cases[] = {{"out", "OUT"}, {"in_", "IN_OUT"}, {"O", "OUT"},
                                                         {"in", "IN"},   {"inx", nullptr},  {"z", nullptr}};
    for (int row = 0; const auto& [typed, chosen] : cases) {
        ClickCell(ClassColumn, row);
        // Sent one by one because the first character opens the list and moves the focus; the rest
        // must go to the new focus widget.
        for (const char* key = typed; *key; ++key)
            QTest::keyClick(qApp->focusWidget(), *key);
        Press(Qt::Key_Return);
        // value(0) gives an empty string when nothing was stored, which is what a text matching no
        // item should lead to.
        EXPECT_EQ(calls.value(0), chosen ? QString("set %1,2 %2").arg(row).arg(chosen) : QString()) << typed;
        calls.clear();
        // There are six texts for five rows, so the last one goes back to row 0.
        ++row %= 5;
    }

    // Typing goes on in a list that Enter opened, and Backspace takes a character back.
    ClickCell(ClassColumn, 1);
    Press(Qt::Key_Return);
    // "in_x" names no item; taking back the x leaves "in_", which only IN_OUT begins with.
    QTest::keyClicks(qApp->focusWidget(), "in_x");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Return);
    EXPECT_THAT(calls, ElementsAre("set 1,2 IN_OUT"));
}

TEST_F(FlexGrid, TabGoesFromCellToCellAndOnIntoTheNextRow)
{
    ClickCell(NameColumn, 0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{ClassColumn, 0}));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{NameColumn, 1})) << "past the last column, and over the row numbers";
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{3, 0}));

    // An edit ends with Tab as with Enter, and the next cell follows.
    ClickCell(NameColumn, 2);
    Press(Qt::Key_B);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{ClassColumn, 2}));
    // O opens the list and already matches OUT, so the Tab that follows stores it and moves on.
    QTest::keyClick(&grid, Qt::Key_O);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid.GetCurrentCell(), (tagCell{3, 2}));
    EXPECT_THAT(calls, ElementsAre("set 2,1 b", "set 2,2 OUT"));
    EXPECT_TRUE(grid.hasFocus());

    // From a whole row it goes to the row's first or last cell, and stays in the grid.
    for (const auto& [key, modifiers, cell] : {std::tuple(Qt::Key_Tab, Qt::NoModifier, tagCell{NameColumn, 3}),
                                               std::tuple(Qt::Key_Backtab, Qt::ShiftModifier, tagCell{3, 3})}) {
        grid.SelectRow(3);
        // Makes sure that the switch to Cell mode checked below comes from the key.
        ASSERT_EQ(grid.GetSelectionMode(), SelectionMode::Rows);
        Press(key, modifiers);
        EXPECT_EQ(grid.GetCurrentCell(), cell);
        EXPECT_EQ(grid.GetSelectionMode(), SelectionMode::Cell);
        EXPECT_TRUE(grid.hasFocus());
    }
}

} // namespace
