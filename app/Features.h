#pragma once

struct CEditorRegistry;
struct tagServices;

/// Files every editor, pane and dialog of the program with the shell.
void RegisterFeatures(CEditorRegistry& registry, const tagServices& services);
