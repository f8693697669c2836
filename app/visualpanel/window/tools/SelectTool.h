#pragma once

#include "app/visualpanel/window/tools/PanelTool.h"

#include <memory>

/// The tool when no kind is chosen. A press picks the gesture by what lies under it: a handle of the one selected
/// object resizes it, an object is selected and moved, empty panel starts a band. Shift adds or takes away one object,
/// Ctrl adds one and starts a move.
class CSelectTool : public CPanelTool
{
public:
    using CPanelTool::CPanelTool;
    ~CSelectTool() override;

    ObjectType Kind() const override;
    bool Press(QPoint point, Qt::KeyboardModifiers modifiers) override;
    void Drag(QPoint point, Qt::KeyboardModifiers modifiers) override;
    Outcome Release(QPoint point, Qt::KeyboardModifiers modifiers) override;
    bool IsBanding() const override { return m_gesture && m_gesture->IsBanding(); }
    bool HidesHandles() const override { return m_gesture && m_gesture->HidesHandles(); }
    PanelCursor CursorAt(QPoint point) const override;
    void Paint(CCairo& renderer) const override;
    tagRect PreviewArea() const override { return m_gesture ? m_gesture->PreviewArea() : tagRect{}; }

private:
    /// The gesture that the press started, if any: it takes the mouse until the release.
    std::unique_ptr<CPanelTool> StartGesture(QPoint point, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<CPanelTool> m_gesture;
};
