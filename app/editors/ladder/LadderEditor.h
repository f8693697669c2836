#pragma once

struct CEditorRegistry;
struct tagEditor;
struct tagServices;

/// A CLDDoc without data and its CLDView.
tagEditor CreateLadderEditor(const tagServices& services);

/// The editors of ladders and of charts.
void RegisterLadderEditor(CEditorRegistry& registry, const tagServices& services);
