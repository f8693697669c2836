#include "app/shell/exchange/ExchangeCommands.h"

#include "app/services/commands/CommandRouter.h"
#include "app/shell/exchange/DLGProgInOrOut.h"
#include "app/shell/exchange/VariableExchange.h"
#include "app/shell/frame/MainFrame.h"

void RegisterExchangeCommands(const tagServices& services, CMainFrame& frame, CProjectSession& session,
                              CUnitService& units)
{
    using Mode = CDLGProgInOrOut::Mode;
    const auto hasProject = [&] { return services.project.HasOpenProject(); };
    const auto idleProject = [&] { return services.project.HasOpenProject() && services.state.IsIdle(); };
    const auto add = [&](Command command, std::function<void()> run, const CCommandTarget::Rule& enabled) {
        const auto commitAndRun = [&frame, run] {
            frame.Windows().CommitGridEdit();
            run();
        };
        services.commands.FrameCommands().AddCommand(command, commitAndRun, enabled);
    };
    const auto importUnits = [&] { CDLGProgInOrOut(Mode::Import, services, session, units, &frame).exec(); };
    const auto exportUnits = [&] { CDLGProgInOrOut(Mode::Export, services, session, units, &frame).exec(); };
    const auto importVariables = [&] { CVariableExchange(services).OnImport(); };
    const auto exportVariables = [&] { CVariableExchange(services).OnExport(); };

    add(Command::ImportUnits, importUnits, idleProject);
    add(Command::ExportUnits, exportUnits, hasProject);
    add(Command::ImportVariables, importVariables, idleProject);
    add(Command::ExportVariables, exportVariables, hasProject);
}
