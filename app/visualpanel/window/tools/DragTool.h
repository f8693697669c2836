#pragma once

#include "app/visualpanel/window/tools/PanelTool.h"

/// A drag of the selection that starts once the pointer has gone a few pixels, with a dotted frame where each object
/// would go. What Ctrl and Alt say when the drag starts holds for the rest of it.
class CDragTool : public CPanelTool
{
public:
    using CPanelTool::CPanelTool;

    bool Press(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void Drag(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void Paint(CCairo& renderer) const override;
    tagRect PreviewArea() const override;

    /// Where the selected object goes by the gesture so far.
    virtual tagRect DraggedRect(const CControl& object) const = 0;

protected:
    virtual void StartDrag(Qt::KeyboardModifiers modifiers) { (void)modifiers; }
    bool IsDragged() const;
    /// The selected objects go to their dragged rectangles, as one undo step.
    void MoveSelection() const;

    bool m_moved = false;
};
