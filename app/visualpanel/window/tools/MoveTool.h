#pragma once

#include "app/visualpanel/window/tools/DragTool.h"

/// Moves the selection by its body, or copies it when Ctrl is held as the drag starts. The selection stops where
/// each of its objects would be stopped, so that it moves as one.
class CMoveTool : public CDragTool
{
public:
    using CDragTool::CDragTool;

    ObjectType Kind() const override;
    bool Press(QPoint point, Qt::KeyboardModifiers modifiers) override;
    Outcome Release(QPoint point, Qt::KeyboardModifiers modifiers) override;
    bool HidesHandles() const override { return IsDragged(); }
    tagRect DraggedRect(const CControl& object) const override;

private:
    void StartDrag(Qt::KeyboardModifiers modifiers) override;
    void CopySelection();

    /// The selection's bounds at the press.
    tagRect m_from;
    bool m_copy = false;
};
