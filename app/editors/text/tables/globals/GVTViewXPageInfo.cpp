/*
 * Connects a grid to the rows of one class of elements: it supplies the cells' texts and colors,
 * and turns typing, pasting, clearing and row commands into undoable steps. Edit opens a group in
 * the history, in which ApplyCellText, InsertRow and DeleteRow just queue actions; when the
 * actions are applied they come back to the same methods, which then change m_rows and set
 * m_changed. PublishChanges finally announces the whole step once. While m_stale is set the rows
 * may point to deleted items, so they must be rebuilt before they are read.
 */
#include "app/editors/text/tables/globals/GVTViewXPageInfo.h"

#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/documents/MDIDocument.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/Events.h"

#include <QRegularExpression>
#include <QStyle>

using namespace ns_flexgrid;

namespace {

// The caption is kept untranslated, since the table is a compile-time constant; CreateGrid passes
// it through tr when the column is made.
struct tagColumnLook
{
    const char* caption;
    int width;
};

/// In the order of GVTField.
constexpr tagColumnLook ColumnLooks[] = {
    {"", 55},
    {QT_TRANSLATE_NOOP("CGVTViewXPageInfo", "Name"), 95},
    {QT_TRANSLATE_NOOP("CGVTViewXPageInfo", "Address"), 95},
    {QT_TRANSLATE_NOOP("CGVTViewXPageInfo", "Access"), 95},
    {QT_TRANSLATE_NOOP("CGVTViewXPageInfo", "Uses"), 95},
    {QT_TRANSLATE_NOOP("CGVTViewXPageInfo", "Comment"), 420},
};

constexpr int TileSize = 16;
constexpr tagColor NumberTextColor{0x000000};
constexpr tagColor NumberColor{0xF0F0F0};
constexpr tagColor OddBlockNumberColor{0xDCDCDC};

/// A line end after the last line starts no further one.
QStringList SplitLines(const QString& text)
{
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    // Text after a null character is dropped. The pattern tries \r\n first so that the pair counts
    // as one line end: "a\r\nb\r\n" splits into "a", "b" and an empty string, which is then
    // removed. Empty text gives no lines.
    QStringList lines = text.section(QChar::Null, 0, 0).split(lineEnd);
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

/// Why the cell has its error image; empty when it has none.
QString FaultOf(const CGVTItem& item, GVTField field)
{
    // The tests run from the specific to the general, and the first that fits gives the text: a
    // name that is both a duplicate and a keyword is reported as a duplicate.
    const quint32 checks = item.GetCheckResult();
    if (field == GVTField::Name && checks & CGVTItem::ConflictName)
        return CGVTViewXPageInfo::tr("Another element has the name %1 too. Each name may stand for one element only.")
            .arg(item.GetName());
    if (field == GVTField::Name && checks & CGVTItem::KeywordName)
        return CGVTViewXPageInfo::tr("%1 is an address, an instruction or a data type, so it cannot be a name.")
            .arg(item.GetName());
    if (field == GVTField::Name && !item.IsNameOk())
        return CGVTViewXPageInfo::tr("This name cannot be used.");
    if (field == GVTField::Address && checks & CGVTItem::ConflictAddress)
        return CGVTViewXPageInfo::tr("Another row has the address %1 too.").arg(item.GetAddress());
    if (field == GVTField::Address && checks & CGVTItem::WrongAddress)
        return CGVTViewXPageInfo::tr("%1 is no address of an element of this PLC.").arg(item.GetAddress());
    return {};
}

} // namespace

CGVTViewXPageInfo::CGVTViewXPageInfo(CMDIDocument& document, ElemClass list, const CRHVEventSlot& viewSlot)
    : m_document(document), m_viewSlot(viewSlot), m_rows(document.Services().module.GetDataCenter(), list),
      m_fields(m_rows.GetFields())
{
    CreateGrid();
}

CGVTViewXPageInfo::~CGVTViewXPageInfo()
{
    // The grid outlives this destructor body by a moment and must not call back into a page that
    // is being taken apart.
    m_grid->SetEventListener(nullptr);
}

void CGVTViewXPageInfo::CreateGrid()
{
    m_grid = std::make_unique<CFlexGrid>();
    m_grid->setObjectName("grid" + ElemClassName(m_rows.GetList()));
    for (const GVTField field : m_fields) {
        const tagColumnLook& look = ColumnLooks[static_cast<size_t>(field)];
        m_grid->AddColumn(tr(look.caption), look.width, TextFlag::VCenter);
    }
    m_grid->SetMaxTileSize(TileSize);
    // Matches the sort order that CGVTPageRows starts with.
    m_grid->SetSortMark(ColumnOf(GVTField::Address), SortMark::Up);
    m_grid->SetColumnToolTip(ColumnOf(GVTField::Use),
                             tr("How often the program uses the element, as of the last compile: named as an "
                                "operand / taken up without a name, as the second word of a 32-bit value is."));
    m_errorImage = m_grid->LoadImage(m_grid->style()->standardIcon(QStyle::SP_MessageBoxCritical));
    // Set last, so that building the columns does not call back into the page.
    m_grid->SetEventListener(this);
}

bool CGVTViewXPageInfo::HasCell(int row, int column) const
{
    return row >= 0 && row < m_rows.GetCount() && column >= 0 && column < std::ssize(m_fields);
}

// Columns shift with the class: Use is column 3 on page X, which has no Access, but column 4 on
// page SM.
int CGVTViewXPageInfo::ColumnOf(GVTField field) const
{
    return static_cast<int>(std::ranges::find(m_fields, field) - m_fields.begin());
}

void CGVTViewXPageInfo::MarkStale()
{
    m_stale = true;
    // For a page in sight the repaint leads to GetCellInfo, which schedules the rebuild.
    m_grid->Invalidate();
}

void CGVTViewXPageInfo::RefreshRows()
{
    // An open editor belongs to a row as it is now.
    if (m_stale)
        m_grid->EndEdit();
    // Tested again because EndEdit may store the text through SetCellText, which rebuilds stale
    // rows itself and clears the flag.
    if (m_stale)
        RebuildRows();
}

void CGVTViewXPageInfo::RebuildRows()
{
    const CWaitCursor wait;
    m_stale = false;
    CGVTFileData* table = m_document.Services().module.GetDataCenter().GetGVTData();
    // The page Other is topped up to its least number of rows before the rows are read. That
    // alters the table, so m_changed is set and the document counts as modified.
    if (table && m_rows.GetList() == ElemClass::Other && table->GetSize(ElemClass::Other) < table->LeastOtherRows) {
        table->InitializeOtherElem();
        m_changed = true;
    }
    Reorder([this] { m_rows.Rebuild(); });
    PublishChanges();
}

void CGVTViewXPageInfo::Reorder(const std::function<void()>& change)
{
    const CGVTPageRows::Identities order = m_rows.GetOrder();
    change();
    // Compares the identities of the rows, not their texts. If A, B, C became A, C, B, a step
    // recorded for row 1 would hit C instead of B; if nothing moved, undo stays available.
    if (m_rows.GetOrder() != order)
        m_history.Clear();
    m_grid->SetRowCount(m_rows.GetCount());
    m_grid->Invalidate();
}

void CGVTViewXPageInfo::OnHeaderClick(int column)
{
    if (m_fields.at(column) == GVTField::Number)
        return;
    // Sorting reads the items, so stale rows are rebuilt first.
    RefreshRows();
    Reorder([&] { m_rows.SortBy(m_fields[column]); });
    m_grid->SetSortMark(column, m_rows.IsAscending() ? SortMark::Up : SortMark::Down);
}

QString CGVTViewXPageInfo::GetCellText(int row, int column) const
{
    return !m_stale && HasCell(row, column) ? m_rows.GetText(row, m_fields[column]) : QString();
}

bool CGVTViewXPageInfo::GetCellInfo(int row, int column, tagCellInfo& info)
{
    // A page in sight beside the active window. It must not change its rows while they are being painted.
    if (m_stale)
        QTimer::singleShot(0, m_grid.get(), [this] { RefreshRows(); });
    if (m_stale || !HasCell(row, column))
        return false;

    ColorCell({column, row}, info);
    const CGVTItem& item = m_rows.At(row).GetItem();
    const GVTField field = m_fields[column];
    if ((field == GVTField::Name && !item.IsNameOk()) ||
        (field == GVTField::Address && m_rows.IsEditable(field) && !item.IsAddressOk()))
        info.images[0] = m_errorImage;
    info.text = m_rows.GetText(row, field);
    info.toolTip = FaultOf(item, field);
    return true;
}

void CGVTViewXPageInfo::ColorCell(tagCell cell, tagCellInfo& info) const
{
    const auto color = [this](QPalette::ColorRole role) { return tagColor::FromQColor(m_grid->palette().color(role)); };
    // The first case that fits decides: the number column keeps its look even when selected, with
    // a darker shade for the odd blocks of class U. The current cell is left out of the highlight.
    if (m_fields[cell.column] == GVTField::Number) {
        const bool oddBlock = m_rows.GetList() == ElemClass::U && m_rows.At(cell.row).GetBlock() % 2 != 0;
        info.textColor = NumberTextColor;
        info.backColor = oddBlock ? OddBlockNumberColor : NumberColor;
    } else if (m_grid->GetSelectionMode() != SelectionMode::Cell && m_grid->GetSelection().Contains(cell) &&
               cell != m_grid->GetCurrentCell()) {
        info.textColor = color(QPalette::HighlightedText);
        info.backColor = color(QPalette::Highlight);
    } else if (!IsEditable(cell.row, cell.column)) {
        info.backColor = color(QPalette::Button);
    }
}

bool CGVTViewXPageInfo::CanEditCell(int row, int column, EditorKind&)
{
    RefreshRows();
    return IsEditable(row, column);
}

void CGVTViewXPageInfo::SetCellText(int row, int column, const QString& text)
{
    if (m_stale && HasCell(row, column)) {
        // The text was typed for the row as it stood before the rebuild, so that row is found
        // again by identity. If it is gone, the search ends at the row count, and ApplyCellText
        // refuses a row that does not exist.
        const CGVTItemHolder::Identity edited = m_rows.GetIdentity(row);
        RebuildRows();
        const CGVTPageRows::Identities order = m_rows.GetOrder();
        row = static_cast<int>(std::ranges::find(order, edited) - order.begin());
    }
    Edit([&] { ApplyCellText(row, column, text); });
}

bool CGVTViewXPageInfo::ApplyCellText(int row, int column, const QString& text)
{
    if (!IsEditable(row, column) || text == GetCellText(row, column))
        return false;
    // Without an open group this is an action being applied: the text is stored exactly as given,
    // with no tidying and no new step.
    if (!m_history.IsGroupOpen()) {
        m_rows.SetText(row, m_fields[column], text);
        m_changed = true;
        return true;
    }
    // Tidied here and not when it is applied, so that undo and redo swap exactly the texts that were stored.
    QString normalized = m_rows.Normalized(m_fields[column], text);
    // Typed text that differs from the stored one only until it is tidied adds no action.
    if (normalized == GetCellText(row, column))
        return false;
    m_history.AddAction(std::make_unique<CActionGVTItemChange>(*this, row, column, std::move(normalized)));
    return true;
}

bool CGVTViewXPageInfo::InsertRow(int row)
{
    // A row out of range, such as -1, means the end. It is settled before the action is made, so
    // that the step names the real row.
    if (row < 0 || row > m_rows.GetCount())
        row = m_rows.GetCount();
    if (m_history.IsGroupOpen()) {
        m_history.AddAction(std::make_unique<CActionGVTItemAddRow>(*this, row));
    } else {
        m_rows.Insert(row);
        m_changed = true;
    }
    return true;
}

bool CGVTViewXPageInfo::DeleteRow(int row)
{
    if (!HasCell(row, 0))
        return false;
    if (m_history.IsGroupOpen()) {
        m_history.AddAction(std::make_unique<CActionGVTItemDeleteRow>(*this, row));
    } else {
        m_rows.Delete(row);
        m_changed = true;
    }
    return true;
}

void CGVTViewXPageInfo::Edit(const std::function<void()>& queueActions)
{
    const CWaitCursor wait;
    // Keeps the group open while queueActions runs, so that everything it queues is undone
    // together.
    CActionTransaction transaction(m_history);
    queueActions();
    transaction.Commit();
    PublishChanges();
}

void CGVTViewXPageInfo::PublishChanges()
{
    // The flag is reset before the event goes out, so a nested call announces nothing twice. An
    // edit that changed nothing does not mark the document as modified.
    if (!std::exchange(m_changed, false))
        return;
    m_grid->SetRowCount(m_rows.GetCount());
    m_grid->Invalidate();
    m_document.SetModifiedFlag();
    CRHVEventManager::Instance().RaiseEvent(&m_viewSlot, CRHVEventGVTChanged());
}

void CGVTViewXPageInfo::Undo()
{
    m_history.Undo();
    PublishChanges();
}

void CGVTViewXPageInfo::Redo()
{
    m_history.Redo();
    PublishChanges();
}

bool CGVTViewXPageInfo::CopyAsText()
{
    const tagCellRange range = m_grid->GetSelection().Normalized();
    if (!HasCell(range.top, range.left))
        return false;
    QString text;
    for (int row = range.top; row <= range.bottom; ++row) {
        // Tabs stand between cells and a line end after each row, the form PasteText reads back:
        // two rows of two give "a\tb\r\nc\td\r\n".
        for (int column = range.left; column <= range.right; ++column)
            text += GetCellText(row, column) + (column < range.right ? "\t" : "\r\n");
    }
    return CClipboard().SetText(text);
}

void CGVTViewXPageInfo::PasteText(const QString& text)
{
    const tagCell start = m_grid->GetCurrentCell();
    // Lines beyond the last row are cut off, since pasting adds no rows: with 10 rows and the
    // cursor in row 8, two lines are used.
    const QStringList lines = SplitLines(text).mid(0, m_rows.GetCount() - start.row);
    Edit([&] {
        for (int row = start.row; const QString& line : lines) {
            // The column advances even when a cell is refused, so texts meant for locked columns
            // are skipped and the rest stay aligned.
            for (int column = start.column; const QString& cell : line.split(u'\t'))
                ApplyCellText(row, column++, cell);
            ++row;
        }
    });
}

void CGVTViewXPageInfo::ClearCells(tagCellRange range)
{
    for (int row = range.top; row <= range.bottom; ++row) {
        // Cells that cannot be edited are refused by ApplyCellText, so a range across locked
        // columns clears just the others.
        for (int column = range.left; column <= range.right; ++column)
            ApplyCellText(row, column, {});
    }
}

void CGVTViewXPageInfo::ClearSelection()
{
    Edit([this] { ClearCells(m_grid->GetSelection().Normalized()); });
}

void CGVTViewXPageInfo::AppendRow()
{
    Edit([this] { InsertRow(m_rows.GetCount()); });
    // Has to follow Edit, because the new row exists once the step is committed and the grid has
    // its new row count.
    GotoRow(m_rows.GetCount() - 1);
}

void CGVTViewXPageInfo::DeleteCurrentRow()
{
    const int row = m_grid->GetCurrentCell().row;
    Edit([&] {
        // Clearing first sends the empty name and address through SetText, which renews the
        // conflict marks of rows that shared them; deleting a row does not. If there is no current
        // row, both calls do nothing.
        ClearCells({0, row, m_grid->GetColumnCount() - 1, row});
        DeleteRow(row);
    });
}

void CGVTViewXPageInfo::FindRowByAddress(const QString& address)
{
    for (int row = 0; row < m_rows.GetCount(); ++row) {
        // The comparison is exact, so the caller passes the address in the form the table shows.
        // Without a match the selection stays as it is.
        if (m_rows.GetText(row, GVTField::Address) == address) {
            GotoRow(row);
            return;
        }
    }
}
