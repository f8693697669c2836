#pragma once

class CFeatureHelp;
struct CEditorRegistry;
struct tagServices;

/// The pages of the visual panels, of their objects' sheets and of the image libraries.
void AddVisualPanelHelpPages(CFeatureHelp& help);

/// The panes of the project's visual panels, and their floating bar of object styles.
void RegisterVisualPanels(CEditorRegistry& registry, const tagServices& services);
