/*
 * Translates between grid numbers, which count the headers, and Qt's indexes: rows differ by one,
 * columns by m_firstColumn. Cell writes pass through SetCellData to the model, while reads look up
 * the item with FindItem. For an edit, the delegate builds an editor from the column's style and
 * records it in the grid; commitData then notes that a value was stored, and closeEditor uses that
 * note to decide whether gridAfterEdit is raised. Mouse buttons on cells, headers and the corner
 * meet in ReportMouse.
 */
#include "app/framework/grid/VSFlexGrid.h"

#include "app/framework/controls/ChoiceList.h"
#include "app/framework/controls/SingleLineEdit.h"
#include "platform/CodePage936.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <numeric>

namespace {

constexpr int RowDataRole = Qt::UserRole;
constexpr int RowPadding = 6;
constexpr int CaptionPadding = 16;

bool IsButtonEvent(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease ||
           event.type() == QEvent::MouseButtonDblClick;
}

// The cast holds only for mouse events, so callers test IsButtonEvent first.
QPoint PositionOf(const QEvent& event)
{
    return static_cast<const QMouseEvent&>(event).position().toPoint();
}

// An invalid QVariant clears the role, and the view then paints with its own palette.
QVariant BrushOrDefault(const QColor& color)
{
    return color.isValid() ? QVariant(QBrush(color)) : QVariant();
}

void CutToBytes(QLineEdit& editor, int maxBytes)
{
    if (Cp936Length(editor.text()) <= maxBytes)
        return;
    // setText moves the caret to the end, so its place is saved and put back; setCursorPosition
    // limits it to the shorter text. As setText does not emit textEdited, the slot that calls this
    // function is not entered again.
    const int caret = editor.cursorPosition();
    editor.setText(LeftCp936(editor.text(), maxBytes));
    editor.setCursorPosition(caret);
}

} // namespace

