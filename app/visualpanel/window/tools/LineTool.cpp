/*
 * Previews the path itself instead of the box, because the normalized box no longer tells which
 * way the line slopes.
 */
#include "app/visualpanel/window/tools/LineTool.h"

#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/window/tools/PenTool.h"

CLineTool::CLineTool(CVisualPanel& panel) : CCreateTool(panel, ObjectType::Line) {}

void CLineTool::PaintPreview(CCairo& renderer, const tagRect&) const
{
    CPenTool::PaintPath(renderer, m_path, m_state, false, m_current);
}
