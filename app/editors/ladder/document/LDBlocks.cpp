/*
 * Clears, removes and opens parts of a ladder through the steps of CLDEdit, and keeps the vertical
 * lines consistent, each of which leads from its cell down to the next row. Where elements are
 * removed, their positions are collected first, because the steps change the grid that is being
 * read.
 */
#include "app/editors/ladder/document/LDBlocks.h"

#include "app/editors/ladder/document/LDEdit.h"

void ClearBlock(CLDEdit& edit, const tagLDCellBlock& block)
{
    std::vector<tagElemPosition> cells;
    for (const LDElementPtr& element : edit.Ladder().GetRows(block.firstRow, block.lastRow)) {
        if (block.Contains(element->GetPosition()))
            cells.push_back(element->GetPosition());
    }
    for (const tagElemPosition cell : cells) {
        // For rows 3 to 5, the lines in rows 3 and 4 go and those in row 5 stay.
        if (cell.Row < block.lastRow)
            edit.RemoveVerticalLine(cell);
        edit.RemoveElement(cell);
    }
}

void RemoveRows(CLDEdit& edit, int firstRow, int lastRow)
{
    const CLDFileData& ladder = edit.Ladder();
    // The line above goes on only where lines run through every row that goes.
    for (int column = 1; column <= CLDElement::LastColumn; ++column) {
        int row = firstRow;
        while (row <= lastRow && ladder.HasVerticalLine({row, column}))
            ++row;
        // Some row lacks the line, so the one from above would lose its lower end. When rows 4 and
        // 5 go and only row 4 has a line, the scan stops at 5 and the line in row 3 is removed;
        // with lines in both it reaches 6, and row 3 keeps its line.
        if (row <= lastRow)
            edit.RemoveVerticalLine({firstRow - 1, column});
    }
    std::vector<tagElemPosition> cells;
    for (const LDElementPtr& element : ladder.GetRows(firstRow, lastRow))
        cells.push_back(element->GetPosition());
    for (const tagElemPosition cell : cells) {
        edit.RemoveVerticalLine(cell);
        edit.RemoveElement(cell);
    }
    // Closed last, once the rows are empty.
    edit.CloseRows(firstRow, lastRow - firstRow + 1);
}

void OpenRow(CLDEdit& edit, int row)
{
    // After this the line in the row above ends in the new row, and needs one there to reach the
    // row it led to before.
    edit.OpenRows(row, 1);
    for (int column = 0; column <= CLDElement::LastColumn; ++column) {
        if (edit.Ladder().HasVerticalLine({row - 1, column}))
            edit.AddVerticalLine({row, column});
    }
}
