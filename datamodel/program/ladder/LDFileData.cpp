/*
 * Stores a ladder as a sorted map from cell key to element and offers the lookups and edits on it.
 * The lookups go through GetKeys or GetElemByCoor and rely on keys that rise by row, then column.
 * A vertical line is either a flag on the element in its cell or, in a cell without one, a
 * CLDVLine of its own; the edits convert between the two forms. Each element also knows its own
 * position, so whatever moves one must change both the position and the map key.
 */
#include "datamodel/program/ladder/LDFileData.h"

#include "datamodel/program/ladder/LDLayout.h"

using namespace Qt::StringLiterals;

namespace {

// Serves both as the margin below the last used row and as the step of growth: with the end row at
// 255, a request for row 250 needs 260 and moves it to 265.
constexpr int SpareRows = 10;

bool IsColumn(int column)
{
    return column >= 0 && column <= CLDElement::LastColumn;
}

} // namespace

LDElementPtr CLDFileData::CreateCorrespondElem(ElemKind kind)
{
    // The two line kinds have classes of their own and must be tested before the general case.
    if (kind == ElemKind::HorizontalLine)
        return std::make_shared<CLDHLine>();
    if (kind == ElemKind::VerticalLine)
        return std::make_shared<CLDVLine>();
    return kind <= ElemKind::LDF ? std::make_shared<CLDElement>(kind) : nullptr;
}

LDElementRange CLDFileData::GetKeys(int firstKey, int lastKey) const
{
    const auto first = m_elements.lower_bound(firstKey);
    // An inverted range, such as columns 5 to 4 of a row, becomes an empty one; otherwise its end
    // could lie before its start.
    return LDElementRange({first, firstKey <= lastKey ? m_elements.upper_bound(lastKey) : first});
}

LDElementRange CLDFileData::GetRows(int firstRow, int lastRow) const
{
    return GetKeys(CLDElement::KeyOf({firstRow, 0}), CLDElement::KeyOf({lastRow, CLDElement::LastColumn}));
}

LDElementRange CLDFileData::GetCells(int row, int firstColumn, int lastColumn) const
{
    // Clamping the columns keeps the range from running into neighbouring rows.
    return GetKeys(CLDElement::KeyOf({row, std::max(firstColumn, 0)}),
                   CLDElement::KeyOf({row, std::min(lastColumn, CLDElement::LastColumn)}));
}

LDElementPtr CLDFileData::GetElemByCoor(tagElemPosition position) const
{
    const auto found = IsColumn(position.Column) ? m_elements.find(CLDElement::KeyOf(position)) : m_elements.end();
    return found == m_elements.end() ? nullptr : found->second;
}

LDElementPtr CLDFileData::GetUpElement(tagElemPosition position) const
{
    return GetElemByCoor(position.Row - 1, position.Column);
}

LDElementPtr CLDFileData::GetDownElement(tagElemPosition position) const
{
    return GetElemByCoor(position.Row + 1, position.Column);
}

LDElementPtr CLDFileData::FindRowLeftElem(tagElemPosition position) const
{
    const LDElementRange cells = GetCells(position.Row, 0, position.Column);
    return cells.empty() ? nullptr : cells.back();
}

LDElementPtr CLDFileData::FindCoveringElem(tagElemPosition position) const
{
    const LDElementPtr element = FindRowLeftElem(position);
    // The end column is exclusive: an element of width 3 at column 2 ends at 5 and covers columns
    // 2 to 4.
    return element && element->GetEndCol() > position.Column ? element : nullptr;
}

bool CLDFileData::HasVerticalLine(tagElemPosition position) const
{
    const LDElementPtr element = GetElemByCoor(position);
    return element && element->HasVLine();
}

bool CLDFileData::RowHasVerticalLine(int row) const
{
    return std::ranges::any_of(GetRows(row, row), &CLDElement::HasVLine);
}

std::optional<CLDConnector> CLDFileData::GetConnector(tagElemPosition position) const
{
    CLDConnector connector{position.Column, position.Row, position.Row, {}};
    // A line at row r reaches row r + 1, so the walk up tests the row above while the walk down
    // tests the current one. With lines at rows 3 and 4, a query from row 5 gives rows 3 to 5.
    while (HasVerticalLine({connector.TopRow - 1, position.Column}))
        --connector.TopRow;
    while (HasVerticalLine({connector.BottomRow, position.Column}))
        ++connector.BottomRow;
    if (connector.TopRow == connector.BottomRow)
        return std::nullopt;

    for (int row = connector.TopRow; row <= connector.BottomRow; ++row) {
        const LDElementPtr tail = FindRowLeftElem({row, position.Column - 1});
        if (tail && tail->GetType() != ElemKind::VerticalLine && tail->GetEndCol() == position.Column)
            connector.Tails.push_back(tail);
    }
    return connector;
}

bool CLDFileData::HaveorNoComm() const
{
    return std::ranges::any_of(GetElements(),
                               [](const LDElementPtr& element) { return element->GetType() == ElemKind::Comment; });
}

