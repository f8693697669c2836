/*
 * Creates, shows and destroys the auxiliary windows around the editors. The find sheet and the
 * object style bar are made on first use by factories in the registry and held in guarded
 * pointers, so that one deleted elsewhere reads as null and is made anew. The project search and
 * the forcing dialog are left to a registered function at each call. Where such a function is not
 * registered the user gets a message, except for the style bar, which just does not appear. Each
 * change of the active tab leads to FollowActiveDocument, which adapts or closes the find sheet.
 */
#include "app/shell/windows/ToolWindows.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/dialogs/KeptOnScreen.h"
#include "app/services/commands/CommandRouter.h"
#include "app/shell/windows/WindowManager.h"
#include "datamodel/core/ConfigPersist.h"

#include <QScreen>

namespace {

/// A coordinate that was never stored counts as 0; NoPosition in either leaves the window where it opens.
void PlaceWhereStored(QWidget& window, const char* settingX, const char* settingY)
{
    const int x = static_cast<int>(CConfigPersist::ReadNumber(settingX, 0));
    const int y = static_cast<int>(CConfigPersist::ReadNumber(settingY, 0));
    // Tested before anything is changed, so that a window without a stored place keeps its size as
    // well.
    if (x == Setting::NoPosition || y == Setting::NoPosition)
        return;
    // KeptOnScreen needs the width and height, which are not settled in a window that was never
    // shown.
    window.adjustSize();
    const QRect screen = window.screen()->geometry();
    // The limits are the far edges in desktop coordinates: a screen that starts at x = 1920 and is
    // 1280 wide gives 3200, not 1280.
    window.move(KeptOnScreen(x, window.frameGeometry().width(), screen.x() + screen.width()),
                KeptOnScreen(y, window.frameGeometry().height(), screen.y() + screen.height()));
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
    // After an earlier call of the same method both pointers are null, and this one does nothing.
    DestroyToolWindows();
}

void CToolWindows::RegisterCommands(CCommandRouter& commands)
{
    const auto hasView = [this] { return m_services.project.HasOpenProject() && m_windows.GetActiveView(); };
    const auto canChangeProject = [this] { return m_services.project.HasOpenProject() && m_services.state.IsIdle(); };

    CCommandTarget& frame = commands.FrameCommands();
    frame.AddCommand(
        Command::Find, [this] { ShowFindReplaceDlg(FindPage::Find); }, hasView);
    // The condition copies the two lambdas, because they are locals of this function. Replacing
    // changes the project, so unlike finding it also needs the idle state.
    frame.AddCommand(
        Command::Replace, [this] { ShowFindReplaceDlg(FindPage::Replace); },
        [=] { return hasView() && canChangeProject(); });
    frame.AddCommand(
        Command::FindInProject, [this] { FindInProject({}); }, hasView);
    frame.AddCommand(
        Command::ShowForces, [this] { ShowDebugMonitorDlg(DebugMonitorMode::ShowForced, {}); },
        [this] { return m_services.state.IsMonitoring(); });
}

void CToolWindows::ShowFindReplaceDlg(FindPage page)
{
    // The view is tested first: without one, no sheet is created and no message appears.
    if (!m_windows.GetActiveView() || (!m_findSheet && !CreateFindSheet()))
        return;
    // A sheet just made has missed the earlier activeChanged signals, so replacing is allowed or
    // blocked here before it shows.
    FollowActiveDocument();
    m_findSheet->ShowPage(page);
}

bool CToolWindows::CreateFindSheet()
{
    if (!m_registry.findSheet) {
        ReportUnavailable(tr("Find and Replace"));
        return false;
    }
    m_findSheet = m_registry.findSheet(&m_frame);
    // The view is looked up at each request instead of being captured, so one sheet serves
    // whichever editor is active. A request without an active editor is dropped.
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
    // The flag is false only for a program unit with both monitoring and online edit off. During
    // online edit alone the first test fails but the second still locks the variables.
    if (CMDIDocument* document = m_windows.GetActiveDocument()) {
        // Online edit frees the program but not its variables, and the ladder of a chart's element only shows them.
        document->SetLVTMonitorState(m_services.state.IsMonitoring() || m_services.state.IsInOutOnline() ||
                                     document->GetEditContext() != EditContext::ProgramUnit);
        // A change of the monitoring state brings no activeChanged, so the sheet has to be updated
        // from here.
        FollowActiveDocument();
    }
}

void CToolWindows::DestroyToolWindows()
{
    // Deleting a widget sends it no close event, so it is closed first.
    if (m_findSheet)
        m_findSheet->close();
    delete m_findSheet.data();
    if (m_objectStyleBar) {
        // Written only when the bar exists; a session that never showed it leaves the stored place
        // as it was.
        CConfigPersist::WriteValue(Setting::ObjectStyleBarX, m_objectStyleBar->x());
        CConfigPersist::WriteValue(Setting::ObjectStyleBarY, m_objectStyleBar->y());
        delete m_objectStyleBar.data();
    }
}

void CToolWindows::ShowObjectStyleBar(bool show)
{
    if (!show) {
        if (m_objectStyleBar)
            m_objectStyleBar->hide();
        return;
    }
    if (!m_objectStyleBar && !CreateObjectStyleBar())
        return;
    m_objectStyleBar->show();
    m_objectStyleBar->raise();
    m_objectStyleBar->setFocus();
}

bool CToolWindows::CreateObjectStyleBar()
{
    // Only a visual panel asks for it, and the panels bring it along.
    if (!m_registry.objectStyleBar)
        return false;
    m_objectStyleBar = m_registry.objectStyleBar(&m_frame);
    // Changing a window flag hides the widget and makes it a window of its own, so this comes
    // before placing and showing it.
    m_objectStyleBar->setWindowFlag(Qt::Tool);
    PlaceWhereStored(*m_objectStyleBar, Setting::ObjectStyleBarX, Setting::ObjectStyleBarY);
    return true;
}

void CToolWindows::FindInProject(const QString& initialText)
{
    if (m_registry.findInProject)
        m_registry.findInProject(initialText, &m_frame);
    else
        ReportUnavailable(tr("Find in Project"));
}

void CToolWindows::ShowDebugMonitorDlg(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements)
{
    if (m_registry.debugMonitor)
        m_registry.debugMonitor(mode, elements, &m_frame);
    else
        ReportUnavailable(tr("Writing and forcing"));
}

void CToolWindows::ReportUnavailable(const QString& function)
{
    m_services.prompts.Inform(tr("%1 is not available yet.").arg(function));
}
