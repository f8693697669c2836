#pragma once

struct CEditorRegistry;
struct tagServices;

/// Files the monitor table, the write and force dialog, and the dialogs for the PLC's information, its clock and its
/// D registers.
void RegisterMonitorTools(CEditorRegistry& registry, const tagServices& services);
