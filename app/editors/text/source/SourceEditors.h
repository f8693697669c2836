#pragma once

class CFeatureHelp;
struct CEditorRegistry;
struct tagServices;

/// The pages of the instruction list's and the data block's editors.
void AddSourceEditorHelpPages(CFeatureHelp& help);

/// The editors of instruction lists and of the data block.
void RegisterSourceEditors(CEditorRegistry& registry, const tagServices& services);
