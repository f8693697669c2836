#pragma once

struct CEditorRegistry;
struct tagServices;

/// Files the variable tables, the cross-reference and element-use tables, and the find sheet.
void RegisterTableEditors(CEditorRegistry& registry, const tagServices& services);
