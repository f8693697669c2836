#pragma once

#include "app/framework/geometry/ShapePoints.h"
#include "app/visualpanel/window/tools/CreateTool.h"

/// Draws an ellipse or an arc, with a dotted outline of the figure across the box.
class COutlineTool : public CCreateTool
{
public:
    using Outline = PointList (*)(const tagRect& box);

    COutlineTool(CVisualPanel& panel, ObjectType kind, Outline outline) : CCreateTool(panel, kind), m_outline(outline)
    {}

    static PointList EllipseIn(const tagRect& box);
    /// From the top right corner to the bottom left one.
    static PointList ArcIn(const tagRect& box);

private:
    void PaintPreview(CCairo& renderer, const tagRect& spanned) const override;

    Outline m_outline;
};
