#pragma once

#include "datamodel/program/sfc/SFCElementBase.h"

#include <vector>

/// Chart elements in an order. A copy of the list shares the elements.
class CSFCElemList : public std::vector<SFCElementPtr>
{
public:
    using vector::vector;

    /// The count, then each element after its kind, inner ladders included. Loading replaces the list, or leaves it
    /// alone when the archive fails.
    void Serialize(CArchive& archive);

    /// Moves every element up and left. A row or column that would become negative stays as it is.
    void MoveAllElements(int rowsUp, int columnsLeft);

    /// Null for an empty list.
    SFCElementPtr GetStartItem() const { return empty() ? nullptr : front(); }
};
