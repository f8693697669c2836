/*
 * Keeps chart elements in a map ordered by a key made from their grid position, and finds and
 * draws those in a given area. The area search relies on keys that grow row by row: it starts at
 * the first row that can matter and stops at the first cell that ends below the area. Drawing
 * widens the area first, because the search returns whole cells and comments reach to the right of
 * their elements.
 */
#include "datamodel/program/sfc/SFCElemMap.h"

#include "datamodel/program/sfc/SFCPainter.h"

#include <utility>

namespace {

using Cell = CSFCElementBase;

/// The most cells that a comment takes.
constexpr int CommentCells = 3;

} // namespace

bool CSFCElemMap::CanBeUsed(tagElemPosition position)
{
    return position.Row >= 0 && position.Row < Cell::GetMaxRows() && position.Column >= 0 &&
           position.Column < Cell::GetMaxCols();
}

void CSFCElemMap::SetAt(int key, SFCElementPtr element)
{
    m_elements.insert_or_assign(key, std::move(element));
}

SFCElementPtr CSFCElemMap::Lookup(int key) const
{
    const auto found = m_elements.find(key);
    return found == m_elements.end() ? nullptr : found->second;
}

SFCElementPtr CSFCElemMap::Lookup(tagElemPosition position) const
{
    return CanBeUsed(position) ? Lookup(Cell::GetItemKeyByCoordinate(position)) : nullptr;
}

// Files the elements again under keys for their present coordinates. The map is emptied first, so
// no old key remains and no element overwrites one still waiting to be moved.
void CSFCElemMap::PutRightKey()
{
    for (const auto& [key, element] : std::exchange(m_elements, {}))
        SetAt(element);
}

int CSFCElemMap::GetLastRow() const
{
    // The last entry has the highest key and so lies in the lowest row.
    return empty() ? 0 : m_elements.rbegin()->second->GetRow();
}

CSFCElemList CSFCElemMap::GetAllElements() const
{
    CSFCElemList elements;
    for (const auto& [key, element] : m_elements)
        elements.push_back(element);
    return elements;
}

CSFCElemList CSFCElemMap::GetElemInArea(const tagRect& area) const
{
    const tagRect bounds = area.Normalized();
    const int firstRow = (bounds.top - Cell::Margin) / Cell::CellHeight;
    CSFCElemList elements;
    for (auto entry = m_elements.lower_bound(Cell::GetItemKeyByCoordinate({firstRow, 0})); entry != end(); ++entry) {
        const tagRect cell = entry->second->GetRect();
        if (cell.bottom > bounds.bottom)
            break;
        if (cell.Intersected(bounds) == cell)
            elements.push_back(entry->second);
    }
    return elements;
}

void CSFCElemMap::Draw(QPainter& painter, const tagRect& area) const
{
    DrawWith(&Cell::Draw, painter, area);
}

void CSFCElemMap::DrawNormal(QPainter& painter, const tagRect& area) const
{
    DrawWith(&Cell::DrawNormal, painter, area);
}

void CSFCElemMap::DrawWith(void (Cell::*draw)(QPainter&) const, QPainter& painter, const tagRect& area) const
{
    // A cell that shares even one pixel with the area now lies wholly inside the reach, as
    // GetElemInArea demands.
    tagRect reach = area.Inflated(Cell::CellWidth - 1, Cell::CellHeight - 1);
    reach.left -= CommentCells * Cell::CellWidth;
    for (const SFCElementPtr& element : GetElemInArea(reach)) {
        (*element.*draw)(painter);
        if (!element->GetComment().isEmpty())
            DrawSFCComment(painter, *element, FreeCellsRightOf(element->GetCoordinate()));
    }
}

int CSFCElemMap::FreeCellsRightOf(tagElemPosition position) const
{
    int cells = 0;
    // With elements in columns 2 and 4 of a row, the one in column 2 has one free cell. Positions
    // outside the grid find no element and count as free.
    while (cells < CommentCells && !Lookup({position.Row, position.Column + cells + 1}))
        ++cells;
    return cells;
}
