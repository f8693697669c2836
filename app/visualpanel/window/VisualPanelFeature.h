#pragma once

class CFeatureCommands;
struct CEditorRegistry;
struct tagServices;

/// The panes of the project's visual panels, and their floating bar of object styles.
void RegisterVisualPanels(CEditorRegistry& registry, const tagServices& services);

/// The panel's commands, its menu and its bar of layout commands, which a panel's pane answers while it is worked in.
void AddVisualPanelCommands(CFeatureCommands& commands);
