/*
 * Turns mouse events on the ladder into cursor moves, selections or erased lines. A press acts at
 * once and arms a drag, which becomes a real one only after the pointer has travelled far enough.
 * From then on each move extends the selection, or erases along the way if erasing is on and the
 * document is editable. The view's cursor is the shared state: erasing goes on from the cell where
 * it stands.
 */
#include "app/editors/ladder/view/LDMouse.h"

#include "app/editors/ladder/view/LDView.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

bool IsInMargin(tagElemPosition cell)
{
    // Hit testing reports the margin left of the first column as a negative column.
    return cell.Column < 0;
}

} // namespace

void CLDMouse::OnPress(const QMouseEvent& event)
{
    // Leaving before the drag is armed also makes the moves that follow this press do nothing.
    if (m_view.Document().IsCrypted())
        return;
    const tagElemPosition cell = m_view.HitTest(event.pos());
    if (event.button() == Qt::LeftButton) {
        m_drag = Drag::Pressed;
        m_pressPoint = event.pos();
        OnLeftPress(cell, event.modifiers() & Qt::ShiftModifier);
    } else if (event.button() == Qt::RightButton && m_view.Selection().IsSingle() && !IsInMargin(cell)) {
        // A right click moves the cursor only if a single cell is selected, so a larger selection
        // stays as it was.
        m_view.SetCursorPos(cell, true);
    }
}

void CLDMouse::OnLeftPress(tagElemPosition cell, bool shift)
{
    if (shift && !m_erasingLines) {
        ExtendSelection(cell);
    } else if (IsInMargin(cell)) {
        m_view.SetCursorPos(cell, false);
        m_view.Selection().ExtendToWholeRows(cell.Row);
        m_view.RefreshCursor(false, false, false);
    } else if (Erases()) {
        EraseAt(cell);
    } else {
        m_view.SetCursorPos(cell, true);
    }
}

void CLDMouse::OnMove(const QMouseEvent& event)
{
    // A click may scroll another cell under the pointer, which a trembling hand must not select.
    if (m_drag == Drag::Pressed && (event.pos() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        m_drag = Drag::Moving;
    if (m_drag != Drag::Moving || !(event.buttons() & Qt::LeftButton))
        return;

    const tagElemPosition cell = m_view.HitTest(event.pos());
    if (Erases()) {
        EraseUpTo(cell);
        return;
    }
    ExtendSelection(cell);
    if (!m_view.Selection().IsSingle())
        m_view.viewport()->setCursor(Qt::CrossCursor);
}

void CLDMouse::OnRelease(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    m_drag = Drag::None;
    m_view.viewport()->unsetCursor();
}

void CLDMouse::ExtendSelection(tagElemPosition cell)
{
    if (IsInMargin(cell))
        m_view.Selection().ExtendToWholeRows(cell.Row);
    else
        m_view.Selection().ExtendTo(cell);
    m_view.ShowSelectionEnd();
}

bool CLDMouse::Erases() const
{
    return m_erasingLines && m_view.Document().IsEditable();
}

void CLDMouse::EraseAt(tagElemPosition cell)
{
    // The cursor must move first, since both deletions and the next EraseUpTo read their cell from
    // it.
    m_view.SetCursorPos(cell, true);
    m_view.Document().DeleteHorizontalLine(m_view.GetCursorPos());
    m_view.Document().DeleteVerticalLine(m_view.GetCursorPos());
}

/// A quick drag reports only some of the cells that it crosses.
void CLDMouse::EraseUpTo(tagElemPosition cell)
{
    const tagElemPosition from = m_view.GetCursorPos();
    const QPoint way(cell.Column - from.Column, cell.Row - from.Row);
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    // Fills in the skipped cells, rounding to the nearest. From row 1, column 2 to row 2, column 5
    // takes three steps: (1,3), (2,4), (2,5). Step 0 is left out because the cursor's own cell is
    // already done; an unmoved pointer gives no steps and so no division by zero.
    for (int step = 1; step <= steps; ++step) {
        const QPoint reached = way * (static_cast<double>(step) / steps);
        EraseAt({from.Row + reached.y(), from.Column + reached.x()});
    }
}
