/*
 * Turns mouse, wheel and key events into changes of the selection, the scroll position and the
 * open cell editor. Presses, drags and cursor keys end in StartAt or ExtendTo on m_selection, then
 * EnsureVisible and Invalidate. BeginEdit keeps the open editor in m_editor and its place in
 * m_editedCell; OnEndEditCell clears m_editor, hands the text to m_listener and moves on. Since
 * the listener may change the rows, Navigate and OnEndEditCell check the row count after calling
 * it.
 */
#include "app/framework/grid/FlexGrid.h"

#include "app/framework/controls/TypedCharacter.h"

#include <QScrollBar>

namespace ns_flexgrid {
namespace {

/// -1 before the span, 1 after it.
int SideOf(int position, int start, int end)
{
    return position < start ? -1 : position >= end ? 1 : 0;
}

} // namespace

// Alt turns the wheel sideways, so releasing it must not open the menu bar.
bool CFlexGrid::event(QEvent* event)
{
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
                       event->type() == QEvent::KeyRelease;
    if (isKey && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

std::optional<tagCell> CFlexGrid::VisibleCellAt(QPoint point) const
{
    // HitTest also answers for points outside the view, which DragTarget uses, so the view is
    // checked first. Adding its corner turns the viewport point into content coordinates.
    return m_visible.Contains(point + m_visible.TopLeft()) ? HitTest(point) : std::nullopt;
}

void CFlexGrid::mousePressEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    // Comes before the hit test, so the click is resolved against the grid as the listener left
    // it.
    EndEdit();
    setFocus();
    const std::optional<tagCell> cell = VisibleCellAt(event->position().toPoint());
    // A right click inside the selection keeps it; elsewhere it starts a new one, but no drag.
    if (!cell || (!left && m_selection.range.Contains(*cell)))
        return;
    m_dragging = left;
    if (left && event->modifiers() & Qt::ShiftModifier)
        m_selection.ExtendTo(*cell, LastColumn());
    else
        m_selection.StartAt(*cell, m_rowSelector && cell->column == 0, LastColumn());
    EnsureVisible(*cell, true);
    Invalidate();
}

// Inside the view the target is the cell under the mouse. Outside, it is one step from the current
// cell towards the mouse, and none is given while m_dragStepTimer runs, so the speed does not
// depend on the number of move events. With a view 300 high, the mouse at y 320 and row 7 current,
// the target is row 8.
std::optional<tagCell> CFlexGrid::DragTarget(QPoint point)
{
    if (const std::optional<tagCell> cell = VisibleCellAt(point))
        return cell;
    if (!HitTest(point) || m_dragStepTimer.isActive() || m_rowCount == 0)
        return std::nullopt;
    m_dragStepTimer.start();
    const tagCell current = m_selection.current;
    return tagCell{std::clamp(current.column + SideOf(point.x(), 0, m_visible.Width()), 0, LastColumn()),
                   std::clamp(current.row + SideOf(point.y(), 0, m_visible.Height()), 0, m_rowCount - 1)};
}

void CFlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    // A message box that opened during the press has taken the release.
    m_dragging = m_dragging && event->buttons() & Qt::LeftButton;
    const QPoint point = event->position().toPoint();
    const std::optional<tagCell> target = m_dragging ? DragTarget(point) : std::nullopt;
    if (target && *target != m_selection.current) {
        m_selection.ExtendTo(*target, LastColumn());
        EnsureVisible(*target, true);
        Invalidate();
    }
    UpdateCursor(point);
}

void CFlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    UpdateCursor(event->position().toPoint());
}

void CFlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so another button is handled as a plain
    // press.
    if (event->button() != Qt::LeftButton)
        mousePressEvent(event);
    else if (const std::optional<tagCell> cell = VisibleCellAt(event->position().toPoint()))
        BeginEdit(cell->column, cell->row, true);
}

void CFlexGrid::UpdateCursor(QPoint point)
{
    const std::optional<tagCell> cell = VisibleCellAt(point);
    // During a drag the selection's mode decides, so the cursor does not change when the mouse
    // leaves the selector column.
    const bool selectsRows = m_dragging ? m_selection.mode == SelectionMode::Rows : cell && cell->column == 0;
    if (m_rowSelector && selectsRows)
        viewport()->setCursor(m_rowCursor);
    else
        viewport()->unsetCursor();
}

