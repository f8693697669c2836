#pragma once

class CFeatureHelp;
struct CEditorRegistry;
struct tagEditor;
struct tagServices;

/// A CLDDoc without data and its CLDView.
tagEditor CreateLadderEditor(const tagServices& services);

/// The pages of the ladder and chart editors and of their dialogs.
void AddLadderHelpPages(CFeatureHelp& help);

/// The editors of ladders and of charts.
void RegisterLadderEditor(CEditorRegistry& registry, const tagServices& services);
