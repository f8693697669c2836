#pragma once

#include "app/visualpanel/window/tools/DragTool.h"

#include <array>

/// Resizes the one selected object by one of the eight handles around it.
class CHandleTool : public CDragTool
{
public:
    static constexpr int HandleCount = 8;
    /// How far the handles reach beyond the object's rectangle.
    static constexpr int HandleReach = 6;
    using Handles = std::array<tagRect, HandleCount>;

    /// Clockwise from the top left corner, row by row: 0 to 2 above, 3 and 4 beside, 5 to 7 below.
    CHandleTool(CVisualPanel& panel, int handle) : CDragTool(panel), m_handle(handle) {}

    ObjectType Kind() const override;
    Outcome Release(QPoint point, Qt::KeyboardModifiers modifiers) override;
    tagRect DraggedRect(const CControl& object) const override;

    static Handles HandlesOf(const tagRect& rect);
    /// The handle of the one selected object under the point, else -1.
    static int HandleAt(const std::vector<CControl*>& selection, QPoint point);
    static PanelCursor CursorOf(int handle);

private:
    int m_handle;
};
