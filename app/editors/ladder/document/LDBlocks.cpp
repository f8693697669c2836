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
        if (cell.Row < block.lastRow)
            edit.RemoveVerticalLine(cell);
        edit.RemoveElement(cell);
    }
}

void RemoveRow(CLDEdit& edit, int row)
{
    for (int column = 0; column <= CLDElement::LastColumn; ++column) {
        if (!edit.Ladder().HasVerticalLine({row, column}))
            edit.RemoveVerticalLine({row - 1, column});
        edit.RemoveVerticalLine({row, column});
        edit.RemoveElement({row, column});
    }
    edit.CloseRow(row);
}

void OpenRow(CLDEdit& edit, int row)
{
    edit.OpenRows(row, 1);
    for (int column = 0; column <= CLDElement::LastColumn; ++column) {
        if (edit.Ladder().HasVerticalLine({row - 1, column}))
            edit.AddVerticalLine({row, column});
    }
}
