#include "app/shell/windows/ToolWindows.h"

#include "app/services/commands/CommandRouter.h"
#include "app/shell/windows/WindowManager.h"

namespace {

bool HasTemperatureControl(const QString& series)
{
    return series != "VI1Z" && series != "VA1R-CAN" && series != "VA0D";
}

} // namespace

CToolWindows::CToolWindows(QWidget& frame, const tagServices& services, const CEditorRegistry& registry,
                           CWindowManager& windows)
    : m_frame(frame), m_services(services), m_registry(registry), m_windows(windows)
{
    connect(&windows, &CWindowManager::activeChanged, this, &CToolWindows::FollowActiveDocument);
}

CToolWindows::~CToolWindows()
{
    DestroyFindSheet();
}

void CToolWindows::RegisterCommands(CCommandRouter& commands)
{
    const auto hasView = [this] { return m_services.project.HasOpenProject() && m_windows.GetActiveView(); };
    const auto canChangeProject = [this] { return m_services.project.HasOpenProject() && m_services.state.IsIdle(); };

    CCommandTarget& frame = commands.FrameCommands();
    frame.AddCommand(
        Command::Find, [this] { ShowFindReplaceDlg(FindPage::Find); }, hasView);
    frame.AddCommand(
        Command::Replace, [this] { ShowFindReplaceDlg(FindPage::Replace); },
        [=] { return hasView() && canChangeProject(); });
    frame.AddCommand(
        Command::FindInProject, [this] { FindInProject({}); }, hasView);
    frame.AddCommand(
        Command::ShowForces, [this] { ShowDebugMonitorDlg(DebugMonitorMode::ShowForced, {}); },
        [this] { return m_services.state.IsMonitoring(); });

    for (const Command wizard : {Command::PidWizard, Command::PulseWizard, Command::TemperaturePidWizard}) {
        const auto isPossible = [=, this] {
            return canChangeProject() && (wizard != Command::TemperaturePidWizard ||
                                          HasTemperatureControl(m_services.project.GetMainModuleName()));
        };
        frame.AddCommand(
            wizard, [this, wizard] { RunWizard(wizard); }, isPossible);
    }
}

void CToolWindows::ShowFindReplaceDlg(FindPage page)
{
    if (!m_windows.GetActiveView() || (!m_findSheet && !CreateFindSheet()))
        return;
    FollowActiveDocument();
    m_findSheet->ShowPage(page);
}

bool CToolWindows::CreateFindSheet()
{
    if (!m_registry.findSheet) {
        ReportUnavailable();
        return false;
    }
    m_findSheet = m_registry.findSheet(&m_frame);
    connect(m_findSheet, &CFindSheet::findRequested, this, [this](const tagFindRequest& request) {
        if (CEditorView* view = m_windows.GetActiveView())
            view->OnFindRequest(request);
    });
    return true;
}

void CToolWindows::FollowActiveDocument()
{
    if (!m_findSheet)
        return;
    if (const CMDIDocument* document = m_windows.GetActiveDocument())
        m_findSheet->EnableReplace(!document->IsLockedByMonitor());
    else
        m_findSheet->close();
}

void CToolWindows::ApplyInOutStateToActiveDoc()
{
    if (CMDIDocument* document = m_windows.GetActiveDocument()) {
        // Online edit frees the program but not its variables, and the ladder of a chart's element only shows them.
        document->SetLVTMonitorState(m_services.state.IsMonitoring() || m_services.state.IsInOutOnline() ||
                                     document->GetEditContext() != EditContext::ProgramUnit);
        FollowActiveDocument();
    }
}

void CToolWindows::DestroyFindSheet()
{
    if (m_findSheet)
        m_findSheet->close();
    delete m_findSheet.data();
}

void CToolWindows::FindInProject(const QString& initialText)
{
    if (m_registry.findInProject)
        m_registry.findInProject(initialText, &m_frame);
    else
        ReportUnavailable();
}

void CToolWindows::ShowDebugMonitorDlg(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements)
{
    if (m_registry.debugMonitor)
        m_registry.debugMonitor(mode, elements, &m_frame);
    else
        ReportUnavailable();
}

void CToolWindows::RunWizard(Command wizard)
{
    if (m_registry.wizards.contains(wizard))
        m_registry.wizards.at(wizard)(&m_frame);
    else
        ReportUnavailable();
}

void CToolWindows::ReportUnavailable()
{
    m_services.prompts.Inform(tr("This function is not available yet."));
}
