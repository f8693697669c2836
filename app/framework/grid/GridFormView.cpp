/*
 * Binds a grid to the edit commands, sorting, searching and undo of a table view, and leaves the
 * data to virtual hooks. When a cell edit begins, its old text goes into m_textBeforeEdit;
 * RecordCellEdit later compares it with the grid and pushes a CGridCommand onto the current page's
 * history. Clearing a block gathers its cells through ChangeCell and pushes one step. Row 0 holds
 * the captions and column 0 the row headers, so data starts at 1.
 */
#include "app/framework/grid/GridFormView.h"

#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/grid/TableFunctions.h"

#include <QBoxLayout>

namespace {

// Row comes first here, while tagGridCell starts with the column; both are filled by position.
struct tagPlace
{
    int row = 0;
    int column = 0;
    bool operator==(const tagPlace&) const = default;
};

struct tagSearch
{
    const CVSFlexGrid& grid;
    QString text;
    Qt::CaseSensitivity sensitivity;
    bool wholeCell;

    tagPlace Current() const { return {grid.GetRow(), grid.GetCol()}; }

    bool Matches(tagPlace place) const
    {
        const QString cell = grid.GetText(place.row, place.column);
        return wholeCell ? cell.compare(text, sensitivity) == 0 : cell.contains(text, sensitivity);
    }

    /// Runs down each column in turn.
    std::optional<tagPlace> FirstFrom(int startRow) const
    {
        for (int column = 1; column < grid.GetCols(); ++column) {
            if (const int row = grid.FindRow(text, startRow, column, sensitivity, wholeCell); row > 0)
                return tagPlace{row, column};
        }
        return std::nullopt;
    }

    // Starts on the current row itself. If that brings back the current cell, the search runs
    // again from the row below, or it would never leave a match.
    std::optional<tagPlace> Down() const
    {
        const std::optional<tagPlace> hit = FirstFrom(Current().row);
        return hit == Current() ? FirstFrom(Current().row + 1) : hit;
    }

    std::optional<tagPlace> Up() const
    {
        // Goes up row by row, trying cells from left to right and ending a row at the current
        // cell. From row 4, column 3, it tries columns 1 and 2 of row 4, then row 3 from column 1.
        // With row 0 current it starts at the last row.
        for (int row = Current().row > 0 ? Current().row : grid.GetRows() - 1; row >= 1; --row) {
            for (tagPlace place{row, 1}; place.column < grid.GetCols() && place != Current(); ++place.column) {
                if (Matches(place))
                    return place;
            }
        }
        return std::nullopt;
    }
};

} // namespace

CGridFormView::CGridFormView(CMDIDocument& document) : m_owner(document), m_grid(new CVSFlexGrid)
{
    m_grid->setObjectName("grid");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_grid);
    setFocusProxy(m_grid);
    ConnectGrid();
}

CGridFormView::~CGridFormView()
{
    // An open editor reports its end when the widget goes, and by then the hooks are gone.
    m_grid->disconnect(this);
}

void CGridFormView::ConnectGrid()
{
    // `handled` refers to a variable of the sender, so the connection has to stay direct; a queued
    // one could not return the answer.
    connect(m_grid, &CVSFlexGrid::gridKeyDown, this, [this](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
        handled = OnGridKeyDown(key, modifiers);
    });
    connect(m_grid, &CVSFlexGrid::gridMouseDown, this, &CGridFormView::OnGridMouseDown);
    connect(m_grid, &CVSFlexGrid::gridDoubleClicked, this, [this](int row, int column) {
        // The second of two quick clicks on a caption sorts like the first.
        if (row == 0)
            OnGridMouseDown(Qt::LeftButton, row, column);
        else
            OnGridDblClick(row, column);
    });
    connect(m_grid, &CVSFlexGrid::gridBeforeEdit, this,
            [this](int row, int column) { m_textBeforeEdit = m_grid->GetText(row, column); });
    connect(m_grid, &CVSFlexGrid::gridAfterEdit, this, &CGridFormView::OnGridAfterEdit);
}

void CGridFormView::AddAboveGrid(QWidget* widget)
{
    // The cast relies on the QVBoxLayout from the constructor. Index 0 puts the widget added last
    // at the top.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, widget);
}

