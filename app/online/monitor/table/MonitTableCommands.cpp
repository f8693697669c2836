/*
 * Registers the monitor table's commands and carries them out on the selected rows. Table commands
 * pass through AddTableCommand, which ends the open edit and drops the command if there is no
 * table. Edits then go to the cells or the table's rows, while the online commands hand rows to
 * the request object or call a service, and are enabled only during monitoring. The commands look
 * up the selection and the current row when they run, not when they are registered.
 */
#include "app/framework/controls/WaitCursor.h"
#include "app/online/monitor/table/MonitTablePane.h"
#include "app/online/monitor/table/MonitValues.h"
#include "app/services/Help.h"
#include "app/services/commands/CommandRouter.h"

#include <QClipboard>
#include <QRegularExpression>

using namespace ns_flexgrid;

// What is being typed counts: it may be the very value that the command is to send.
void CMonitTablePane::AddTableCommand(Command command, std::function<void()> run, Rule enabled, Rule checked)
{
    const auto commitAndRun = [this, run = std::move(run)] {
        m_grid->EndEdit();
        // Checked when the command runs, so the table may come and go after the registration.
        if (m_table)
            run();
    };
    AddCommand(command, commitAndRun, std::move(enabled), std::move(checked));
}

void CMonitTablePane::AddEditCommands()
{
    AddTableCommand(Command::Clear, [this] { Clear(); });
    AddTableCommand(Command::Copy, [this] { Copy(); });
    AddTableCommand(Command::Cut, [this] {
        // Copying has to come first, as Clear empties the very cells that are copied.
        Copy();
        Clear();
    });
    AddTableCommand(Command::Paste, [this] { Paste(); });
    AddTableCommand(Command::SelectAll, [this] { m_grid->SelectAll(); });
    AddTableCommand(Command::TableFillDown, [this] { FillDown(); });
    AddTableCommand(
        Command::TableFillAddresses, [this] { FillAddresses(); }, [this] { return Selection().left == Element; });
    for (const Command append : {Command::TableAppendRow, Command::AppendRow})
        AddTableCommand(append, [this] { OnAppendRow(); });
    AddTableCommand(Command::InsertRow, [this] { InsertRow(m_grid->GetCurrentCell().row); });
    AddTableCommand(Command::DeleteRows, [this] { DeleteRows(); });
    // Registered without the table wrapper, so help works without a table and leaves an open edit
    // alone.
    AddCommand(Command::ContextHelp, [this] { m_services.help.WinHelp(HelpContext::MonitorTable); });

    AddDisplayModeCommand(Command::TableBinary, DisplayMode::Bin);
    AddDisplayModeCommand(Command::TableDecimal, DisplayMode::Dec);
    AddDisplayModeCommand(Command::TableHexadecimal, DisplayMode::Hex);
}

// The same test of the current row serves to enable the command and to guard its check mark. The
// action itself does not test for a row and relies on the command being enabled.
void CMonitTablePane::AddDisplayModeCommand(Command command, DisplayMode mode)
{
    const auto current = [this] { return RowAt(m_grid->GetCurrentCell().row); };
    const auto allowed = [=] {
        return current() && std::ranges::count(AllowedDisplayModes(current()->GetDataType()), mode) > 0;
    };
    const auto choose = [=, this] {
        m_rules.SetDisplayMode(*current(), mode);
        OnTableEdited(true);
    };
    // The test comes first because it also makes sure that there is a current row to ask for its
    // mode.
    AddTableCommand(command, choose, allowed, [=] { return allowed() && current()->GetDisMode() == mode; });
}

void CMonitTablePane::AddOnlineCommands()
{
    const auto selected = [this] { return RowsBetween(Selection().top, Selection().bottom); };
    const std::pair<Command, std::function<void()>> commands[] = {
        {Command::TableWriteAll, [this] { m_requests.Write(RowsBetween(0, RowCount() - 1)); }},
        {Command::TableWriteSelected, [=, this] { m_requests.Write(selected()); }},
        {Command::TableForce, [=, this] { m_requests.Force(selected()); }},
        {Command::TableFreeForce, [=, this] { m_requests.Free(selected()); }},
        {Command::TableFreeAllForces, [this] { m_services.monitor.FreeAllForcedElements(); }},
        {Command::TableShowForces, [this] { m_services.tools.ShowDebugMonitorDlg(); }},
    };
    for (const auto& [command, run] : commands)
        AddTableCommand(command, run, [this] { return m_monitoring; });

    // These send without asking, and would otherwise reach the contact under the cursor of the ladder behind.
    for (const Command command :
         {Command::WriteOn, Command::WriteOff, Command::WriteRisingEdge, Command::WriteFallingEdge})
        AddCommand(command, {}, [] { return false; });
}

