#pragma once

struct CEditorRegistry;
struct tagServices;

/// The panes of the project's visual panels, and their floating bar of object styles.
void RegisterVisualPanels(CEditorRegistry& registry, const tagServices& services);