void CFlexGrid::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (delta.isNull())
        return;
    const bool wantsSideways = event->modifiers() & Qt::AltModifier || delta.y() == 0;
    // Sideways needs a horizontal range. Given that, Alt, a purely horizontal turn or the lack of
    // a vertical range chooses it.
    const bool sideways =
        horizontalScrollBar()->maximum() > 0 && (wantsSideways || verticalScrollBar()->maximum() == 0);
    // A fine wheel or a touch pad sends a notch in many small parts; each whole notch turns one page.
    const int turned = delta.y() != 0 ? delta.y() : delta.x();
    const int direction = turned > 0 ? 1 : -1;
    // Turning back drops the unfinished part, so 90 gathered one way do not delay the other.
    if (m_wheelTurned * direction < 0)
        m_wheelTurned = 0;
    constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
    // The rest waits for the next event: with a notch of 120, three parts of 50 make 150, which
    // turns one page and leaves 30.
    for (m_wheelTurned += turned; m_wheelTurned * direction >= Notch; m_wheelTurned -= direction * Notch)
        (sideways ? horizontalScrollBar() : verticalScrollBar())
            ->triggerAction(direction > 0 ? QScrollBar::SliderPageStepSub : QScrollBar::SliderPageStepAdd);
}

void CFlexGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_editor || m_rowCount == 0 || m_columns.empty())
        event->ignore();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)
        BeginEdit(m_selection.current.column, m_selection.current.row, key == Qt::Key_F2);
    else
        event->setAccepted(Navigate(key, event->modifiers()) || BeginEditByTyping(*event));
}

/// Nothing for a key that does not move the cursor.
std::optional<tagCell> CFlexGrid::KeyTarget(int key, bool control)
{
    // The target may lie outside the grid; Navigate clamps it.
    const auto [column, row] = m_selection.current;
    switch (key) {
    case Qt::Key_PageUp:
        return tagCell{column, row - GetVisibleRowCount()};
    case Qt::Key_PageDown:
        return tagCell{column, row + GetVisibleRowCount()};
    case Qt::Key_Home:
        return tagCell{0, control ? 0 : row};
    case Qt::Key_End:
        return tagCell{LastColumn(), control ? m_rowCount - 1 : row};
    case Qt::Key_Left:
        return tagCell{column - 1, row};
    case Qt::Key_Right:
        return tagCell{column + 1, row};
    case Qt::Key_Up:
        return tagCell{column, row - 1};
    case Qt::Key_Down:
        // The listener may add a row here, so m_rowCount can change during this call. From row 4
        // of 5, row 5 is wanted: with a new row the clamp lets it stand, without one the cursor
        // stays on 4.
        if (row == m_rowCount - 1 && m_listener)
            m_listener->OnAppendRow();
        return tagCell{column, row + 1};
    default:
        return std::nullopt;
    }
}

bool CFlexGrid::Navigate(int key, Qt::KeyboardModifiers modifiers)
{
    const bool wholeRows = m_selection.mode == SelectionMode::Rows;
    if (wholeRows && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        horizontalScrollBar()->setValue(m_visible.left + (key == Qt::Key_Left ? -SidewaysStep : SidewaysStep));
        return true;
    }
    const tagCell from = m_selection.current;
    const std::optional<tagCell> wanted = KeyTarget(key, modifiers & Qt::ControlModifier);
    // Tested after KeyTarget, which may call the listener. With no rows the clamp's upper bound
    // would be -1, below its lower one, which std::clamp does not allow.
    if (!wanted || m_rowCount == 0)
        return false;
    const tagCell target{std::clamp(wanted->column, 0, LastColumn()), std::clamp(wanted->row, 0, m_rowCount - 1)};
    // Home and End go on even when the cursor is already there, since they also collapse a range,
    // with Shift too, and scroll to the target.
    const bool jumps = key == Qt::Key_Home || key == Qt::Key_End;
    if (target == from && !jumps)
        return true;

    if (modifiers & Qt::ShiftModifier && !jumps)
        m_selection.ExtendTo(target, LastColumn());
    else
        m_selection.StartAt(target, wholeRows, LastColumn());
    EnsureVisible(target, !wholeRows);
    Invalidate();
    return true;
}

bool CFlexGrid::BeginEditByTyping(const QKeyEvent& event)
{
    const auto [column, row] = m_selection.current;
    EditorKind kind = EditorKind::Text;
    if (!TypedCharacter(event) || !m_listener || !m_listener->CanEditCell(row, column, kind) ||
        (kind != EditorKind::Text && kind != EditorKind::DropDownList))
        return false;
    BeginEdit(column, row, false);
    // BeginEdit can still decline, as it does for the selector column. The key press went to the
    // grid, so the new editor has to be given its text here.
    if (m_editor)
        m_editor->TypeText(event.text());
    return true;
}

