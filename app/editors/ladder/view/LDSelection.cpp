/*
 * Tracks a ladder's cursor and the opposite corner of its selection, and works out from these two
 * cells and the document which block, stop or elements are meant. MoveTo sets both corners and
 * ExtendTo just the far one, and both clamp the cell to the grid first. The element queries build
 * on GetBlock, which widens a lone cursor to the whole element beneath it. Step, CellAfterInsert
 * and NextCell merely compute a cell; the caller decides whether to move there.
 */
#include "app/editors/ladder/view/LDSelection.h"

#include "app/editors/ladder/document/LDDoc.h"

namespace {

constexpr int LastColumn = CLDElement::LastColumn;

/// The elements that start in the block. Lazy, since the enabling rules ask after every key.
auto ElementsIn(const CLDDoc& document, tagLDCellBlock block)
{
    // A locked unit or a missing ladder gives an empty range, so the queries below find nothing
    // instead of failing. The block is captured by value because the lazy filter runs after this
    // call has returned.
    const CLDFileData* ladder = document.IsCrypted() ? nullptr : document.GetEditData();
    return (ladder ? ladder->GetRows(block.firstRow, block.lastRow) : LDElementRange()) |
           std::views::filter([block](const LDElementPtr& element) { return block.Contains(element->GetPosition()); });
}

} // namespace

void CLDSelection::MoveTo(tagElemPosition cell)
{
    m_cursor = m_end = Clamped(cell);
}

void CLDSelection::ExtendTo(tagElemPosition cell)
{
    m_end = Clamped(cell);
}

void CLDSelection::ExtendToWholeRows(int row)
{
    m_cursor.Column = 0;
    ExtendTo({row, LastColumn});
}

void CLDSelection::SelectAll()
{
    const int lastRow = m_document.GetMaxElemRow();
    MoveTo({0, 0});
    // A vertical line in the last row leads to the row below, so that row is taken in too: with
    // the line in row 7, rows 0 to 8 are selected.
    ExtendToWholeRows(m_document.RowHasVerticalLine(lastRow) ? lastRow + 1 : lastRow);
}

tagLDCellBlock CLDSelection::GetBlock() const
{
    return IsSingle() ? GetStop(m_cursor) : tagLDCellBlock::Between(m_cursor, m_end);
}

tagLDCellBlock CLDSelection::GetStop(tagElemPosition cell) const
{
    // GetEndCol is exclusive: an element that begins in column 3 and has end column 6 gives
    // columns 3 to 5.
    if (const LDElementPtr element = m_document.GetElemCovering(cell))
        return {cell.Row, cell.Row, element->GetCol(), element->GetEndCol() - 1};
    return tagLDCellBlock::Between(cell, cell);
}

std::optional<tagElemPosition> CLDSelection::Step(tagElemPosition from, int key, bool control, int pageRows) const
{
    switch (key) {
    case Qt::Key_Left:
        return Clamped({from.Row, from.Column - 1});
    case Qt::Key_Right:
        return RightOf(from);
    case Qt::Key_Up:
        return Clamped({from.Row - 1, from.Column});
    case Qt::Key_Down:
        return Clamped({from.Row + 1, from.Column});
    case Qt::Key_PageUp:
        return Clamped({from.Row - pageRows, from.Column});
    case Qt::Key_PageDown:
        return Clamped({from.Row + pageRows, from.Column});
    case Qt::Key_Home:
        return tagElemPosition{control ? 0 : from.Row, 0};
    case Qt::Key_End:
        return control ? LastRungCell() : tagElemPosition{from.Row, LastColumn};
    default:
        return std::nullopt;
    }
}

tagElemPosition CLDSelection::CellAfterInsert(bool down) const
{
    if (down)
        return Clamped({m_cursor.Row + 1, m_cursor.Column});
    const LDElementPtr element = ElementAtCursor();
    const tagElemPosition right = element && element->IsOutput() ? m_cursor : RightOf(m_cursor);
    // An output, or a cell that RightOf cannot leave, sends the cursor to the start of the next
    // row, as from {4, 9} to {5, 0}. In the end row it stays.
    return right != m_cursor || m_cursor.Row >= m_document.GetEndRow() ? right : tagElemPosition{m_cursor.Row + 1, 0};
}

tagElemPosition CLDSelection::NextCell(bool forward) const
{
    constexpr int Columns = CLDElement::ColumnCount;
    const int cells = (m_document.GetEndRow() + 1) * Columns;
    // Going back adds cells - 1 instead of subtracting 1, which keeps the dividend from turning
    // negative. In a grid of 3 rows by 10 columns, {0, 0} gives 29 % 30, which is {2, 9}.
    const int next = (m_cursor.Row * Columns + m_cursor.Column + (forward ? 1 : cells - 1)) % cells;
    return {next / Columns, next % Columns};
}

tagElemPosition CLDSelection::LastRungCell() const
{
    return {m_document.GetMaxElemRow(), m_document.GetUsedColumns() - 1};
}

tagElemPosition CLDSelection::LastCell() const
{
    return {m_document.GetEndRow(), LastColumn};
}

LDElementPtr CLDSelection::ElementAtCursor() const
{
    return m_document.IsCrypted() ? nullptr : m_document.GetElemCovering(m_cursor);
}

bool CLDSelection::IsCommentRowAtCursor() const
{
    const LDElementPtr first = m_document.GetElemByCoor(m_cursor.Row, 0);
    return first && first->GetType() == ElemKind::Comment;
}

LDElementPtr CLDSelection::ContactAtCursor() const
{
    const LDElementPtr element = ElementAtCursor();
    return element && IsContactKind(element->GetType()) && !SelectionHasSeveralElements() ? element : nullptr;
}

std::vector<LDElementPtr> CLDSelection::GetElements() const
{
    auto elements = ElementsIn(m_document, GetBlock());
    return {elements.begin(), elements.end()};
}

bool CLDSelection::SelectionHasElements() const
{
    const tagLDCellBlock block = GetBlock();
    return std::ranges::any_of(ElementsIn(m_document, block), [&](const LDElementPtr& element) {
        return element->GetType() != ElemKind::VerticalLine || element->GetRow() != block.lastRow;
    });
}

bool CLDSelection::SelectionHasSeveralElements() const
{
    int count = 0;
    return std::ranges::any_of(ElementsIn(m_document, GetBlock()), [&](const LDElementPtr& element) {
        return element->GetType() != ElemKind::VerticalLine && ++count > 1;
    });
}

tagElemPosition CLDSelection::Clamped(tagElemPosition cell) const
{
    return {std::clamp(cell.Row, 0, m_document.GetEndRow()), std::clamp(cell.Column, 0, LastColumn)};
}

tagElemPosition CLDSelection::RightOf(tagElemPosition cell) const
{
    const LDElementPtr element = m_document.GetElemCovering(cell);
    const int column = element ? element->GetEndCol() : cell.Column + 1;
    const bool isComment = element && element->GetType() == ElemKind::Comment;
    // A comment, or an element that reaches the last column, has no stop to its right, and the
    // unchanged cell tells the caller so.
    return isComment || column > LastColumn ? cell : tagElemPosition{cell.Row, column};
}
