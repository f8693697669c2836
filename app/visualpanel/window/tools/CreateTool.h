#pragma once

#include "app/framework/render/Cairo.h"
#include "app/visualpanel/window/tools/PanelTool.h"

/// Draws an object of one kind from the points of clicks, or from a box dragged out of the first one, with a dotted
/// frame where the object would go. Ctrl or Shift at the release drops the object.
class CCreateTool : public CPanelTool
{
public:
    /// `pointsNeeded`: how many points the kind takes before it makes an object.
    CCreateTool(CVisualPanel& panel, ObjectType kind, int pointsNeeded = 2)
        : CPanelTool(panel), m_kind(kind), m_pointsNeeded(pointsNeeded)
    {}

    ObjectType Kind() const override { return m_kind; }
    bool Press(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void Drag(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void Hover(QPoint point) override;
    Outcome Release(QPoint point, Qt::KeyboardModifiers modifiers) override;
    bool IsBanding() const override { return m_drawing; }
    bool IsDrawing() const override { return m_drawing; }
    PanelCursor CursorAt(QPoint point) const override;
    void Paint(CCairo& renderer) const override;

    PenState GetPenState() const override { return m_state; }
    bool CanRemovePoint() const override { return !m_path.empty(); }
    void RemoveLastPoint() override;

protected:
    virtual void PressPath(QPoint point) { (void)point; }
    virtual void DragPath(QPoint point);
    /// The release adds a point; Finished once the object is made.
    virtual Outcome ReleasePath();
    /// The preview of the object, from the first point to the pointer.
    virtual void PaintPreview(CCairo& renderer, const tagRect& spanned) const;
    /// Makes the object of the path, selected, as one undo step.
    void CreateFromPath();

    std::vector<tagPathItem> m_path;
    PenState m_state = PenState::Start;

private:
    ObjectType m_kind;
    int m_pointsNeeded;
    /// A press on the panel has started the object.
    bool m_drawing = false;
};
