#pragma once

class CFeatureHelp;
struct CEditorRegistry;
struct tagServices;

/// The pages of the variable, cross-reference and element-use tables.
void AddTableEditorHelpPages(CFeatureHelp& help);

/// Files the variable tables, the cross-reference and element-use tables, and the find sheet.
void RegisterTableEditors(CEditorRegistry& registry, const tagServices& services);
