#pragma once

class CEditorRegistry;
struct tagServices;

/// The chart window's commands. The monitor chart's pane hosts the window and gives it the frame's actions.
void RegisterOscilloscope(CEditorRegistry& registry, const tagServices& services);