// A command is offered to the open cell editor first and reaches the view's own method if it is
// not taken there. Undo and redo skip that step and are disabled during an edit. The lambdas
// outlive this call, so they capture the command and the method by value.
void CGridFormView::AddEditCommands(CCommandTarget& view)
{
    const auto add = [&](Command command, auto run, CCommandTarget::Rule enabled) {
        const auto runHereOrInEditor = [this, command, run] {
            if (!RunInCellEditor(m_grid->GetEditor(), command))
                (this->*run)();
        };
        view.AddCommand(command, runHereOrInEditor, std::move(enabled));
    };
    add(Command::SelectAll, &CGridFormView::SelectAll, [this] { return m_grid->GetRows() > 1; });
    const auto mayChange = [this] { return IsEditing() || (CanEdit() && !IsReport()); };
    add(Command::Clear, &CGridFormView::ClearSelection, mayChange);
    add(Command::Cut, &CGridFormView::Cut, mayChange);
    add(Command::Copy, &CGridFormView::Copy,
        [this, mayChange] { return IsEditing() || (HasCellSelection() && mayChange()); });
    add(Command::Paste, &CGridFormView::Paste, [this] { return CanPaste(); });

    view.AddCommand(
        Command::Undo, [this] { Replay(&CCommandHistory::Undo); },
        [this] { return !IsEditing() && CanEdit() && History().CanUndo(); });
    view.AddCommand(
        Command::Redo, [this] { Replay(&CCommandHistory::Redo); },
        [this] { return !IsEditing() && CanEdit() && History().CanRedo(); });
    view.AddCommand(Command::GotoLine, [this] { GotoLine(); });
    AddFindCommands(view, m_owner.Services().tools);
}

DataType CGridFormView::GetDataTypeFromName(const QString& name)
{
    const DataType type = DataTypeFromName(name);
    return type == DataType::None ? DataType::Bool : type;
}

// The grid itself selects rows from their header, and follows a right click on a cell.
void CGridFormView::OnGridMouseDown(Qt::MouseButton button, int row, int column)
{
    if (!CanEdit())
        return;
    if (button == Qt::LeftButton && row == 0)
        SortByColumn(column);
    if (button != Qt::RightButton || row == 0 || column != 0)
        return;
    const CVSFlexGrid::tagRange range = m_grid->GetSelection();
    // A selection from column 0 or 1 to the last column counts as whole rows. With rows 2 to 5
    // selected so, a right click on header 3 keeps them, while one on header 7 selects the first
    // cell of row 7.
    const bool wholeRows = range.firstColumn <= 1 && range.lastColumn == m_grid->GetCols() - 1;
    if (!wholeRows || row < range.firstRow || row > range.lastRow)
        SelectCell(row, 1);
}

void CGridFormView::SelectCell(int row, int column)
{
    if (!m_grid->IsRowVisible(row))
        m_grid->SetTopRow(row);
    m_grid->Select(row, column);
}

void CGridFormView::SelectAll()
{
    m_grid->Select(1, 1, m_grid->GetRows() - 1, m_grid->GetCols() - 1);
}

bool CGridFormView::HasCellSelection() const
{
    const CVSFlexGrid::tagRange range = m_grid->GetSelection();
    // False after SortRows, which selects row 0 and column 0.
    return range.firstRow > 0 && range.firstColumn > 0;
}

void CGridFormView::SortByColumn(int column)
{
    const SortSetting setting = column == 0 ? SortSetting::None : GetSortSetting(column);
    if (setting == SortSetting::None)
        return;
    // One direction serves all columns, so a click on another column turns it round as well. It
    // starts as false, so unless a view sets it, the first custom sort is ascending.
    m_sortAscending = !m_sortAscending;
    SortRows(column, setting);
    RefreshPage();
}

