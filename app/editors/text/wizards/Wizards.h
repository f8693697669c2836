#pragma once

#include "app/services/commands/Command.h"

class CFeatureCommands;
class CFeatureHelp;
struct CEditorRegistry;
struct tagServices;

// The wizards of the Tools menu.
namespace WizardCommand {
inline constexpr Command PidWizard{10423};
inline constexpr Command PulseWizard{10465};
inline constexpr Command TemperaturePidWizard{10492};
} // namespace WizardCommand

/// The wizards' commands, at the Tools menu's place for them.
void AddWizardCommands(CFeatureCommands& commands);

/// The wizards' pages.
void AddWizardHelpPages(CFeatureHelp& help);

/// Puts the PID, pulse-output and temperature-PID wizards in the Tools menu, each open while a project is open and
/// nothing is under way; the temperature wizard also needs a main module with temperature control.
void RegisterWizards(CEditorRegistry& registry, const tagServices& services);
