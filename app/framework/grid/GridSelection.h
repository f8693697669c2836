#pragma once

#include <algorithm>

namespace ns_flexgrid {

struct tagCell
{
    int column = -1;
    int row = -1;
    bool operator==(const tagCell&) const = default;
};

/// Columns and rows, both ends included. A selection runs from its anchor, so left may exceed right and top bottom.
struct tagCellRange
{
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    tagCellRange Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    bool Contains(tagCell cell) const
    {
        const tagCellRange range = Normalized();
        return cell.column >= range.left && cell.column <= range.right && cell.row >= range.top &&
               cell.row <= range.bottom;
    }

    bool operator==(const tagCellRange&) const = default;
};

enum class SelectionMode { Cell = 0, Range = 1, Rows = 2 };

struct tagGridSelection
{
    SelectionMode mode = SelectionMode::Cell;
    tagCell current;
    tagCell anchor;
    tagCellRange range;

    /// The cell alone, or its whole row.
    void StartAt(tagCell cell, bool wholeRow, int lastColumn);
    /// From the anchor to the cell; whole rows stay whole rows.
    void ExtendTo(tagCell cell, int lastColumn);
    void FitToRows(int rowCount);
};

} // namespace ns_flexgrid
