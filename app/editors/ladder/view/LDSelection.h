#pragma once

#include "app/editors/ladder/document/LDCellBlock.h"
#include "datamodel/program/ladder/LDElement.h"

#include <optional>

class CLDDoc;

/// The cursor of a ladder view, and the block that is selected from it. All is in cells and inside the grid.
class CLDSelection
{
public:
    explicit CLDSelection(const CLDDoc& document) : m_document(document) {}

    tagElemPosition GetCursor() const { return m_cursor; }
    /// The corner opposite the cursor.
    tagElemPosition GetEnd() const { return m_end; }
    bool IsSingle() const { return m_cursor == m_end; }
    bool IsWholeRows() const { return m_cursor.Column == 0 && m_end.Column == CLDElement::LastColumn; }

    /// Ends the selection.
    void MoveTo(tagElemPosition cell);
    void ExtendTo(tagElemPosition cell);
    void ExtendToWholeRows(int row);
    void SelectAll();

    /// What is selected, or else the cursor's stop.
    tagLDCellBlock GetBlock() const;
    /// The cell, or all cells of the wide element that covers it.
    tagLDCellBlock GetStop(tagElemPosition cell) const;

    /// Where a navigation key leads; nothing for any other key.
    std::optional<tagElemPosition> Step(tagElemPosition from, int key, bool control, int pageRows) const;
    tagElemPosition CellAfterInsert(bool down) const;
    /// The neighbour in reading order, from the last cell round to the first.
    tagElemPosition NextCell(bool forward) const;
    tagElemPosition LastCell() const;
    /// The right end of the last rung.
    tagElemPosition LastRungCell() const;

    /// Null on a locked unit too, so that nothing built on it can give the unit away.
    LDElementPtr ElementAtCursor() const;
    bool IsCommentRowAtCursor() const;
    LDElementPtr ContactAtCursor() const;
    std::vector<LDElementPtr> GetElements() const;
    /// A vertical line in the last row leads out of the block, and does not count.
    bool SelectionHasElements() const;
    /// Vertical lines do not count.
    bool SelectionHasSeveralElements() const;

private:
    tagElemPosition Clamped(tagElemPosition cell) const;
    tagElemPosition RightOf(tagElemPosition cell) const;

    const CLDDoc& m_document;
    tagElemPosition m_cursor{0, 0};
    tagElemPosition m_end{0, 0};
};
