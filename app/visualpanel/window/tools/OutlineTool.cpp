/*
 * Previews a curved figure by passing the dragged box to the outline function given at
 * construction, so one class serves several figures.
 */
#include "app/visualpanel/window/tools/OutlineTool.h"

namespace {

constexpr tagColor OutlineColor{0x000000};

} // namespace

PointList COutlineTool::EllipseIn(const tagRect& box)
{
    return g_fBuildEllipsePoints(box);
}

PointList COutlineTool::ArcIn(const tagRect& box)
{
    return g_fBuildArcPoints(box, {box.right, box.top}, {box.left, box.bottom});
}

void COutlineTool::PaintPreview(CCairo& renderer, const tagRect& spanned) const
{
    renderer.SetPenColor(OutlineColor);
    renderer.SetPenWidth(1);
    // Only the pen style is put back afterwards; the colour and width stay set.
    const PenStyle previous = renderer.SetPenStyle(PenStyle::Alternate);
    renderer.Polyline(m_outline(spanned));
    renderer.SetPenStyle(previous);
}
