#pragma once

class CFeatureHelp;
struct CEditorRegistry;
struct tagServices;

/// The page of the monitor table.
void AddMonitorToolHelpPages(CFeatureHelp& help);

/// Files the monitor table, the write and force dialog, and the dialogs for the PLC's information, its clock and its
/// D registers.
void RegisterMonitorTools(CEditorRegistry& registry, const tagServices& services);
