/*
 * Shows a local variable table in a grid and writes edits, row commands and pastes back into it.
 * Grid row 0 holds the headers, so row r stands for table item r - 1. An edited cell runs through
 * OnGridAfterEdit() and CommitCell() to StoreCell(); then RefreshFromRow() brings marks, addresses
 * and grid into line with the table. Changes that could pass a limit are put to a fresh CLVTUsage
 * first, and Permit() shows its refusal. The table belongs to the caller and may be null, which
 * CanEdit() and HasRow() both cover.
 */
#include "app/editors/text/tables/locals/LVTView.h"

#include "app/editors/text/tables/locals/LVTRules.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "app/framework/grid/TableFunctions.h"
#include "app/services/commands/CommandRouter.h"
#include "platform/CodePage936.h"
#include "platform/Color.h"

#include <QContextMenuEvent>

namespace {

constexpr int MaxNameBytes = 16;
constexpr int MaxCommentBytes = 40;
constexpr std::array ColumnWidths = {53, 100, 100, 100, 133};
constexpr tagColor MarkedNameColor{125};

} // namespace

// Gathers what one paste does, so that PasteCells() can record it as a single command however many
// cells it touches.
struct CLVTView::tagPaste
{
    std::vector<int> addedRows;
    GridCells changes;
    /// Shown once, at the end.
    QString refusal;

    bool Permit(const QString& reason)
    {
        // Keeps the first reason, so a paste with many refused cells ends in one warning.
        if (refusal.isEmpty())
            refusal = reason;
        return reason.isEmpty();
    }
};

CLVTView::CLVTView(CMDIDocument& document) : CGridEditorView(document)
{
    setObjectName("localVariables");
    CreateColumns();
    AddRowCommands();
}

void CLVTView::CreateColumns()
{
    CVSFlexGrid& grid = Grid();
    grid.SetHeaders({tr("Address"), tr("Name"), tr("Class"), tr("Data type"), tr("Comment")});
    for (int column = 0; const int width : ColumnWidths)
        grid.SetColWidth(column++, width);
    grid.ColumnStyle(NameColumn).maxBytes = MaxNameBytes;
    // The class cannot be typed in; a new row gets its class from the table.
    grid.ColumnStyle(ClassColumn).editable = false;
    grid.ColumnStyle(CommentColumn).maxBytes = MaxCommentBytes;
    for (const DataType type : AllDataTypes)
        grid.ColumnStyle(TypeColumn).choices << DataTypeName(type);
}

void CLVTView::AddRowCommands()
{
    const auto add = [this](Command command, const std::function<void()>& run, Rule enabled) {
        // A text still in the cell editor is committed before the command runs, since the command
        // may move or delete the row that it belongs to.
        const auto endEditAndRun = [this, run] {
            CommitCellEdit();
            run();
        };
        AddCommand(command, endEditAndRun, std::move(enabled));
    };
    const Rule canEdit = [this] { return CanEdit(); };
    add(Command::AppendRow, std::bind_front(&CLVTView::OnAddRowCommand, this), canEdit);
    add(Command::InsertRow, std::bind_front(&CLVTView::InsertBesideCurrentRow, this, false), canEdit);
    add(Command::InsertRowAfter, std::bind_front(&CLVTView::InsertBesideCurrentRow, this, true), canEdit);
    add(Command::DeleteRows, std::bind_front(&CLVTView::DeleteSelectedRows, this),
        [this] { return CanDeleteSelectedRows(); });
}

void CLVTView::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus();
    GetDocument().Services().commands.ShowMenu(
        *this, event->globalPos(),
        {Command::Undo, Command::Redo, Command::Separator, Command::Cut, Command::Copy, Command::Paste, Command::Clear,
         Command::Separator, Command::InsertRow, Command::InsertRowAfter, Command::AppendRow, Command::DeleteRows});
}

void CLVTView::SetLVTData(CLVTData* variables)
{
    // The recorded steps refer to rows of the old table, so another table clears them.
    // SetProgType() passes the same table again and so keeps the history.
    if (std::exchange(m_table, variables) != variables)
        History().Clear();
    // The program type may come before or after the table. It is remembered, and handed on as soon
    // as both are there.
    if (m_table && m_progType)
        m_table->SetProgType(*m_progType);
    FillGrid();
}

