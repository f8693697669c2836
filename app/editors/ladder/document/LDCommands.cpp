/*
 * Carries out the single steps of a ladder edit and takes them back. The toggle commands reduce
 * both directions to Add() and Remove(), the text command swaps the element's text with the one it
 * holds, and the move command runs the same replay with the opposite sign. Since the last two
 * change their own state on each run, Execute() and Undo() have to alternate.
 */
#include "app/editors/ladder/document/LDCommands.h"

namespace {

void PutIntoCell(CLDFileData& ladder, const LDElementPtr& element)
{
    // The cell's vertical line may have come or gone while the element was out of the grid, so the
    // flag is taken from the cell before the element goes in.
    element->SetVLine(ladder.HasVerticalLine(element->GetPosition()));
    element->SetRecreateFlag(true);
    ladder.SetElement(element);
}

// From row 2, column 3, a count of 3 gives lines in columns 3, 4 and 5 of that row.
std::vector<LDElementPtr> HorizontalLines(tagElemPosition first, int count)
{
    std::vector<LDElementPtr> lines;
    for (int offset = 0; offset < count; ++offset)
        lines.push_back(std::make_shared<CLDHLine>(tagElemPosition{first.Row, first.Column + offset}));
    return lines;
}

} // namespace

bool CLDToggleCommand::Apply(bool add)
{
    if (add)
        Add();
    else
        Remove();
    return true;
}

CLDElemCommand::CLDElemCommand(CLDFileData& ladder, LDChange change, std::vector<LDElementPtr> elements)
    : CLDToggleCommand(ladder, change), m_elements(std::move(elements))
{}

void CLDElemCommand::Add()
{
    for (const LDElementPtr& element : m_elements)
        PutIntoCell(m_ladder, element);
}

void CLDElemCommand::Remove()
{
    // Removed by position, while the command goes on holding the objects for the next Add().
    for (const LDElementPtr& element : m_elements)
        m_ladder.RemoveElement(element->GetPosition());
}

CLDHLineCommand::CLDHLineCommand(CLDFileData& ladder, tagElemPosition first, int count)
    : CLDElemCommand(ladder, LDChange::Add, HorizontalLines(first, count))
{}

CLDVLineCommand::CLDVLineCommand(CLDFileData& ladder, LDChange change, tagElemPosition position)
    : CLDToggleCommand(ladder, change), m_position(position)
{}

CLDLineCommand::CLDLineCommand(CLDFileData& ladder, LDChange change, int row, int count)
    : CLDToggleCommand(ladder, change), m_row(row), m_count(count)
{}

CLDModifyCommand::CLDModifyCommand(LDElementPtr element, QString newText)
    : m_element(std::move(element)), m_otherText(std::move(newText))
{}

bool CLDModifyCommand::SwapTexts()
{
    // With "A" in the element and "B" held here, one run leaves "B" in the element and "A" here,
    // and the next run swaps them back.
    m_element->SetText(std::exchange(m_otherText, m_element->GetText()));
    m_element->FitWidthToText();
    return true;
}

CLDMoveCommand::CLDMoveCommand(CLDFileData& ladder, std::vector<tagElemPosition> cells, int columns, int rows)
    : m_ladder(ladder), m_cells(std::move(cells)), m_columns(columns), m_rows(rows)
{}

// Moves the cells by the offset times the sign and stores the targets in m_cells, where the next
// run starts. With 2 columns and 0 rows, the cell in row 4, column 3 goes to column 5, and undo
// brings it back to 3.
bool CLDMoveCommand::Replay(int sign)
{
    struct tagLifted
    {
        tagElemPosition target;
        LDElementPtr element;
        bool verticalLine;
    };

    // All are lifted before any is put down, since one may land where another stood.
    std::vector<tagLifted> lifted;
    for (tagElemPosition& cell : m_cells) {
        // Remembers whether there was a line, since it has to be drawn again at the target.
        const bool verticalLine = m_ladder.RemoveVerticalLine(cell);
        const LDElementPtr element = m_ladder.GetElemByCoor(cell);
        m_ladder.RemoveElement(cell);
        cell = {cell.Row + sign * m_rows, cell.Column + sign * m_columns};
        lifted.push_back({cell, element, verticalLine});
    }
    for (const auto& [target, element, verticalLine] : lifted) {
        // A cell may have no element and still have a line to move.
        if (element) {
            // The position comes first, because PutIntoCell() looks up the vertical line and the
            // cell by it.
            element->SetPosition(target);
            PutIntoCell(m_ladder, element);
        }
        // Comes after the element, whose line flag was just set from a target cell that did not
        // have this line yet.
        if (verticalLine)
            m_ladder.AddVerticalLine(target);
    }
    return true;
}
