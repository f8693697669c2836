/*
 * Fixes the kind and the number of points to collect.
 */
#include "app/visualpanel/window/tools/PieTool.h"

#include "app/visualpanel/model/ObjectType.h"

CPieTool::CPieTool(CVisualPanel& panel) : CCreateTool(panel, ObjectType::Pie, PointsNeeded) {}