CCellEditor* CFlexGrid::EditorOf(EditorKind kind)
{
    // A reference to the stored pointer, so the assignment below keeps the editor for the next
    // edit of this kind.
    CCellEditor*& editor = m_editors[kind];
    if (!editor) {
        editor = CCellEditor::Create(
            kind, *viewport(), [this](bool cancelled, CCellEditor::Move move) { OnEndEditCell(cancelled, move); });
    }
    return editor;
}

// Does nothing while an editor is open, outside the grid or in the selector column. Otherwise the
// selection moves to the cell even if it then proves not editable.
void CFlexGrid::BeginEdit(int column, int row, bool selectAll)
{
    if (m_editor || row < 0 || row >= m_rowCount || column < (m_rowSelector ? 1 : 0) || column > LastColumn())
        return;
    const tagCell cell{column, row};
    m_selection.StartAt(cell, false, LastColumn());
    EnsureVisible(cell, true);
    Invalidate();

    EditorKind kind = EditorKind::Text;
    CCellEditor* editor = m_listener && m_listener->CanEditCell(row, column, kind) ? EditorOf(kind) : nullptr;
    QStringList items;
    if (!editor || (kind == EditorKind::DropDownList && !m_listener->GetDropDownItems(row, column, items)))
        return;
    editor->SetItems(items);
    tagCellInfo info = DefaultCellInfo();
    editor->SetText(m_listener->GetCellInfo(row, column, info) ? info.text : QString());
    editor->SetReadOnly(false);
    // The scrolling is done by now, so the rectangle is that of the cell's final place.
    editor->MoveToCell(GetCellRect(cell));
    editor->Activate(selectAll);
    // Set last: until then OnEndEditCell finds no editor and ignores any end reported while this
    // one is being filled and shown.
    m_editor = editor;
    m_editedCell = cell;
}

void CFlexGrid::EndEdit()
{
    if (m_editor)
        m_editor->End();
}

void CFlexGrid::OnEndEditCell(bool cancelled, CCellEditor::Move move)
{
    // Cleared first: hiding the editor, and any message box of the listener, report the end again.
    CCellEditor* editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    // The focus is taken back before the hide, or Qt would pass it to another widget. It is left
    // alone if it is already elsewhere.
    if (window()->focusWidget() == &editor->Widget())
        setFocus();
    editor->Widget().hide();
    Invalidate();
    if (!cancelled && m_listener)
        m_listener->SetCellText(m_editedCell.row, m_editedCell.column, editor->GetText());
    if (m_rowCount == 0 || move == CCellEditor::Move::None)
        return;
    // Up and Down take the path of the arrow keys, so Down on the last row can append one.
    if (move == CCellEditor::Move::Next || move == CCellEditor::Move::Previous)
        MoveToNeighbourCell(move == CCellEditor::Move::Next);
    else
        Navigate(move == CCellEditor::Move::Up ? Qt::Key_Up : Qt::Key_Down, {});
}

// Qt calls this for Tab and Shift+Tab. Returning true keeps the focus in the grid, even at the
// last cell.
bool CFlexGrid::focusNextPrevChild(bool next)
{
    if (m_rowCount == 0 || m_columns.empty())
        return QAbstractScrollArea::focusNextPrevChild(next);
    MoveToNeighbourCell(next);
    return true;
}

// At the end of a row it goes on in the next one; the first and the last cell stay where they are. From a whole row
// it goes to the row's first or last cell.
void CFlexGrid::MoveToNeighbourCell(bool next)
{
    const int first = m_rowSelector ? 1 : 0;
    auto [column, row] = m_selection.current;
    // Puts the column just outside the row, so that the step below lands on its first or last
    // cell.
    if (m_selection.mode == SelectionMode::Rows)
        column = next ? first - 1 : LastColumn() + 1;
    column += next ? 1 : -1;
    // With columns 1 to 3, next from column 3 of row 2 gives 4 and wraps to column 1 of row 3. On
    // the last row the clamp brings 4 back to 3.
    if (column > LastColumn() && row + 1 < m_rowCount) {
        column = first;
        ++row;
    } else if (column < first && row > 0) {
        column = LastColumn();
        --row;
    }
    const tagCell target{std::clamp(column, first, LastColumn()), row};
    m_selection.StartAt(target, false, LastColumn());
    EnsureVisible(target, true);
    Invalidate();
}

} // namespace ns_flexgrid