void CGridFormView::SortRows(int column, SortSetting setting)
{
    const CWaitCursor wait;
    // An open edit is finished before the rows move, while its row number still holds.
    m_grid->CommitEdit();
    m_grid->WriteManyCells([&] {
        if (setting == SortSetting::Custom)
            m_grid->SortRows([&](int row, int otherRow) { return OnGridCompare(row, otherRow, column) < 0; });
        else
            m_grid->SortRows(column, setting == SortSetting::TextAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    // The recorded steps name rows by their old numbers, and after a sort they would write into
    // other rows.
    History().Clear();
    RefreshFromRow(1);
    m_grid->Select(0, 0);
}

int CGridFormView::OnGridCompare(int row, int otherRow, int column) const
{
    // The direction is passed on instead of the sign being turned, since empty cells come last
    // both ways.
    return CompareCellTexts(m_grid->GetText(row, column), m_grid->GetText(otherRow, column), m_sortAscending);
}

void CGridFormView::MarkModified()
{
    m_owner.SetModifiedFlag();
}

void CGridFormView::RecordCommand(GridChange kind, std::vector<int> rows, GridCells cells)
{
    // The command keeps a reference to this view, whose own member the history is.
    History().Push(std::make_unique<CGridCommand>(*this, kind, std::move(rows), std::move(cells)));
    MarkModified();
}

void CGridFormView::RecordCellEdit(int row, int column)
{
    // If CommitCell has put the old text back by now, the texts are equal and no step is made.
    if (const QString text = m_grid->GetText(row, column); text != m_textBeforeEdit)
        RecordCommand(GridChange::CellTexts, {}, {{column, row, text, m_textBeforeEdit}});
}

void CGridFormView::Replay(void (CCommandHistory::*step)())
{
    (History().*step)();
    RefreshFromRow(1);
}

tagGridCell CGridFormView::ChangeCell(int row, int column, const QString& text)
{
    const QString before = m_grid->GetText(row, column);
    if (text != before) {
        m_grid->SetText(row, column, text);
        CommitCell(row, column);
    }
    // Read again, because CommitCell may have put the old text back. If it refuses "x" in a cell
    // with "5", both texts of the result are "5".
    return {column, row, m_grid->GetText(row, column), before};
}

void CGridFormView::ClearCells(int row, int firstColumn, int lastColumn, GridCells& changes)
{
    for (int column = firstColumn; column <= lastColumn; ++column) {
        if (IsCellEditable(row, column))
            changes.push_back(ChangeCell(row, column, {}));
    }
}

// One editable cell with a text is enough. ClearSelection asks this first, so clearing an empty
// block leaves no step in the history.
bool CGridFormView::CanDeleteSelection() const
{
    if (!HasCellSelection() || !CanEdit())
        return false;
    const CVSFlexGrid::tagRange range = m_grid->GetSelection();
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            if (IsCellEditable(row, column) && !m_grid->GetText(row, column).isEmpty())
                return true;
        }
    }
    return false;
}

void CGridFormView::ClearSelection()
{
    if (!CanDeleteSelection())
        return;
    const CVSFlexGrid::tagRange range = m_grid->GetSelection();
    GridCells changes;
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        ClearCells(row, range.firstColumn, range.lastColumn, changes);
    RecordCommand(GridChange::CellTexts, {}, std::move(changes));
}

bool CGridFormView::Copy()
{
    if (!HasCellSelection() || GetClipboardFormat().isEmpty())
        return false;
    const CVSFlexGrid::tagRange range = m_grid->GetSelection();
    GridCells cells;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            cells.push_back({column, row, m_grid->GetText(row, column), {}});
    }
    if (CClipboard().SetData(GetClipboardFormat(), StoreGridCells(std::move(cells))))
        return true;
    m_owner.Services().prompts.Warn(tr("The clipboard is not available. Try again."));
    return false;
}

void CGridFormView::Cut()
{
    // Without a clipboard format Cut just clears. With one, a failed copy leaves the cells as they
    // are, so their texts are not lost.
    if (Copy() || GetClipboardFormat().isEmpty())
        ClearSelection();
}

bool CGridFormView::CanPaste() const
{
    if (!CanEdit())
        return false;
    const QString format = GetClipboardFormat();
    // During an edit the text goes to the cell editor, so the view's format and the clipboard are
    // not examined.
    return IsEditing() || (m_grid->GetRow() > 0 && !format.isEmpty() && CClipboard::HasData(format));
}

void CGridFormView::Paste()
{
    const std::optional<GridCells> cells =
        LoadGridCells(CClipboard::GetData(GetClipboardFormat()).value_or(QByteArray()));
    // Damaged bytes bring a warning, while a valid but empty list is passed over in silence.
    if (!cells)
        m_owner.Services().prompts.Warn(tr("The cells on the clipboard cannot be read. Copy them again."));
    else if (!cells->empty())
        PasteCells(*cells);
}

void CGridFormView::GotoLine()
{
    // Line numbers equal row numbers, so the highest one is the row count less the caption row.
    if (const std::optional<int> line = AskForLine(*this, m_owner.Services().prompts, m_grid->GetRows() - 1)) {
        SelectCell(*line, 1);
        m_grid->setFocus();
    }
}

void CGridFormView::FindNext(const QString& text, bool down, bool matchCase, bool wholeWord)
{
    // `wholeWord` is applied to the whole cell: "rate" then does not match "base rate".
    const tagSearch search{*m_grid, text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive, wholeWord};
    if (const std::optional<tagPlace> hit = down ? search.Down() : search.Up()) {
        // The hit becomes the current cell, from which the next search goes on.
        SelectCell(hit->row, hit->column);
        m_grid->setFocus();
    } else {
        m_owner.Services().prompts.Inform(tr("No further \"%1\" was found.").arg(text));
    }
}
