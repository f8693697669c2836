#pragma once

// Where each of the frame's own commands stands in its menus and on its tool bars.

#include "app/services/commands/CommandLayout.h"

#include <vector>

/// The features' tool bars are docked before this one of the frame's, in the order of their registration.
inline constexpr int EditorToolBarsBefore = 10524;

std::vector<tagMenuEntry> MenuBarLayout();
/// In the order in which they are docked.
std::vector<tagToolBarLayout> ToolBarLayouts();
