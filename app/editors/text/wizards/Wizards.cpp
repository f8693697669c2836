/*
 * Makes the wizards available as commands with menu entries and help pages. RegisterWizards is the
 * entry point: it declares the commands and then ties each to a function that runs its dialog and
 * to a condition that says when it may run.
 */
#include "app/editors/text/wizards/Wizards.h"

#include "app/editors/text/wizards/PIDGuide.h"
#include "app/editors/text/wizards/PTOGuide.h"
#include "app/editors/text/wizards/TPIDGuide.h"
#include "app/framework/documents/EditorRegistry.h"
#include "app/services/commands/CommandRouter.h"
#include "catalogue/records/SeriesTraits.h"

namespace {

using namespace WizardCommand;
using enum tagCommandInfo::Trait;

// An id listed here also needs its place in the menu list and a handler in RegisterWizards.
// QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is.
constexpr tagCommandInfo Rows[] = {
    {PidWizard, QT_TRANSLATE_NOOP("Command", "&PID Wizard..."), "tools-wizard", "", NeedsProject | WaitsForIdle},
    {PulseWizard, QT_TRANSLATE_NOOP("Command", "P&ulse Output Wizard..."), "tools-wizard", "",
     NeedsProject | WaitsForIdle},
    {TemperaturePidWizard, QT_TRANSLATE_NOOP("Command", "&Temperature PID Wizard..."), "tools-wizard", "",
     NeedsProject | WaitsForIdle},
};

/// Runs the wizard to the end over the main frame.
template <typename Wizard>
std::function<void()> Runner(const tagServices& services)
{
    // The dialog is made anew at each run and destroyed when it closes. The result of exec is not
    // needed, because the wizard adds its subroutine itself. Only a reference to the services is
    // kept, so they must outlive the command.
    return [&services] {
        Wizard wizard(services, services.tools.DialogParent());
        wizard.exec();
    };
}

} // namespace

void AddWizardCommands(CFeatureCommands& commands)
{
    commands.AddCommands(Rows);
    commands.AddToMenu(MenuPlace::Wizards, {PidWizard, PulseWizard, TemperaturePidWizard});
}

void AddWizardHelpPages(CFeatureHelp& help)
{
    help.AddPages({
        {HelpContext::PIDWizard, "pid-wizard.md"},
        {HelpContext::PulseWizard, "pulse-wizard.md"},
        {HelpContext::TemperaturePIDWizard, "temperature-pid-wizard.md"},
    });
}

void RegisterWizards(CEditorRegistry& registry, const tagServices& services)
{
    AddWizardCommands(registry.commands);
    AddWizardHelpPages(registry.help);

    const auto canChangeProject = [&services] { return services.project.HasOpenProject() && services.state.IsIdle(); };
    // The project is tested first, so the module name is asked for only while one is open.
    // canChangeProject is captured by copy, since the local one is gone by the time the condition
    // runs.
    const auto hasTemperatureControl = [&services, canChangeProject] {
        return canChangeProject() && SeriesTraitsOf(services.project.GetMainModuleName()).temperatureControl;
    };
    CCommandTarget& frame = services.commands.FrameCommands();
    frame.AddCommand(PidWizard, Runner<CDlgPIDGuide>(services), canChangeProject);
    frame.AddCommand(PulseWizard, Runner<CDlgPTOGuide>(services), canChangeProject);
    frame.AddCommand(TemperaturePidWizard, Runner<CDlgTPIDGuide>(services), hasTemperatureControl);
}