void CLVTView::SetProgType(ProgType type)
{
    m_progType = type;
    SetLVTData(m_table);
}

void CLVTView::SetMonitorState(bool locked)
{
    // This has to come before the lock is set: with the lock on, CanEdit() is false and
    // OnGridAfterEdit() would drop the typed text in favour of the table's.
    if (locked)
        CommitCellEdit();
    m_monitorLock = locked;
    UpdateEditable();
}

bool CLVTView::CanEdit() const
{
    // Not in online edit either, which cannot move the running program's variables. The ladder of a chart's element
    // only shows the chart's.
    const CMDIDocument& document = GetDocument();
    const IShellState& state = document.Services().state;
    return m_table && !m_monitorLock && !state.IsMonitoring() && !state.IsInOutOnline() && !document.IsCrypted() &&
           document.GetEditContext() == EditContext::ProgramUnit;
}

bool CLVTView::IsCellEditable(int, int column) const
{
    // PasteCell() relies on this to pass over address and class cells. The data type is left out
    // too, because it has to go through the limit check instead.
    return column == NameColumn || column == CommentColumn;
}

QString CLVTView::GetClipboardFormat() const
{
    return ClipboardFormat::LocalVariables;
}

bool CLVTView::HasRow(int row) const
{
    return m_table && row >= 1 && row <= m_table->GetSize();
}

void CLVTView::FillGrid()
{
    // One row more than the table has items, for the headers; without a table only the headers
    // stay.
    Grid().SetRows(m_table ? m_table->GetSize() + 1 : 1);
    for (int row = 1; HasRow(row); ++row)
        FillRow(row, m_table->GetItems()[row - 1]);
    UpdateEditable();
}

void CLVTView::FillRow(int row, const CLVTItem& item)
{
    CVSFlexGrid& grid = Grid();
    // The order has to follow the Column enum, whose values index this array below.
    const std::array texts = {item.GetAddress(), item.GetValueName(), item.GetParamTypeStr(), item.GetDataTypeStr(),
                              item.GetComment()};
    for (int column = AddressColumn; column <= CommentColumn; ++column) {
        // The whole grid is filled again after each edit, so cells that already show the right
        // text are left alone.
        if (grid.GetText(row, column) != texts[column])
            grid.SetText(row, column, texts[column]);
    }
    const bool marked = item.GetCheckResult() != LVTCheck::Ok;
    // An invalid QColor takes the colour of an earlier mark away once the name is in order again.
    grid.SetCellTextColor(row, NameColumn, marked ? MarkedNameColor.ToQColor() : QColor());
    grid.SetCellBold(row, NameColumn, marked);
}

void CLVTView::RefreshFromRow(int row)
{
    const IModuleContext& module = GetDocument().Services().module;
    // All names are checked again, not just this row's: renaming one of two equal names has to
    // clear the mark on the other row as well. Addresses are handed out anew from this row on.
    MarkLocalNames(*m_table, module.GetInsQueryer());
    m_table->ReAssignAddress(row - 1, module.GetHDSetQueryer());
    FillGrid();
}

void CLVTView::StoreCell(int row, int column)
{
    if (!HasRow(row))
        return;
    // Stores without asking for limits, so callers have to check a new data type beforehand. A
    // text for the address column is ignored, as addresses are assigned by the table.
    CLVTItem& item = m_table->GetAt(row - 1);
    const QString text = Grid().GetText(row, column);
    if (column == NameColumn)
        item.SetValueName(text.trimmed());
    else if (column == ClassColumn)
        item.SetParamTypeStr(text);
    else if (column == TypeColumn)
        item.SetDataType(GetDataTypeFromName(text));
    else if (column == CommentColumn)
        item.SetComment(text);
}

void CLVTView::CommitCell(int row, int column)
{
    if (!HasRow(row))
        return;
    // A copy, because StoreCell() changes the item in place and the comparison below needs its
    // former state.
    const CLVTItem before = m_table->GetItems()[row - 1];
    const QString refusal = column == TypeColumn ? WhyNoTypeChange(row, Grid().GetText(row, column)) : QString();
    if (refusal.isEmpty())
        StoreCell(row, column);
    if (m_table->GetItems()[row - 1] != before)
        MarkModified();
    // This runs after a refusal too and puts the old data type back into the cell. The warning
    // follows, when grid and table agree again.
    RefreshFromRow(row);
    Permit(refusal);
}

