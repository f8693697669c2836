#pragma once

struct CEditorRegistry;
struct tagServices;

/// The editors of instruction lists and of the data block.
void RegisterSourceEditors(CEditorRegistry& registry, const tagServices& services);
