/*
 * Keeps a selection as an anchor, a current cell and the range between them: StartAt sets the
 * anchor and mode, ExtendTo derives the range, and FitToRows pulls them back inside a smaller
 * table.
 */
#include "app/framework/grid/GridSelection.h"

namespace ns_flexgrid {

void tagGridSelection::StartAt(tagCell cell, bool wholeRow, int lastColumn)
{
    anchor = cell;
    mode = wholeRow ? SelectionMode::Rows : SelectionMode::Cell;
    ExtendTo(cell, lastColumn);
}

void tagGridSelection::ExtendTo(tagCell cell, int lastColumn)
{
    current = cell;
    if (mode == SelectionMode::Rows) {
        range = {0, anchor.row, lastColumn, current.row};
    } else {
        range = {anchor.column, anchor.row, current.column, current.row};
        mode = anchor == current ? SelectionMode::Cell : SelectionMode::Range;
    }
}

void tagGridSelection::FitToRows(int rowCount)
{
    if (rowCount <= 0) {
        *this = {};
    } else if (current.row < 0) {
        StartAt({0, 0}, false, 0);
    } else {
        for (int* row : {&current.row, &anchor.row, &range.top, &range.bottom})
            *row = std::min(*row, rowCount - 1);
        // Clamping can merge both ends: rows 3 to 5 of one column, cut to 3 rows, both become row
        // 2, a single cell.
        if (mode == SelectionMode::Range && range.left == range.right && range.top == range.bottom)
            mode = SelectionMode::Cell;
    }
}

} // namespace ns_flexgrid
