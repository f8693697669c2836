/*
 * Keeps the selected block and the marked elements in step. A block finds its elements through the
 * document's map, while a given list of elements determines its block. Both ways end in Mark,
 * which clears the old marks before setting the new ones, so an element in both lists stays
 * marked.
 */
#include "app/editors/ladder/sfc/SFCSelection.h"

#include "app/editors/ladder/sfc/SFCDoc.h"

tagLDCellBlock BlockAround(const CSFCElemList& elements)
{
    const auto [top, bottom] = std::ranges::minmax(elements, {}, &CSFCElementBase::GetRow);
    const auto [left, right] = std::ranges::minmax(elements, {}, &CSFCElementBase::GetCol);
    return {top->GetRow(), bottom->GetRow(), left->GetCol(), right->GetCol()};
}

tagElemPosition CSFCSelection::Clamped(tagElemPosition cell)
{
    return {std::clamp(cell.Row, 0, LastCell.Row), std::clamp(cell.Column, 0, LastCell.Column)};
}

tagRect CSFCSelection::GetRect() const
{
    return CSFCElementBase::GetCellRect({m_block.firstRow, m_block.firstColumn})
        .United(CSFCElementBase::GetCellRect({m_block.lastRow, m_block.lastColumn}));
}

void CSFCSelection::SelectBlock(const tagLDCellBlock& block)
{
    m_block = block;
    Recollect();
}

void CSFCSelection::SelectElements(CSFCElemList elements)
{
    // Must come before the next line, which gives the list away.
    m_block = BlockAround(elements);
    Mark(std::move(elements));
}

void CSFCSelection::Recollect()
{
    Mark(m_document.GetSFCElemMap().GetElemInArea(GetRect()));
}

void CSFCSelection::Mark(CSFCElemList elements)
{
    // The old elements are still held here, so they can be unmarked even if the chart has dropped
    // them.
    for (const SFCElementPtr& element : m_elements)
        element->Select(false);
    m_elements = std::move(elements);
    for (const SFCElementPtr& element : m_elements)
        element->Select(true);
}
