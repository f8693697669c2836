#pragma once

#include "app/framework/grid/VSFlexGrid.h"
#include "tests/support/Widgets.h"

/// Edits a cell as the user would, and ends with Enter.
inline void TypeInCell(CVSFlexGrid& grid, int row, int column, const QString& text)
{
    grid.Select(row, column);
    grid.EditCell();
    ASSERT_TRUE(grid.GetEditor());
    TypeOver(*grid.GetEditor(), text);
    QTest::keyClick(grid.GetEditor(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&grid] { return !grid.GetEditor(); }));
}
