/*
 * Moves or copies the selection as one block, measured from the bounds it had at the press. The
 * choice between the two is made when the drag starts and carried out at the release, while a
 * release without a drag is treated as a click.
 */
#include "app/visualpanel/window/tools/MoveTool.h"

#include "app/visualpanel/window/VisualPanel.h"

ObjectType CMoveTool::Kind() const
{
    return ObjectType::None;
}

bool CMoveTool::Press(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_from = Editor().GetSelectionBounds();
    return CDragTool::Press(point, modifiers);
}

void CMoveTool::StartDrag(Qt::KeyboardModifiers modifiers)
{
    m_copy = modifiers.testFlag(Qt::ControlModifier);
    SetPanelCursor(m_copy ? PanelCursor::Copy : PanelCursor::Move);
}

CPanelTool::Outcome CMoveTool::Release(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    if (m_moved && m_copy) {
        CopySelection();
    } else if (m_moved) {
        MoveSelection();
    } else if (Selection().size() >= 2 && HasNoKeys(modifiers)) {
        // A click on one of several selected objects keeps that one alone.
        if (CControl* object = m_panel.ObjectAt(point.x(), point.y()))
            Editor().Select({object});
    }
    return Outcome::Finished;
}

tagRect CMoveTool::DraggedRect(const CControl& object) const
{
    const QSize panel = m_panel.Panel().sizeDocView;
    // Limits and snaps the bounds of the whole selection, not each object, so the distances
    // between objects stay the same. With bounds starting at 30 and a move of -50, the start is
    // held at 0 and every object moves by -30.
    const auto place = [snap = m_snap](int start, int delta, int extent, int panelExtent) {
        const int farthest = CControl::FarthestEdge(panelExtent) - extent;
        int moved = start + delta;
        if (moved < 0)
            moved = 0;
        else if (moved > farthest)
            moved = farthest;
        return SnappedWithin(moved, farthest, snap);
    };
    const int left = place(m_from.left, m_current.x() - m_press.x(), m_from.Width(), panel.width());
    const int top = place(m_from.top, m_current.y() - m_press.y(), m_from.Height(), panel.height());
    return object.GetRect(true).Translated(left - m_from.left, top - m_from.top);
}

void CMoveTool::CopySelection()
{
    // The copies are collected apart and selected after the loop, since the loop runs over the
    // current selection, which must not change meanwhile. An object that AddObject turns down is
    // left out.
    std::vector<CControl*> copies;
    {
        CActionTransaction transaction = Editor().BeginTransaction();
        if (!transaction.IsOpen())
            return;
        for (CControl* original : Selection()) {
            std::unique_ptr<CControl> clone = original->Clone(original->GetContainer(), Editor().ReserveObjectID());
            clone->SetBoundingBox(DraggedRect(*original), true);
            CControl* added = clone.get();
            if (Editor().AddObject(clone))
                copies.push_back(added);
        }
    }
    Editor().ReleaseReservedIds();
    Editor().Select(std::move(copies));
}
