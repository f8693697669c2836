/*
 * Drives a visible grid with direct calls, key presses and mouse clicks, and checks its cell
 * texts, selection and signals. One fixture builds the filled grid anew for each test and collects
 * what the signals report as short strings in a list. Tests compare that list at their end, so the
 * order of the events counts as well as their content.
 */
#include "app/framework/grid/VSFlexGrid.h"

#include "tests/support/Widgets.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>

namespace {

using testing::ElementsAre;

struct VSFlexGrid : testing::Test
{
    VSFlexGrid()
    {
        grid.SetHeaders({"Address", "Name", "Type", "Use"});
        grid.SetRows(4);
        // Row 0 holds the headers, so four rows leave three to fill: row 1 becomes LM1, pump with
        // data 10, row 3 LM3, alarm with data 30.
        for (int row = 1; row < grid.GetRows(); ++row) {
            grid.SetText(row, 0, QString("LM%1").arg(row));
            grid.SetText(row, 1, QStringList{"pump", "Valve", "alarm"}[row - 1]);
            grid.SetText(row, 2, "BOOL");
            grid.SetChecked(row, 3, false);
            grid.SetRowData(row, row * 10);
        }
        grid.ColumnStyle(2).choices = {"BOOL", "WORD"};
        const auto record = [this](const char* what) {
            return [this, what](int row, int column) { events << QString("%1 %2,%3").arg(what).arg(row).arg(column); };
        };
        // Connected after the filling, so the texts and ticks set above cannot add events.
        QObject::connect(&grid, &CVSFlexGrid::gridAfterEdit, record("edited"));
        QObject::connect(&grid, &CVSFlexGrid::gridCheckChanged, record("ticked"));
        grid.resize(420, 160);
        ShowAndActivate(grid);
    }

    // Declared before the grid and so destroyed after it, because the connected lambdas append to
    // this list.
    QStringList events;
    CVSFlexGrid grid;
};

TEST_F(VSFlexGrid, RowsKeepTheirHeaderAndDataThroughSortingAndInserting)
{
    // The order ignores case: alarm, pump, Valve, where character codes would put Valve first. The
    // row inserted at 1 moves them to 2, 3 and 4, so Valve arrives at row 4 with its 20.
    grid.SortRows(1, Qt::AscendingOrder);
    grid.InsertRow(1);
    EXPECT_EQ(grid.GetText(1, 0), "");
    EXPECT_EQ(grid.GetText(2, 0), "LM3");
    EXPECT_EQ(grid.GetRowData(4), 20);
    EXPECT_EQ(grid.FindRow("val", 1, 1, Qt::CaseInsensitive, false), 4);
    EXPECT_EQ(grid.FindRow("val", 1, 1, Qt::CaseInsensitive, true), -1);
    grid.SetText(9, 1, "nowhere");
    EXPECT_EQ(grid.GetText(9, 1), "");

    // The first corner given stays the current row, while the range comes back sorted: rows 2 to
    // 3, columns 1 to 2.
    grid.Select(3, 2, 2, 1);
    EXPECT_EQ(grid.GetRow(), 3);
    EXPECT_EQ(grid.GetSelection(), (CVSFlexGrid::tagRange{2, 3, 1, 2}));
    SaveScreenshot(grid, "form-grid");
    grid.Select(0, 0);
    EXPECT_EQ(grid.GetSelection(), CVSFlexGrid::tagRange{});
}

TEST_F(VSFlexGrid, EditsOnlyWhereAllowed)
{
    grid.Select(2, 1);
    QTest::keyClick(&grid, Qt::Key_X);
    EXPECT_EQ(grid.GetEditor(), nullptr);

    grid.SetEditable(true);
    grid.ColumnStyle(1).maxLength = 3;
    grid.EditCell();
    QTest::keyClicks(grid.GetEditor(), "motor");
    QTest::keyClick(grid.GetEditor(), Qt::Key_Tab);
    EXPECT_EQ(grid.GetText(2, 1), "mot");

    // Tab stored the text and moved on to column 2, whose choices give a drop-down as its editor.
    grid.EditCell();
    auto* list = qobject_cast<QComboBox*>(grid.GetEditor());
    ASSERT_TRUE(list);
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_EQ(grid.GetText(2, 2), "WORD");

    grid.Select(1, 1);
    grid.EditCell();
    QTest::keyClicks(grid.GetEditor(), "no");
    QTest::keyClick(grid.GetEditor(), Qt::Key_Escape);
    EXPECT_EQ(grid.GetText(1, 1), "pump");
    QGuiApplication::clipboard()->setText("ab\ncd");
    grid.EditCell();
    QTest::keyClick(grid.GetEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid.GetEditor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(grid.GetEditor(), Qt::Key_Tab);
    EXPECT_EQ(grid.GetText(1, 1), "ab") << "a cell holds the first line of what is pasted";

    grid.Select(3, 3);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_TRUE(grid.IsChecked(3, 3));
    // The edit left with Escape reports nothing, so 1,1 appears once, for the paste.
    EXPECT_THAT(events, ElementsAre("edited 2,1", "edited 2,2", "edited 1,1", "ticked 3,3"));
}

TEST_F(VSFlexGrid, TypingIntoADropDownChoosesTheItemItNames)
{
    grid.SetEditable(true);
    for (const auto& [typed, chosen] : {std::pair("wo", "WORD"), std::pair("b", "BOOL"), std::pair("q", "BOOL")}) {
        grid.Select(1, 2);
        QTest::keyClick(&grid, typed[0]);
        // The first key opens the list and the focus moves to it, so the remaining keys go to the
        // focused widget.
        for (const char* key = typed + 1; *key; ++key)
            QTest::keyClick(qApp->focusWidget(), *key);
        QTest::keyClick(qApp->focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // The list is closed after the key.
        EXPECT_EQ(grid.GetText(1, 2), QString(chosen)) << typed;
    }
}

TEST_F(VSFlexGrid, ReportsClicksOnHeadersAsRowOrColumnZero)
{
    QObject::connect(&grid, &CVSFlexGrid::gridMouseDown,
                     [&](Qt::MouseButton, int row, int column) { events << QString("%1,%2").arg(row).arg(column); });
    // The horizontal header is row 0 and the vertical one column 0, so the same point gives column
    // 1, row 1 and cell 1,1 in turn.
    for (QWidget* part : {grid.horizontalHeader()->viewport(), grid.verticalHeader()->viewport(), grid.viewport()})
        QTest::mouseClick(part, Qt::LeftButton, {}, {20, 8});
    EXPECT_THAT(events, ElementsAre("0,1", "1,0", "1,1"));
}

} // namespace