// The position counts from the grid's viewport, not from the grid's outer edge, and is mapped to
// the screen from there.
void CMonitTablePane::ShowContextMenu(QPoint position)
{
    using enum Command;
    m_grid->activateWindow();
    m_grid->setFocus();
    // clang-format off
    m_services.commands.ShowMenu(*m_grid, m_grid->viewport()->mapToGlobal(position), {
        TableWriteSelected, TableWriteAll, Separator,
        TableForce, TableFreeForce, TableFreeAllForces, TableShowForces, Separator,
        TableBinary, TableDecimal, TableHexadecimal, Separator,
        Cut, Copy, Paste, Clear, SelectAll, TableFillDown, TableFillAddresses, Separator,
        InsertRow, TableAppendRow, DeleteRows});
    // clang-format on
}

// Normalized, so the direction in which the user selected does not matter. If the top or the
// bottom is no row of the table, the result runs from 0 to -1, and loops from top to bottom do
// nothing.
tagCellRange CMonitTablePane::Selection() const
{
    const tagCellRange range = m_grid->GetSelection().Normalized();
    return RowAt(range.top) && RowAt(range.bottom) ? range : tagCellRange{.top = 0, .bottom = -1};
}

// Ends at the first number that has no row, even before the last one asked for.
CMonitTableRequests::Rows CMonitTablePane::RowsBetween(int first, int last) const
{
    CMonitTableRequests::Rows rows;
    for (int row = first; row <= last && RowAt(row); ++row)
        rows.push_back(*RowAt(row));
    return rows;
}

void CMonitTablePane::Copy() const
{
    const CWaitCursor wait;
    const tagCellRange range = Selection();
    QString text;
    for (int row = range.top; row <= range.bottom; ++row) {
        // Tabs part the cells and each row ends in a line break, the form that Paste takes apart
        // again.
        for (int column = range.left; column <= range.right; ++column)
            text += GetCellText(row, column) + (column < range.right ? "\t" : "\r\n");
    }
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void CMonitTablePane::Paste()
{
    const CWaitCursor wait;
    // Keeps only what stands before the first null character.
    const QString text = QGuiApplication::clipboard()->text().section(QChar::Null, 0, 0);
    // The pair comes first in the pattern, so that \r\n counts as one line break and not as two.
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    // Copy ends its last row with a line break too. Without this step, the empty line behind it
    // would empty a cell in the row below. An empty clipboard gives one empty line, so the list
    // has a last entry here and nothing is pasted.
    if (lines.last().isEmpty())
        lines.removeLast();

    const tagCell start = m_grid->GetCurrentCell();
    // Lines beyond the last row of the table are dropped; pasting adds no rows.
    for (int line = 0; line < lines.size() && RowAt(start.row + line); ++line) {
        for (int column = start.column; const QString& field : lines[line].split(u'\t'))
            SetCellText(start.row + line, column++, field);
    }
}

void CMonitTablePane::Clear()
{
    const tagCellRange range = Selection();
    for (int row = range.top; row <= range.bottom; ++row) {
        // The value first: without its element a row takes no edits, and the value would come back with the next one.
        for (const Column column : {NewValue, Element}) {
            // Cells of the other columns keep their content even when they are selected.
            if (range.Contains({column, row}))
                SetCellText(row, column, {});
        }
    }
}

// Copies the top left cell of the selection down its left column; further columns are not filled.
// An empty top cell changes nothing.
void CMonitTablePane::FillDown()
{
    const tagCellRange range = Selection();
    const QString text = GetCellText(range.top, range.left);
    for (int row = range.top + 1; row <= range.bottom && !text.isEmpty(); ++row)
        SetCellText(row, range.left, text);
}

void CMonitTablePane::FillAddresses()
{
    const tagCellRange range = Selection();
    int row = range.top;
    // The row advances before it is written, so the top one keeps its address. With rows 2 to 5
    // selected and D10 in row 2, rows 3 to 5 get D11 to D13. If fewer addresses follow, the
    // remaining rows stay as they are.
    for (const QString& address : m_rules.FollowingAddresses(*RowAt(range.top), range.bottom - range.top))
        SetCellText(++row, Element, address);
}

void CMonitTablePane::InsertRow(int row)
{
    if (!m_table)
        return;
    m_table->GetElemMonitArray().AddElemAt(row);
    OnTableEdited(true);
}

void CMonitTablePane::DeleteRows()
{
    const tagCellRange range = Selection();
    if (range.bottom < range.top)
        return;
    // From the bottom up, because removing a row moves those below it: for rows 2 to 4, removing 4
    // first leaves 3 and 2 where they were. The edit is reported once, after the last removal.
    for (int row = range.bottom; row >= range.top; --row)
        m_table->GetElemMonitArray().RemoveAt(row);
    OnTableEdited(true);
}
