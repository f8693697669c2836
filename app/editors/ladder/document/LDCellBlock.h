#pragma once

#include "catalogue/records/ElemPosition.h"

#include <algorithm>

/// A rectangle of ladder cells; all four edges belong to it.
struct tagLDCellBlock
{
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    /// From any two opposite corners.
    static constexpr tagLDCellBlock Between(tagElemPosition one, tagElemPosition other)
    {
        return {std::min(one.Row, other.Row), std::max(one.Row, other.Row), std::min(one.Column, other.Column),
                std::max(one.Column, other.Column)};
    }

    constexpr bool Contains(tagElemPosition cell) const
    {
        return cell.Row >= firstRow && cell.Row <= lastRow && cell.Column >= firstColumn && cell.Column <= lastColumn;
    }
};
