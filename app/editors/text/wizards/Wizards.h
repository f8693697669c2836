#pragma once

struct CEditorRegistry;
struct tagServices;

/// Files the PID, pulse-output and temperature-PID wizards under their commands.
void RegisterWizards(CEditorRegistry& registry, const tagServices& services);