QString CLVTView::WhyNoTypeChange(int row, const QString& typeName) const
{
    const DataType from = m_table->GetItems()[row - 1].GetDataType();
    const DataType to = GetDataTypeFromName(typeName);
    // Choosing the same type again takes up nothing new, so it passes even in a table that is
    // already over a limit.
    return from == to ? QString() : CLVTUsage(*m_table).WhyNoTypeChange(from, to);
}

void CLVTView::OnGridAfterEdit(int row, int column)
{
    // Editing may have been locked while the editor was open; the grid then goes back to what the
    // table holds.
    if (!CanEdit()) {
        FillGrid();
        return;
    }
    Grid().SetText(row, column, OneLineCellText(Grid().GetText(row, column), column == NameColumn));
    if (column == NameColumn)
        RecordCellEdit(row, column);
    CommitCell(row, column);
}

// The document's locks come and go unannounced, so every key and click that could open an editor asks again.
void CLVTView::OnGridMouseDown(Qt::MouseButton button, int row, int column)
{
    UpdateEditable();
    CGridFormView::OnGridMouseDown(button, row, column);
}

bool CLVTView::OnGridKeyDown(int key, Qt::KeyboardModifiers)
{
    UpdateEditable();
    // The key is not reported as handled, so after a row has been appended the grid can still move
    // down into it.
    if (key == Qt::Key_Down && Grid().GetRow() == LastRow())
        TryAppendRow();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    MoveOnByEnter();
    return true;
}

void CLVTView::MoveOnByEnter()
{
    const int row = Grid().GetRow();
    const int column = Grid().GetCol();
    // Enter goes from Name to Data type, skipping the class, then to Comment, and from there to
    // Name in the next row. On the last row that takes a new row; if it is refused, the selection
    // stays.
    if (column != CommentColumn)
        Grid().Select(row, column == NameColumn ? TypeColumn : column + 1);
    else if (row < LastRow() || TryAppendRow())
        Grid().Select(row + 1, NameColumn);
}

void CLVTView::InsertRow(int row)
{
    m_table->AddElemAt(row - 1);
    RefreshFromRow(row);
}

void CLVTView::DeleteRow(int row)
{
    if (HasRow(row))
        m_table->RemoveAt(row - 1);
    // The rows below have moved up, so the addresses change from this row number on.
    RefreshFromRow(row);
}

void CLVTView::AppendRows(int count)
{
    m_table->AddItemToLastLine(count);
    FillGrid();
}

bool CLVTView::Permit(const QString& refusal)
{
    if (!refusal.isEmpty())
        GetDocument().Services().prompts.Warn(refusal);
    return refusal.isEmpty();
}

bool CLVTView::TryAppendRow()
{
    // An appended row counts as a temporary variable, so the parameter limit does not stop it; the
    // bit and word limits can.
    if (!CanEdit() || !Permit(CLVTUsage(*m_table).WhyNoNewRow(ParamType::Temp)))
        return false;
    AppendRows(1);
    return true;
}

void CLVTView::OnAddRowCommand()
{
    if (TryAppendRow())
        RecordCommand(GridChange::RowsAppended, {LastRow()});
}

void CLVTView::InsertBesideCurrentRow(bool below)
{
    // With the header or nothing selected, row 1 is the neighbour. An empty table has no row 1
    // either, and the command appends instead.
    const int neighbour = std::max(Grid().GetRow(), 1);
    if (!HasRow(neighbour)) {
        OnAddRowCommand();
        return;
    }
    // The question is put with the neighbour's class: at 16 parameters, a row beside an IN row is
    // refused and one beside a temporary variable is not.
    if (!Permit(CLVTUsage(*m_table).WhyNoNewRow(m_table->GetItems()[neighbour - 1].GetParamType())))
        return;
    // Below row 3 the new row is 4, which is item 3 and so follows item 2, the neighbour. Above
    // row 3 it becomes row 3 itself.
    const int row = below ? neighbour + 1 : neighbour;
    if (below)
        m_table->AddNextElemAt(neighbour - 1);
    else
        m_table->AddElemAt(neighbour - 1);
    RefreshFromRow(row);

    // Redo inserts before the next row, whose class may be another.
    const QString paramClass = Grid().GetText(row, ClassColumn);
    RecordCommand(GridChange::RowsInserted, {row}, {{ClassColumn, row, paramClass, paramClass}});
}

