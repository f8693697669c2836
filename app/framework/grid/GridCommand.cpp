/*
 * Replays one recorded change of a grid forwards or backwards through the view's own hooks for
 * rows and cells, and marks the document modified.
 */
#include "app/framework/grid/GridCommand.h"

#include "app/framework/grid/GridFormView.h"

CGridCommand::CGridCommand(CGridFormView& view, GridChange kind, std::vector<int> rows, GridCells cells)
    : m_view(view), m_kind(kind), m_rows(std::move(rows)), m_cells(std::move(cells))
{}

bool CGridCommand::Execute()
{
    Replay(m_kind != GridChange::RowsDeleted, m_cells, &tagGridCell::newText);
    return true;
}

bool CGridCommand::Undo()
{
    // Backwards, since a pasted block may have changed one cell twice.
    Replay(m_kind == GridChange::RowsDeleted, {m_cells.rbegin(), m_cells.rend()}, &tagGridCell::oldText);
    return true;
}

void CGridCommand::Replay(bool addsRows, const GridCells& cells, QString tagGridCell::*text)
{
    // The cells are numbered with the rows in place, so rows are added before the texts are
    // written and removed after them.
    if (addsRows)
        AddRows();
    for (const tagGridCell& cell : cells) {
        m_view.Grid().SetText(cell.row, cell.column, cell.*text);
        m_view.StoreCell(cell.row, cell.column);
    }
    if (!addsRows)
        RemoveRows();
    m_view.MarkModified();
}

void CGridCommand::AddRows()
{
    for (const int row : m_rows) {
        if (IsAtEnd())
            m_view.AppendRows(1);
        else
            m_view.InsertRow(row);
    }
}

void CGridCommand::RemoveRows()
{
    // From the highest row down: deleting row 3 before row 2 leaves the number 2 valid.
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
        m_view.DeleteRow(IsAtEnd() ? m_view.Grid().GetRows() - 1 : *row);
}
