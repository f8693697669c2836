/*
 * Turns a press and the moves after it into a drag of the selection, with the target of each
 * object left to DraggedRect in the derived tools. The preview and the final move both use that
 * function, so the frames show where the objects will go.
 */
#include "app/visualpanel/window/tools/DragTool.h"

#include "app/visualpanel/window/VisualPanel.h"

namespace {

/// How far the pointer goes before a press on an object becomes a drag.
constexpr int DragThreshold = 4;

} // namespace

bool CDragTool::Press(QPoint point, Qt::KeyboardModifiers)
{
    m_press = m_current = point;
    return true;
}

void CDragTool::Drag(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    // Once set, the flag stays, so going back to the press point does not turn the drag into a
    // click, and StartDrag runs once.
    if (m_moved || !FartherThan(point, m_press, DragThreshold - 1))
        return;
    m_moved = true;
    StartDrag(modifiers);
    SnapUnlessAlt(modifiers);
}

bool CDragTool::IsDragged() const
{
    return m_panel.GetCapture() && m_moved;
}

void CDragTool::Paint(CCairo& renderer) const
{
    if (!IsDragged())
        return;
    for (const CControl* object : Selection())
        renderer.DrawDottedFrame(DraggedRect(*object), m_panel.Panel().SelectionBorderColor, false);
}

tagRect CDragTool::PreviewArea() const
{
    tagRect area;
    if (IsDragged()) {
        for (const CControl* object : Selection())
            area = area.United(DraggedRect(*object));
    }
    return area;
}

void CDragTool::MoveSelection() const
{
    // The changes are gathered first, so that a drag that ends where it began opens no
    // transaction.
    std::vector<std::pair<CControl*, tagRect>> moves;
    for (CControl* object : Selection()) {
        if (const tagRect rect = DraggedRect(*object); rect != object->GetRect(false))
            moves.emplace_back(object, rect);
    }
    if (moves.empty())
        return;
    CActionTransaction transaction = Editor().BeginTransaction();
    if (transaction.IsOpen()) {
        for (const auto& [object, rect] : moves)
            Editor().MoveObject(object, rect);
    }
}
