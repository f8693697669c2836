#pragma once

#include "app/visualpanel/window/tools/PanelTool.h"

#include <memory>

/// The tool that draws objects of the kind; the select tool for None. A kind that no row names is drawn as a box.
std::unique_ptr<CPanelTool> g_fMakePanelTool(ObjectType kind, CVisualPanel& panel);
