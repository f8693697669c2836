#include "app/shell/frame/Refusals.h"

#include "app/services/Online.h"

#include <QCoreApplication>

#include <set>

namespace {

/// Those that the project's and the link's state alone refuse; others, such as the editing commands, also wait for
/// something to work on, which no state tells.
const std::set<Command>& RefusedByState()
{
    using enum Command;
    static const std::set<Command> commands = {
        NewProject,      OpenProject,          CloseProject,          SaveProject,           ImportUnits,
        ImportVariables, AddMainProgram,       AddSubroutine,         AddInterruptRoutines,  CompileUnit,
        Download,        DownloadAndRun,       CommunicationSettings, PlcAddressOverNetwork, PidWizard,
        PulseWizard,     TemperaturePidWizard,
    };
    return commands;
}

const std::set<Command>& NeedingAProject()
{
    using enum Command;
    static const std::set<Command> commands = {
        CloseProject,    SaveProject,     SaveProjectAs,        ImportUnits,    ExportUnits,
        ImportVariables, ExportVariables, AddMainProgram,       AddSubroutine,  AddInterruptRoutines,
        AddMonitorTable, AddMonitorChart, AddVisualPanel,       CompileProject, DownloadAndRun,
        PidWizard,       PulseWizard,     TemperaturePidWizard,
    };
    return commands;
}

} // namespace

QString WhyRefused(Command command, const IShellState& state, bool projectOpen)
{
    if (!projectOpen && NeedingAProject().contains(command))
        return QCoreApplication::translate("Refusals", "Open or create a project first (File > Open Project, Ctrl+O, "
                                                       "or File > New Project, Ctrl+N).");
    if (!RefusedByState().contains(command))
        return {};
    if (state.IsActionPending())
        return QCoreApplication::translate("Refusals", "Not until the operation under way has ended. Ctrl+B cancels "
                                                       "a wait for the PLC.");
    if (state.IsMonitoring())
        return QCoreApplication::translate("Refusals", "Not while monitoring. End monitoring first (Debug > Monitor, "
                                                       "Ctrl+M).");
    return {};
}
