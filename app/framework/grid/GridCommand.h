#pragma once

#include "app/framework/grid/GridCell.h"
#include "app/framework/undo/UndoCommand.h"

class CGridFormView;

enum class GridChange { CellTexts = 0, RowsInserted = 1, RowsAppended = 2, RowsDeleted = 3, RowsAppendedAndFilled = 4 };

/// One undo step of a table view. The rows rise; the cells are numbered as they are while those rows exist.
class CGridCommand : public UNDO::Command
{
public:
    CGridCommand(CGridFormView& view, GridChange kind, std::vector<int> rows, GridCells cells);

    bool Execute() override;
    bool Undo() override;

private:
    void Replay(bool addsRows, const GridCells& cells, QString tagGridCell::*text);
    void AddRows();
    void RemoveRows();
    bool IsAtEnd() const { return m_kind == GridChange::RowsAppended || m_kind == GridChange::RowsAppendedAndFilled; }

    CGridFormView& m_view;
    GridChange m_kind;
    std::vector<int> m_rows;
    GridCells m_cells;
};
