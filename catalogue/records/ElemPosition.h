#pragma once

// moc cannot parse this header when it is the first that it meets.
#ifndef Q_MOC_RUN
#include <compare>
#endif

/// A cell of a ladder or a chart. Cells are ordered by row, then by column.
struct tagElemPosition
{
    int Row = -1;
    int Column = -1;

    auto operator<=>(const tagElemPosition&) const = default;
};
