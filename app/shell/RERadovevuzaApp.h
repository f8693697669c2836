#pragma once

#include "app/services/commands/CommandRouter.h"
#include "app/shell/ShellHost.h"
#include "app/shell/Startup.h"
#include "app/shell/frame/EditorEnvironment.h"
#include "app/shell/frame/ExternalTools.h"
#include "app/shell/frame/MainFrame.h"
#include "app/shell/hardware/HardwareService.h"
#include "app/shell/help/HelpService.h"
#include "app/shell/plc/PlcServices.h"
#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/OperationState.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/UnitService.h"
#include "app/shell/project/dialogs/ProjectDialogs.h"
#include "app/shell/workspace/WorkspaceCommands.h"

/// The whole program but for its features, inside a QApplication that someone else made:
///
///     CRERadovevuzaApp app;
///     RegisterFeatures(app.Registry(), app.Services());
///     app.InitInstance(arguments);
///     return app.Exec();
class CRERadovevuzaApp
{
public:
    CRERadovevuzaApp();
    ~CRERadovevuzaApp();

    /// Shows the frame and opens the project that the arguments name, if any. When that project cannot be opened, the
    /// reason is shown and the program goes on without a project. Without one, offers changes that were kept apart.
    void InitInstance(const QStringList& arguments = {});
    /// Runs the main loop until the program ends, and gives the exit code. Returns at once when the system asked the
    /// program to end before the loop began, as it may while a dialog of the start is up.
    int Exec();

    CEditorRegistry& Registry() { return m_registry; }
    const tagServices& Services() const { return m_services; }
    COperationState& State() { return m_state; }
    CProjectSession& Session() { return m_session; }
    CUnitService& Units() { return m_units; }
    CHardwareService& Hardware() { return m_hardware; }
    CMainFrame& Frame() { return m_frame; }
    CWindowManager& Windows() { return m_frame.Windows(); }
    CWorkspacePane& Workspace() { return m_frame.Workspace(); }

private:
    void RegisterCommands();
    void ShowPlcStatus();
    void EndAsTheSystemAsks(int exitCode);

    // In the order of construction. A member that is handed a later one only keeps the reference.
    CStartup m_startup;
    CCommandRouter m_commands;
    CEditorRegistry m_registry;
    CMessagePrompts m_prompts;
    CProjectDialogs m_projectDialogs;
    COperationState m_state;
    CModuleContext m_module;
    CEditorEnvironment m_environment;
    CExternalTools m_externalTools{m_prompts};
    CHelpService m_help{m_module, m_commands.Rows(), m_registry.help};
    CShellHost m_host{m_frame, m_plc};
    CProjectSession m_session{m_state, m_module, m_host, m_projectDialogs, m_prompts};
    CUnitService m_units{m_session, m_module, m_host, m_projectDialogs, m_prompts};
    CPlcServices m_plc{{m_state, m_module, m_session, m_units, m_host, m_host, m_registry.online, m_prompts}};
    CMainFrame m_frame{m_services, m_commands, m_registry, m_session, m_units};
    tagServices m_services;
    std::optional<int> m_endedWith;
    CHardwareService m_hardware{m_services, m_session, m_module, m_host, m_projectDialogs};
    CWorkspaceCommands m_workspaceCommands{m_services, m_registry, m_frame, m_session, m_units, m_hardware};
};