bool CLVTView::CanDeleteSelectedRows() const
{
    const CVSFlexGrid::tagRange range = Grid().GetSelection();
    // CanEdit() is asked before m_table is used, since it is false without a table. One deletable
    // row is enough; DeleteSelectedRows() clears the others.
    for (int row = range.firstRow; row <= range.lastRow && CanEdit(); ++row) {
        if (m_table->CanDelLine(row - 1))
            return true;
    }
    return false;
}

void CLVTView::DeleteSelectedRows()
{
    const CVSFlexGrid::tagRange range = Grid().GetSelection();
    std::vector<int> rows;
    GridCells cells;
    // Going from the bottom up keeps the numbers of the rows still to come valid, and each
    // recorded number is the one the row had before the command.
    for (int row = range.lastRow; row >= range.firstRow; --row) {
        if (!m_table->CanDelLine(row - 1)) {
            ClearCells(row, NameColumn, CommentColumn, cells);
            continue;
        }
        // The texts have to be read before DeleteRow() takes them away.
        for (int column = NameColumn; column <= CommentColumn; ++column)
            cells.push_back({column, row, Grid().GetText(row, column), Grid().GetText(row, column)});
        // Inserting at the front turns the downward walk into a rising list: rows 4, 3, 2 are
        // recorded as 2, 3, 4.
        rows.insert(rows.begin(), row);
        DeleteRow(row);
    }
    RecordCommand(GridChange::RowsDeleted, std::move(rows), std::move(cells));
    // When the last rows are gone, the selection moves up: deleting rows 4 and 5 of five selects
    // row 3.
    Grid().Select(std::min(range.firstRow, LastRow()), range.firstColumn);
}

void CLVTView::PasteCells(const GridCells& cells)
{
    // Needs at least one cell. Cells are shifted by rows and keep their columns, so the paste has
    // to start in the column of the first one.
    if (cells.front().column != Grid().GetCol()) {
        Permit(tr("Paste into the column from which the first cell was copied."));
        return;
    }
    // A first cell from row 2 pasted at row 5 gives the offset 3, so a cell from row 4 lands in
    // row 7. The sum is 64 bits wide, so a large row number in the clipboard cannot overflow it.
    const qint64 offset = qint64(Grid().GetRow()) - cells.front().row;
    tagPaste paste;
    for (const tagGridCell& cell : cells) {
        // LastRow() grows with each row that PasteCell() appends, so a block can run on past the
        // end row by row; a cell that would leave a gap is skipped.
        if (const qint64 row = cell.row + offset; row >= 1 && row <= LastRow() + 1)
            PasteCell(static_cast<int>(row), cell.column, cell.newText, paste);
    }
    if (!paste.addedRows.empty() || !paste.changes.empty())
        RecordCommand(GridChange::RowsAppendedAndFilled, std::move(paste.addedRows), std::move(paste.changes));
    Permit(paste.refusal);
}

// Rows are added one by one: a new row is a BOOL until its type is pasted, and must not count as one for longer.
void CLVTView::PasteCell(int row, int column, const QString& text, tagPaste& paste)
{
    if (row > LastRow()) {
        if (!paste.Permit(CLVTUsage(*m_table).WhyNoNewRow(ParamType::Temp)))
            return;
        AppendRows(1);
        paste.addedRows.push_back(row);
    }
    // A data type has to fit the limits, while a name or comment lands at once. A refusal here
    // skips this cell and leaves the rest of the paste going.
    const bool lands = column == TypeColumn ? paste.Permit(WhyNoTypeChange(row, text)) : IsCellEditable(row, column);
    if (!lands)
        return;
    // The limits count bytes in code page 936, where a Chinese character takes two, so a name
    // holds 16 ASCII letters or 8 Chinese characters.
    const int maxBytes = column == CommentColumn ? MaxCommentBytes : MaxNameBytes;
    if (tagGridCell change = ChangeCell(row, column, LeftCp936(OneLineCellText(text, column == NameColumn), maxBytes));
        change.newText != change.oldText)
        paste.changes.push_back(std::move(change));
}
