/*
 * Adds a straight segment to the path at each drag step, once the path has a start.
 */
#include "app/visualpanel/window/tools/FreehandTool.h"

#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/window/tools/PathItems.h"

CFreehandTool::CFreehandTool(CVisualPanel& panel) : CPenTool(panel, ObjectType::FreeLine) {}

void CFreehandTool::DragPath(QPoint point)
{
    if (!m_path.empty())
        m_path.push_back(PathItems::At(tagPathItem::Type::LineTo, point));
}