int CLDFileData::GetMaxElemRow() const
{
    return IsEmpty() ? 0 : m_elements.rbegin()->second->GetRow();
}

bool CLDFileData::IncreaseMaxElemRow(int row)
{
    const int oldEndRow = m_endRow;
    while (m_endRow < row + SpareRows && m_endRow < CLDElement::LastRow)
        m_endRow += SpareRows;
    return m_endRow != oldEndRow;
}

void CLDFileData::SetElement(LDElementPtr element)
{
    // The end row grows here but does not shrink when elements go. If the cell held an element
    // with a vertical line, that line is replaced along with it.
    IncreaseMaxElemRow(element->GetRow());
    const int key = element->GetKey();
    m_elements.insert_or_assign(key, std::move(element));
}

bool CLDFileData::RemoveElement(tagElemPosition position)
{
    const LDElementPtr element = GetElemByCoor(position);
    if (!element || element->GetType() == ElemKind::VerticalLine)
        return false;
    m_elements.erase(element->GetKey());
    // The local pointer keeps the element alive after the erase, so its flag can still be read.
    // The cell is empty by now, and AddVerticalLine files a CLDVLine there.
    if (element->HasVLine())
        AddVerticalLine(position);
    return true;
}

bool CLDFileData::AddVerticalLine(tagElemPosition position)
{
    const LDElementPtr element = GetElemByCoor(position);
    // GetElemByCoor also gives null for a column outside the grid, so the column needs its own
    // test before a new line is filed.
    if (!IsColumn(position.Column) || (element && element->HasVLine()))
        return false;
    if (element)
        element->SetVLine(true);
    else
        SetElement(std::make_shared<CLDVLine>(position));
    return true;
}

bool CLDFileData::RemoveVerticalLine(tagElemPosition position)
{
    const LDElementPtr element = GetElemByCoor(position);
    if (!element || !element->HasVLine())
        return false;
    if (element->GetType() == ElemKind::VerticalLine)
        m_elements.erase(element->GetKey());
    else
        element->ClearVLine();
    return true;
}

void CLDFileData::ChangeElemPlace(int oldKey, int newKey)
{
    // Changes the map key and leaves the element's position to the caller. An element already at
    // the new key is dropped, but if nothing is filed at the old key, the new one stays untouched.
    if (auto entry = m_elements.extract(oldKey)) {
        m_elements.erase(newKey);
        entry.key() = newKey;
        m_elements.insert(std::move(entry));
    }
}

void CLDFileData::ShiftRows(int firstRow, int count)
{
    // All the entries leave the map before the first goes back, so none can collide with one that
    // is still to move. They keep their order, which makes the end of the map the right hint.
    std::vector<LDElementMap::node_type> entries;
    for (auto entry = m_elements.lower_bound(CLDElement::KeyOf({firstRow, 0})); entry != m_elements.end();)
        entries.push_back(m_elements.extract(entry++));
    for (LDElementMap::node_type& entry : entries) {
        entry.mapped()->MoveDown(count);
        entry.key() = entry.mapped()->GetKey();
        m_elements.insert(m_elements.end(), std::move(entry));
    }
    IncreaseMaxElemRow(GetMaxElemRow());
}

void CLDFileData::EraseRows(int firstRow, int lastRow)
{
    const auto entries = GetRows(firstRow, lastRow).base();
    m_elements.erase(entries.begin(), entries.end());
}

void CLDFileData::RemoveEmptyLines()
{
    // The rows that stay; a row's new number is its place in this list.
    std::vector<int> kept;
    for (int row = 0; row <= GetMaxElemRow(); ++row) {
        if (RowHasElement(row) || RowHasVerticalLine(row - 1))
            kept.push_back(row);
    }
    // Counts the kept rows above the given one: with rows 0, 2 and 5 kept, row 5 becomes row 2.
    const auto newRow = [&](int row) { return static_cast<int>(std::ranges::lower_bound(kept, row) - kept.begin()); };

    // Rising order never moves an element onto one that is still to move.
    for (auto entry = m_elements.begin(); entry != m_elements.end();) {
        // The key and pointer are copied and the iterator is advanced first, because
        // ChangeElemPlace takes this entry out of the map.
        const auto [oldKey, element] = *entry++;
        if (const int distance = element->GetRow() - newRow(element->GetRow())) {
            element->MoveUp(distance);
            ChangeElemPlace(oldKey, element->GetKey());
        }
    }
    // A network that started on a dropped row moves to the next kept one: with rows 0, 2 and 5
    // kept, a start at 3 becomes 2.
    for (quint16& startRow : m_networks)
        startRow = static_cast<quint16>(newRow(startRow));
}

void CLDFileData::FormatDisplay(int columns)
{
    LayOutLadder(*this, columns);
}

void CLDFileData::InitAsTrans()
{
    if (!IsEmpty())
        return;
    SetElement(std::make_shared<CLDHLine>(tagElemPosition{0, 0}));
    SetElement(std::make_shared<CLDElement>(ElemKind::Box, tagElemPosition{0, 1}, u"TRANS"_s));
}
