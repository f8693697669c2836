/*
 * Resizes the one selected object by moving the edges that belong to the held handle. HandlesOf,
 * HandleAt, CursorOf and the edge table in DraggedRect share one handle order, so a change to it
 * must be made in all of them. The base class draws the frame during the drag, and the release
 * applies the same rectangle.
 */
#include "app/visualpanel/window/tools/HandleTool.h"

#include "app/visualpanel/window/VisualPanel.h"

ObjectType CHandleTool::Kind() const
{
    return ObjectType::None;
}

CPanelTool::Outcome CHandleTool::Release(QPoint point, Qt::KeyboardModifiers)
{
    m_current = point;
    if (m_moved && Selection().size() == 1)
        MoveSelection();
    return Outcome::Finished;
}

tagRect CHandleTool::DraggedRect(const CControl& object) const
{
    // The edges that each handle moves: left, top, right, bottom.
    static constexpr bool Moves[HandleCount][4] = {{true, true, false, false},  {false, true, false, false},
                                                   {false, true, true, false},  {true, false, false, false},
                                                   {false, false, true, false}, {true, false, false, true},
                                                   {false, false, false, true}, {false, false, true, true}};
    const QSize panel = m_panel.Panel().sizeDocView;
    const int dx = m_current.x() - m_press.x();
    const int dy = m_current.y() - m_press.y();
    const tagRect box = object.GetRect(true);
    const auto snapped = [snap = m_snap](int edge) { return snap ? Snap(edge) : edge; };
    tagRect r = box;
    const bool* moves = Moves[std::clamp(m_handle, 0, HandleCount - 1)];
    // The near edges stop 16 pixels before the opposite edge, then at 0. With a box from 100 to
    // 200 and a move of 95, the left edge is held at 184 instead of 195, before any snapping.
    if (moves[0])
        r.left = snapped(std::max(std::min(box.left + dx, box.right - MinimumSize), 0));
    if (moves[1])
        r.top = snapped(std::max(std::min(box.top + dy, box.bottom - MinimumSize), 0));
    // A far edge stops where the object would be stopped, which would otherwise move it whole.
    const int farRight = CControl::FarthestEdge(panel.width());
    const int farBottom = CControl::FarthestEdge(panel.height());
    // The minimum size is applied before the panel limit, so the limit wins where both cannot
    // hold. With a box from 100 to 200, a move of -150 gives 50, which is raised to 116.
    if (moves[2])
        r.right = SnappedWithin(std::min(std::max(box.right + dx, box.left + MinimumSize), farRight), farRight, m_snap);
    if (moves[3]) {
        r.bottom =
            SnappedWithin(std::min(std::max(box.bottom + dy, box.top + MinimumSize), farBottom), farBottom, m_snap);
    }
    return r;
}

CHandleTool::Handles CHandleTool::HandlesOf(const tagRect& r)
{
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    constexpr int reach = HandleReach;
    // Each handle lies outside the rectangle with its nearest side one pixel away. For left 100,
    // top 50, right 200 and bottom 90, the first handle is 94, 44, 99, 49 and the one above the
    // middle is 148, 44, 153, 49.
    return {{{r.left - reach, r.top - reach, r.left - 1, r.top - 1},
             {cx - 2, r.top - reach, cx + 3, r.top - 1},
             {r.right + 1, r.top - reach, r.right + reach, r.top - 1},
             {r.left - reach, cy - 2, r.left - 1, cy + 3},
             {r.right + 1, cy - 2, r.right + reach, cy + 3},
             {r.left - reach, r.bottom + 1, r.left - 1, r.bottom + reach},
             {cx - 2, r.bottom + 1, cx + 3, r.bottom + reach},
             {r.right + 1, r.bottom + 1, r.right + reach, r.bottom + reach}}};
}

int CHandleTool::HandleAt(const std::vector<CControl*>& selection, QPoint point)
{
    if (selection.size() != 1)
        return -1;
    const Handles handles = HandlesOf(selection.front()->GetRect(true));
    const auto hit = std::ranges::find_if(handles, [point](const tagRect& r) { return r.Contains(point); });
    return hit == handles.end() ? -1 : static_cast<int>(hit - handles.begin());
}

// The handle must be from 0 to 7, so a caller has to rule out the -1 of HandleAt first.
PanelCursor CHandleTool::CursorOf(int handle)
{
    static constexpr PanelCursor Cursors[HandleCount] = {
        PanelCursor::SizeFalling,    PanelCursor::SizeVertical, PanelCursor::SizeRising,   PanelCursor::SizeHorizontal,
        PanelCursor::SizeHorizontal, PanelCursor::SizeRising,   PanelCursor::SizeVertical, PanelCursor::SizeFalling};
    return Cursors[handle];
}
