/*
 * Collects points from presses, drags and releases into a path, and turns it into an object once
 * there are enough. A press starts the gesture, a long enough drag fixes the first point, and a
 * release adds a point, then waits or creates. The path survives a release that waits, so an empty
 * path marks the first click.
 */
#include "app/visualpanel/window/tools/CreateTool.h"

#include "app/visualpanel/window/VisualPanel.h"
#include "app/visualpanel/window/tools/PathItems.h"

bool CCreateTool::Press(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_press = m_current = point;
    // Only a fresh path starts without snapping; a later click keeps what the last drag set, so
    // snapping is not lost halfway through an object.
    if (m_path.empty())
        m_snap = false;
    if (!m_panel.IsInsidePanel(point.x(), point.y()))
        return false;
    if (HasNoKeys(modifiers))
        Editor().Select({});
    m_drawing = true;
    PressPath(point);
    m_panel.RequestRepaint();
    return true;
}

void CCreateTool::Drag(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    if (!m_drawing || point == m_press)
        return;
    DragPath(point);
    SnapUnlessAlt(modifiers);
}

void CCreateTool::DragPath(QPoint point)
{
    // The comparison is strict, so passing one less than the threshold of 10 lets a move of
    // exactly 10 pixels on either axis start the box.
    if (m_path.empty() && FartherThan(point, m_press, BandThreshold - 1)) {
        m_path.push_back(PathItems::At(tagPathItem::Type::MoveTo, m_press));
        m_state = PenState::Corner;
    }
}

// The segment that the next click adds follows the pointer.
void CCreateTool::Hover(QPoint point)
{
    m_current = point;
    if (m_drawing)
        m_panel.RequestRepaint();
}

CPanelTool::Outcome CCreateTool::Release(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    if (!m_drawing || (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
        return Outcome::Finished;
    return ReleasePath();
}

CPanelTool::Outcome CCreateTool::ReleasePath()
{
    // A plain first click stores the press: with two points needed, the size is 1 and the tool
    // waits. After a drag the path already holds its start, so the release brings it to 2 and
    // creates.
    m_path.push_back(m_path.empty() ? PathItems::At(tagPathItem::Type::MoveTo, m_press)
                                    : PathItems::At(tagPathItem::Type::LineTo, m_current));
    m_state = PenState::Corner;
    // The next click goes on with the object.
    if (static_cast<int>(m_path.size()) < m_pointsNeeded) {
        m_panel.RequestRepaint();
        return Outcome::Continues;
    }
    CreateFromPath();
    return Outcome::Finished;
}

PanelCursor CCreateTool::CursorAt(QPoint point) const
{
    return m_panel.IsInsidePanel(point.x(), point.y()) ? PanelCursor::Create : PanelCursor::Default;
}

void CCreateTool::Paint(CCairo& renderer) const
{
    if (!m_drawing || m_path.empty())
        return;
    const QPoint first(m_path.front().x1, m_path.front().y1);
    PaintPreview(renderer, tagRect{first.x(), first.y(), m_current.x(), m_current.y()}.Normalized());
}

void CCreateTool::PaintPreview(CCairo& renderer, const tagRect& spanned) const
{
    renderer.DrawDottedFrame(NewObjectRect(spanned.left, spanned.top, spanned.right, spanned.bottom, true),
                             m_panel.Panel().SelectionBorderColor, false);
}

void CCreateTool::RemoveLastPoint()
{
    if (!CanRemovePoint())
        return;
    m_path.pop_back();
    if (m_path.empty())
        m_state = PenState::Start;
    else
        m_state = m_path.back().type == tagPathItem::Type::BezierTo ? PenState::Smooth : PenState::Corner;
    m_panel.RequestRepaint();
}

void CCreateTool::CreateFromPath()
{
    std::unique_ptr<CControl> object = m_panel.Panel().CreateObject(m_kind, Editor().ReserveObjectID());
    if (!object || !object->SetGeometryFromPath(m_kind, m_path))
        return;
    const tagRect box = object->GetRect(false);
    object->SetBoundingBox(NewObjectRect(box.left, box.top, box.right, box.bottom, true), true);
    // Kept because the owning pointer is handed to AddObject, while the layer lookup and the
    // selection below still need the object.
    CControl* created = object.get();
    {
        CActionTransaction transaction = Editor().BeginTransaction();
        if (transaction.IsOpen())
            Editor().AddObject(object);
    }
    if (m_panel.Panel().GetLayer(created) >= 0)
        Editor().Select({created});
}