// Creates the editors and carries values between them and the cells. It also writes the grid's
// private edit state, which commitData and closeEditor rely on.
class CVSFlexGrid::CDelegate : public QStyledItemDelegate
{
public:
    explicit CDelegate(CVSFlexGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // A check box cell gets no editor; its ticking is handled in editorEvent.
        if (index.data(Qt::CheckStateRole).isValid())
            return nullptr;
        const tagColumnStyle& style = StyleOf(index);
        m_grid.m_editor = style.choices.isEmpty() ? CreateTextEditor(style, parent) : CreateList(style, parent);
        m_grid.m_editor->setObjectName("cellEditor");
        m_grid.m_editedIndex = index;
        m_grid.m_committed = false;
        // Raised after the edit state is recorded but before Qt calls setEditorData, so a text
        // that the receiver writes to the cell still reaches the editor.
        emit m_grid.gridBeforeEdit(index.row() + 1, index.column() + m_grid.m_firstColumn);
        return m_grid.m_editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // findText gives -1 for a text that is not among the choices. The list then shows no
        // choice, and setModelData leaves the cell's text alone unless the user picks one.
        if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(list->findText(index.data().toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* list = qobject_cast<QComboBox*>(editor);
        const auto* typed = qobject_cast<CChoiceList*>(editor);
        if (const auto* line = qobject_cast<QLineEdit*>(editor); line && !line->inputMask().isEmpty()) {
            // A mask keeps its separators in a field where nothing was typed; such a cell holds nothing.
            QLineEdit untouched;
            // A fresh editor with the same mask shows what "nothing typed" looks like: for
            // "###.###.###.###" that is "...", which is stored as an empty text.
            untouched.setInputMask(line->inputMask());
            model->setData(index, line->text() == untouched.text() ? QString() : line->text());
            return;
        }
        // A list without a current item, or one whose TypedNothingKnown returns true, writes
        // nothing, so the cell keeps its old text. Other editors use Qt's own transfer.
        if (!list || (list->currentIndex() >= 0 && !(typed && typed->TypedNothingKnown())))
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = StyleOf(index).alignment;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // The state is compared before and after because the base also returns true for events
        // that do not toggle the box, such as the press before the release.
        const QVariant before = index.data(Qt::CheckStateRole);
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        if (const QVariant after = index.data(Qt::CheckStateRole); after != before)
            emit m_grid.gridCheckChanged(index.row() + 1, index.column() + m_grid.m_firstColumn, after.toBool());
        return handled;
    }

private:
    // The lookup adds a default style for a column that has none. References to a style stay valid
    // when other columns are added, since std::map does not move its entries.
    const tagColumnStyle& StyleOf(const QModelIndex& index) const
    {
        return m_grid.ColumnStyle(index.column() + m_grid.m_firstColumn);
    }

    static QWidget* CreateTextEditor(const tagColumnStyle& style, QWidget* parent)
    {
        auto* editor = new CSingleLineEdit(parent);
        // With an input mask, the mask sets the length and this limit has no effect.
        if (style.maxLength > 0)
            editor->setMaxLength(style.maxLength);
        // The limit is copied, so a later change of the style does not affect an open editor.
        // Characters and bytes differ: three Chinese characters take 6 bytes in code page 936 and
        // exceed a limit of 5.
        if (style.maxBytes > 0)
            connect(editor, &QLineEdit::textEdited, [editor, most = style.maxBytes] { CutToBytes(*editor, most); });
        if (!style.pattern.isEmpty())
            editor->setValidator(new QRegularExpressionValidator(QRegularExpression(style.pattern), editor));
        if (!style.inputMask.isEmpty())
            editor->setInputMask(style.inputMask);
        return editor;
    }

    QWidget* CreateList(const tagColumnStyle& style, QWidget* parent) const
    {
        auto* list = new CChoiceList(parent);
        list->addItems(style.choices);
        // The arrow keys of a closed list also activate an item; only a choice from the open list ends the edit.
        connect(list, &QComboBox::highlighted, &m_grid, [list, grid = &m_grid] {
            // Highlighting happens many times while the list is open; the unique connection keeps
            // one choice from calling CommitEdit repeatedly. Qt can only recognise duplicates for
            // member functions, so a lambda would not do in place of CommitEdit.
            if (list->view()->isVisible())
                connect(list, &QComboBox::activated, grid, &CVSFlexGrid::CommitEdit, Qt::UniqueConnection);
        });
        return list;
    }

    CVSFlexGrid& m_grid;
};

// Passes button events on header sections to the grid, in grid numbers.
class CVSFlexGrid::CHeader : public QHeaderView
{
public:
    CHeader(Qt::Orientation orientation, CVSFlexGrid& grid) : QHeaderView(orientation, &grid), m_grid(grid)
    {
        setSectionsClickable(true);
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        // The header has a cursor of its own only over the grip that resizes a section.
        const bool onSection = IsButtonEvent(*event) && !testAttribute(Qt::WA_SetCursor);
        // The section is found before the base handles the event, as that may resize or scroll the
        // header under the pointer.
        const int section = onSection ? logicalIndexAt(PositionOf(*event)) : -1;
        const bool handled = QHeaderView::viewportEvent(event);
        // The first section of the horizontal header is cell (0, 1) with a header column and (0,
        // 0) without; the first section of the vertical header is (1, 0).
        if (section >= 0 && orientation() == Qt::Horizontal)
            m_grid.ReportMouse(*event, 0, section + m_grid.m_firstColumn);
        else if (section >= 0)
            m_grid.ReportMouse(*event, section + 1, 0);
        return handled;
    }

private:
    CVSFlexGrid& m_grid;
};

CVSFlexGrid::CVSFlexGrid(HeaderColumn headerColumn, QWidget* parent)
    : QTableWidget(parent), m_firstColumn(headerColumn == HeaderColumn::Present ? 1 : 0)
{
    // The headers are replaced before they are set up, since the settings below belong to the
    // header objects themselves.
    setHorizontalHeader(new CHeader(Qt::Horizontal, *this));
    setVerticalHeader(new CHeader(Qt::Vertical, *this));
    setItemDelegate(new CDelegate(*this));
    setSelectionMode(ContiguousSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    setWordWrap(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(m_firstColumn > 0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    // A font 16 pixels high gives rows of 22.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);

    // QTableView offers no access to its corner button, so it is found as the direct child that is
    // a button. eventFilter then paints its caption and reports its clicks.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);

    connect(this, &QTableWidget::currentCellChanged, this, &CVSFlexGrid::gridRowColChanged);
    connect(this, &QTableWidget::itemSelectionChanged, this, &CVSFlexGrid::gridSelChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CVSFlexGrid::gridScrolled);
}

CVSFlexGrid::~CVSFlexGrid()
{
    // The base empties the table as it goes, and by then the owner that listens is half destroyed.
    blockSignals(true);
}

bool CVSFlexGrid::Exists(int row, int column) const
{
    return row >= 0 && row < GetRows() && column >= 0 && column < GetCols();
}

// SetRows(5) makes 4 data rows; 0 and 1 both make none. Rows that stay keep their header items and
// with them their row data.
void CVSFlexGrid::SetRows(int rows)
{
    const int before = rowCount();
    setRowCount(std::max(0, rows - 1));
    // Without an item of its own Qt would number the row.
    for (int row = before; row < rowCount(); ++row)
        setVerticalHeaderItem(row, new QTableWidgetItem);
}

void CVSFlexGrid::SetCols(int columns)
{
    const int before = columnCount();
    setColumnCount(std::max(0, columns - m_firstColumn));
    for (int column = before; column < columnCount(); ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);
}

// With a header column the first caption goes to the corner: three captions make two Qt columns.
void CVSFlexGrid::SetHeaders(const QStringList& captions)
{
    SetCols(static_cast<int>(captions.size()));
    for (int column = 0; column < captions.size(); ++column)
        SetText(0, column, captions[column]);
}

void CVSFlexGrid::InsertRow(int row)
{
    // Here row may equal GetRows(), which appends; RemoveRow needs an existing row.
    if (row < 1 || row > GetRows())
        return;
    insertRow(row - 1);
    setVerticalHeaderItem(row - 1, new QTableWidgetItem);
}

void CVSFlexGrid::RemoveRow(int row)
{
    if (row >= 1 && row < GetRows())
        removeRow(row - 1);
}

void CVSFlexGrid::ClearCells()
{
    clearContents();
    // clearContents leaves the headers alone. A new header item replaces the old one along with
    // its text, colours and row data.
    for (int row = 0; row < rowCount(); ++row)
        setVerticalHeaderItem(row, new QTableWidgetItem);
}

void CVSFlexGrid::WriteManyCells(const std::function<void()>& write)
{
    {
        // While the model is silent, the view and headers hear of no change. Adding or removing
        // rows here would leave them with an outdated row count. The inner scope ends the silence
        // before headerDataChanged is emitted, or that signal would be blocked too.
        const QSignalBlocker quiet(model());
        write();
    }
    if (rowCount() > 0)
        emit model()->headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    viewport()->update();
}

void CVSFlexGrid::SetColWidth(int column, int width)
{
    // Measures the caption as it is now, so captions belong before widths. A caption of 40 pixels
    // raises a requested width of 30 to 56.
    width = std::max(width, fontMetrics().horizontalAdvance(GetText(0, column)) + CaptionPadding);
    if (column >= m_firstColumn)
        setColumnWidth(column - m_firstColumn, width);
    else if (column == 0)
        verticalHeader()->setMinimumWidth(width);
}

void CVSFlexGrid::SetColHidden(int column, bool hidden)
{
    if (column >= m_firstColumn)
        setColumnHidden(column - m_firstColumn, hidden);
    else if (column == 0)
        verticalHeader()->setHidden(hidden);
}

// Null for a cell outside the grid and also for one that was never written, since Qt creates items
// only on demand. Callers must check.
const QTableWidgetItem* CVSFlexGrid::FindItem(int row, int column) const
{
    if (!Exists(row, column))
        return nullptr;
    if (row == 0)
        return horizontalHeaderItem(column - m_firstColumn);
    return column < m_firstColumn ? verticalHeaderItem(row - 1) : item(row - 1, column - m_firstColumn);
}

void CVSFlexGrid::SetCellData(int row, int column, int role, const QVariant& value)
{
    if (!Exists(row, column))
        return;
    // For a data cell the model creates a missing item on the first write. For a header it only
    // writes to an item that exists, which is why SetRows, SetCols and InsertRow create them.
    if (row == 0)
        model()->setHeaderData(column - m_firstColumn, Qt::Horizontal, value, role);
    else if (column < m_firstColumn)
        model()->setHeaderData(row - 1, Qt::Vertical, value, role);
    else
        model()->setData(IndexOf(row, column), value, role);
}

QString CVSFlexGrid::GetText(int row, int column) const
{
    // The corner belongs to neither header and has no item, so its text is kept in the grid.
    if (row == 0 && column == 0 && m_firstColumn > 0)
        return m_cornerText;
    const QTableWidgetItem* cell = FindItem(row, column);
    return cell ? cell->text() : QString();
}

void CVSFlexGrid::SetText(int row, int column, const QString& text)
{
    if (row == 0 && column == 0 && m_firstColumn > 0) {
        m_cornerText = text;
        // Passing the present minimum lets the header column grow for a longer caption but not
        // shrink: with a minimum of 50, a caption of 60 pixels gives 76.
        SetColWidth(0, verticalHeader()->minimumWidth());
        update();
    } else {
        SetCellData(row, column, Qt::DisplayRole, text);
    }
}

void CVSFlexGrid::SetCellTextColor(int row, int column, const QColor& color)
{
    SetCellData(row, column, Qt::ForegroundRole, BrushOrDefault(color));
}

void CVSFlexGrid::SetCellBackColor(int row, int column, const QColor& color)
{
    SetCellData(row, column, Qt::BackgroundRole, BrushOrDefault(color));
}

void CVSFlexGrid::SetCellBold(int row, int column, bool bold)
{
    QFont boldFont = font();
    boldFont.setBold(true);
    SetCellData(row, column, Qt::FontRole, bold ? QVariant(boldFont) : QVariant());
}

void CVSFlexGrid::SetChecked(int row, int column, std::optional<bool> checked)
{
    // The delegate takes a valid check state as the sign of a check box. With no value the role
    // becomes invalid, and the cell can have a text editor again.
    SetCellData(row, column, Qt::CheckStateRole,
                checked ? QVariant(static_cast<int>(*checked ? Qt::Checked : Qt::Unchecked)) : QVariant());
}

bool CVSFlexGrid::IsChecked(int row, int column) const
{
    const QTableWidgetItem* cell = FindItem(row, column);
    return cell && cell->checkState() == Qt::Checked;
}

// The data sits on the row's vertical header item, which exists even when that header is hidden.
// SortRows moves this item together with the cells.
QVariant CVSFlexGrid::GetRowData(int row) const
{
    const QTableWidgetItem* header = verticalHeaderItem(row - 1);
    return header ? header->data(RowDataRole) : QVariant();
}

void CVSFlexGrid::SetRowData(int row, const QVariant& data)
{
    if (QTableWidgetItem* header = verticalHeaderItem(row - 1))
        header->setData(RowDataRole, data);
}

void CVSFlexGrid::Select(int row, int column)
{
    Select(row, column, row, column);
}

void CVSFlexGrid::Select(int row, int column, int endRow, int endColumn)
{
    // A column in the header column is moved to the first data column. With a header column,
    // Select(2, 0, 4, 3) covers Qt rows 1 to 3 and columns 0 to 2.
    const QModelIndex first = IndexOf(row, std::max(column, m_firstColumn));
    const QModelIndex last = IndexOf(endRow, std::max(endColumn, m_firstColumn));
    // Row 0 yields an invalid index, so the call ends below. clear() also drops the current cell,
    // which clearSelection() would not. For other cells that do not exist, the selection stays as
    // it was.
    if (row == 0)
        selectionModel()->clear();
    if (!first.isValid() || !last.isValid())
        return;
    const auto command =
        QItemSelectionModel::ClearAndSelect |
        (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), command);
    // NoUpdate makes the cell current without reducing the range just selected to that cell.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    scrollTo(currentIndex());
}

CVSFlexGrid::tagRange CVSFlexGrid::GetSelection() const
{
    // Joins the selected ranges into their bounding rectangle. QRect's bottom and right are
    // inclusive, as tagRange needs: Qt row 1 with 3 rows gives top 2 and bottom 4.
    QRect cells;
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        cells |= QRect(range.leftColumn() + m_firstColumn, range.topRow() + 1, range.columnCount(), range.rowCount());
    if (cells.isEmpty())
        return {GetRow(), GetRow(), GetCol(), GetCol()};
    return {cells.top(), cells.bottom(), cells.left(), cells.right()};
}

void CVSFlexGrid::SetSelecting(Selecting selecting)
{
    setSelectionBehavior(selecting == Selecting::ByRow ? SelectRows : SelectItems);
}

void CVSFlexGrid::SetTopRow(int row)
{
    // Rows just added may not have reached the scroll bar yet, and setValue would cut the value to
    // the old range. The value is a row index, so vertical scrolling must go by item, not by
    // pixel.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row - 1);
}

bool CVSFlexGrid::IsRowVisible(int row) const
{
    if (row < 1 || row >= GetRows())
        return false;
    // Only a row that shows in full counts: one at 90 with a height of 22 ends at 112 and is not
    // visible in a viewport of 100.
    const int top = rowViewportPosition(row - 1);
    return top >= 0 && top + rowHeight(row - 1) <= viewport()->height();
}

int CVSFlexGrid::FindRow(const QString& text, int startRow, int column, Qt::CaseSensitivity sensitivity,
                         bool wholeCell) const
{
    // Starts at a data row even when startRow is 0 or less. startRow itself is searched, so a
    // search for the next match must pass the last hit plus one. An empty text is contained in any
    // cell, but with wholeCell it matches only empty ones.
    for (int row = std::max(1, startRow); row < GetRows(); ++row) {
        const QString cell = GetText(row, column);
        if (wholeCell ? cell.compare(text, sensitivity) == 0 : cell.contains(text, sensitivity))
            return row;
    }
    return -1;
}

void CVSFlexGrid::SortRows(const std::function<bool(int, int)>& before)
{
    // Ends the edit first, because the editor belongs to a cell that is about to move. Its
    // gridAfterEdit may also change the row count, so the count is read afterwards.
    CommitEdit();
    std::vector<int> order(rowCount());
    std::iota(order.begin(), order.end(), 1);
    // `before` reads cells by their old row numbers, so no item may move until the order is
    // complete. It must be a strict ordering, false for equal rows.
    std::ranges::stable_sort(order, before);

    // Items are taken out before any is put back, because setting an item deletes the one in its
    // place. In between, only this list holds them. With 3 columns a row takes 4 entries, the
    // header item first; cells without an item travel as null.
    std::vector<QTableWidgetItem*> items;
    for (const int row : order) {
        items.push_back(takeVerticalHeaderItem(row - 1));
        for (int column = 0; column < columnCount(); ++column)
            items.push_back(takeItem(row - 1, column));
    }
    auto next = items.begin();
    for (int row = 0; row < rowCount(); ++row) {
        setVerticalHeaderItem(row, *next++);
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, *next++);
    }
}

void CVSFlexGrid::SortRows(int column, Qt::SortOrder order)
{
    SortRows([&](int row, int otherRow) {
        const int comparison = GetText(row, column).compare(GetText(otherRow, column), Qt::CaseInsensitive);
        // Descending order tests for greater instead of negating less, so equal texts compare
        // false both ways and keep their order.
        return order == Qt::AscendingOrder ? comparison < 0 : comparison > 0;
    });
}

void CVSFlexGrid::EditCell()
{
    // AllEditTriggers makes Qt start the edit whatever triggers are set, but edit() below still
    // refuses cells that are not editable.
    if (!GetEditor())
        edit(currentIndex(), AllEditTriggers, nullptr);
}

QWidget* CVSFlexGrid::GetEditor() const
{
    // Both tests are needed: createEditor sets m_editor before the view enters its editing state.
    // The QPointer turns null if the widget is destroyed.
    return state() == EditingState ? m_editor.data() : nullptr;
}

void CVSFlexGrid::CommitEdit()
{
    if (QWidget* editor = GetEditor()) {
        // The order matters: commitData sets m_committed, and closeEditor uses it up to raise
        // gridAfterEdit.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool CVSFlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt also sends clicks on check boxes through this method, so the same test keeps them from
    // being ticked in a read-only grid or column.
    return m_editable && ColumnStyle(index.column() + m_firstColumn).editable &&
           QTableWidget::edit(index, trigger, event);
}

void CVSFlexGrid::commitData(QWidget* editor)
{
    QTableWidget::commitData(editor);
    m_committed = editor == m_editor;
}

// The receiver may refill the grid or open a message box, so it hears of the edit only when the editor is gone, and
// before Tab opens the next one.
void CVSFlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor != m_editor)
        return;
    // Cleared before the base closes the widget, so a repeated call for the same editor returns
    // above and gridAfterEdit is raised once. Resetting m_committed keeps this commit from
    // counting for a later edit that ends with Esc.
    m_editor = nullptr;
    const bool committed = std::exchange(m_committed, false);
    // Without NoHint the base would move to the next cell by itself, before the receiver has heard
    // of this edit.
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The persistent index follows the row if rows are inserted or removed, and turns invalid when
    // its own row is gone.
    if (committed && m_editedIndex.isValid())
        emit gridAfterEdit(m_editedIndex.row() + 1, m_editedIndex.column() + m_firstColumn);
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        // Moves from the cell that is current after the signal, which the receiver may have
        // changed, and selects the target without opening an editor there.
        const QModelIndex next = moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, {});
        if (next.isValid())
            Select(next.row() + 1, next.column() + m_firstColumn);
    }
}

void CVSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    // Receivers write to a local variable by reference, so they must be connected directly; a
    // queued call would come too late.
    if (!GetEditor())
        emit gridKeyDown(event->key(), event->modifiers(), handled);
    if (!handled)
        QTableWidget::keyPressEvent(event);
}

void CVSFlexGrid::ReportMouse(const QEvent& event, int row, int column)
{
    const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
    // Callers pass only button events, so the last branch is a double click. A left double click
    // arrives as down, up, double-clicked, up, without a second gridMouseDown.
    if (event.type() == QEvent::MouseButtonRelease)
        emit gridMouseUp(button, row, column);
    else if (event.type() == QEvent::MouseButtonPress)
        emit gridMouseDown(button, row, column);
    else if (button == Qt::LeftButton)
        emit gridDoubleClicked(row, column);
}

bool CVSFlexGrid::viewportEvent(QEvent* event)
{
    if (!IsButtonEvent(*event))
        return QTableWidget::viewportEvent(event);
    // Looked up before the base runs, because selecting or editing can scroll the grid and put
    // another cell under the same point.
    const QModelIndex index = indexAt(PositionOf(*event));
    const bool handled = QTableWidget::viewportEvent(event);
    if (index.isValid())
        ReportMouse(*event, index.row() + 1, index.column() + m_firstColumn);
    return handled;
}

bool CVSFlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.text = m_cornerText;
        option.textAlignment = Qt::AlignCenter;
        QStylePainter(corner).drawControl(QStyle::CE_Header, option);
        // Stops the event here, or the button would paint itself over the caption.
        return true;
    }
    // Reported without consuming the event, so the button still reacts to the click in its usual
    // way.
    if (corner && IsButtonEvent(*event))
        ReportMouse(*event, 0, 0);
    return QTableWidget::eventFilter(watched, event);
}
