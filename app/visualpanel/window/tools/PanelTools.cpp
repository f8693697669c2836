/*
 * Chooses the tool for an object kind from a constant table of kinds and factory functions. The
 * templates give tools with different constructors one common signature, so that plain function
 * pointers fit in the table.
 */
#include "app/visualpanel/window/tools/PanelTools.h"

#include "app/visualpanel/model/ObjectType.h"
#include "app/visualpanel/window/tools/FreehandTool.h"
#include "app/visualpanel/window/tools/LineTool.h"
#include "app/visualpanel/window/tools/OutlineTool.h"
#include "app/visualpanel/window/tools/PenTool.h"
#include "app/visualpanel/window/tools/PieTool.h"
#include "app/visualpanel/window/tools/SelectTool.h"

#include <algorithm>

namespace {

struct tagToolRow
{
    ObjectType kind;
    std::unique_ptr<CPanelTool> (*make)(CVisualPanel& panel);
};

template <typename Tool>
std::unique_ptr<CPanelTool> Make(CVisualPanel& panel)
{
    return std::make_unique<Tool>(panel);
}

template <ObjectType Kind>
std::unique_ptr<CPanelTool> MakePen(CVisualPanel& panel)
{
    return std::make_unique<CPenTool>(panel, Kind);
}

// The outline function is a template argument because a table entry takes only the panel and has
// no place to carry it.
template <ObjectType Kind, COutlineTool::Outline Outline>
std::unique_ptr<CPanelTool> MakeOutline(CVisualPanel& panel)
{
    return std::make_unique<COutlineTool>(panel, Kind, Outline);
}

constexpr tagToolRow Rows[] = {
    {ObjectType::None, &Make<CSelectTool>},
    {ObjectType::Line, &Make<CLineTool>},
    {ObjectType::FreeLine, &Make<CFreehandTool>},
    {ObjectType::LinkedLine, &MakePen<ObjectType::LinkedLine>},
    {ObjectType::Polygon, &MakePen<ObjectType::Polygon>},
    {ObjectType::Arc, &MakeOutline<ObjectType::Arc, &COutlineTool::ArcIn>},
    {ObjectType::Ellipse, &MakeOutline<ObjectType::Ellipse, &COutlineTool::EllipseIn>},
    {ObjectType::Pie, &Make<CPieTool>},
};

} // namespace

std::unique_ptr<CPanelTool> g_fMakePanelTool(ObjectType kind, CVisualPanel& panel)
{
    const auto row = std::ranges::find(Rows, kind, &tagToolRow::kind);
    // A kind without a row gets the plain box tool with its default of two points, so a row is
    // needed only for a kind that draws differently.
    return row != std::end(Rows) ? row->make(panel) : std::make_unique<CCreateTool>(panel, kind);
}
