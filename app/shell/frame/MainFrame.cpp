/*
 * Builds the main window around the window manager and ties project, commands and status bar
 * together. A project change updates the caption and asks the router for an update; when the
 * router reports one, the status panes, caption and modified marks are renewed. Closing runs from
 * MayClose through the closing signal to the end of the project, and then the layout is stored.
 * Dropped project files go to the session once the drop has returned.
 */
#include "app/shell/frame/MainFrame.h"

#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/frame/FrameLayout.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "app/shell/windows/WindowCommands.h"
#include "platform/Files.h"
#include "platform/Program.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>

namespace {

// The size behind the maximized state, which the user gets on restoring the window for the first
// time.
constexpr QSize FirstSize{1360, 900};
constexpr int WorkspaceWidth = 240;
constexpr int OutputHeight = 150;

/// None while a dialog is open: another project would take the editors away from under it. Only a project is taken,
/// since opening begins by closing the open one.
QString DroppedFile(const QMimeData& data)
{
    // Looks at the first URL alone. An empty list gives an empty URL, and a URL that is no local
    // file gives an empty path, so both fail the extension test and yield an empty string.
    const QString path = QApplication::activeModalWidget() ? QString() : data.urls().value(0).toLocalFile();
    return HasExtension(path, ProjectExtension) || HasExtension(path, OldProjectExtension) ? path : QString();
}

} // namespace

// The tool windows, the workspace and the menus receive m_windows, so it must stay declared before
// them in the class: members are built in the order of declaration, not of this list.
CMainFrame::CMainFrame(const tagServices& services, CCommandRouter& commands, const CEditorRegistry& registry,
                       CProjectSession& session, const CUnitService& units)
    : m_services(services), m_session(session), m_windows(*this, services, registry, session, units),
      m_tools(*this, services, registry, m_windows), m_workspace(services, m_windows), m_output(services),
      m_menus(*this, commands, session, m_windows)
{
    setObjectName("mainFrame");
    setWindowIcon(NamedIcon("application"));
    setAcceptDrops(true);
    setCentralWidget(&m_windows.Area());
    setStatusBar(&m_status);
    DockPanes();
    RegisterCommands(commands);

    connect(&session, &CProjectSession::projectChanged, this, &CMainFrame::UpdateCaption);
    connect(&session, &CProjectSession::projectChanged, &commands, &CCommandRouter::RequestUpdate);
    connect(&commands, &CCommandRouter::updated, this, &CMainFrame::UpdateStatusPanes);
    // The services are complete only once the frame is.
    m_refusals.AddRows(commands.Rows());
    // Captures the caller's services object, not a copy, and reads its state only when a reason is
    // asked for. The object must therefore live as long as the router may ask.
    commands.SetWhyDisabled([this, &services](Command command) {
        return m_refusals.WhyRefused(command, services.state, m_session.HasOpenProject());
    });
    connect(&commands, &CCommandRouter::refused, this, [this](const QString& message) {
        constexpr int ShownMs = 10'000;
        m_status.showMessage(message, ShownMs);
    });
    connect(&m_windows, &CWindowManager::activeChanged, &commands, &CCommandRouter::RequestUpdate);
    connect(&m_output, &COutputBar::sourceVisited, &m_windows, &CWindowManager::FocusActiveChild);
    // No signal has come yet, so the first caption and background are set by hand.
    UpdateCaption();
    UpdateBackground();
}

void CMainFrame::DockPanes()
{
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks | GroupedDragging);
    // Gives the corner to the left area: the workspace reaches down to the status bar, and the
    // output starts beside it.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, &m_workspace);
    addDockWidget(Qt::BottomDockWidgetArea, &m_output);
    m_windows.AllowAsTab(m_output);
}

void CMainFrame::RegisterCommands(CCommandRouter& commands)
{
    commands.InstallShortcuts(*this);
    m_tools.RegisterCommands(commands);
    RegisterWindowCommands(commands, m_windows);

    // The closures hold the pane by reference, which suits panes that are members of the frame. A
    // pane with a shorter life could not be added this way.
    const auto addToggle = [&](Command command, CQLDockablePane& pane) {
        commands.FrameCommands().AddCommand(
            command, [&pane] { pane.Toggle(); }, {}, [&pane] { return pane.IsPaneShowing(); });
    };
    addToggle(Command::ShowWorkspace, m_workspace);
    addToggle(Command::ShowOutput, m_output);
    commands.FrameCommands().AddCommand(Command::Exit, [this] { close(); });
}

void CMainFrame::AddFeatureCommands(const CFeatureCommands& features)
{
    // Two features that take one id would each act on the other's menu entries and keys.
    if (const std::vector<Command> taken = m_services.commands.AddCommands(features.Rows()); !taken.empty())
        qFatal("Command id %d is taken twice.", static_cast<int>(taken.front()));
    m_refusals.AddRows(features.Rows());
    // Installed a second time because the first call, made during construction, came before the
    // features' rows were added.
    m_services.commands.InstallShortcuts(*this);
    m_menus.AddFeatureCommands(features);
}

void CMainFrame::ShowRestored()
{
    if (!RestoreFrameLayout(*this)) {
        const QSize room = screen()->availableSize();
        // The first start uses the whole screen; afterwards the frame comes back as it was left.
        resize(FirstSize.boundedTo(room));
        setWindowState(Qt::WindowMaximized);
        resizeDocks({&m_workspace}, {WorkspaceWidth}, Qt::Horizontal);
        resizeDocks({&m_output}, {OutputHeight}, Qt::Vertical);
    }
    show();
    m_windows.FocusActiveChild();
}

// Nothing is torn down until the close is agreed, so a refused close leaves the frame as it was.
// The signal must precede CloseProject, as its listeners still count on an open project.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(MayClose());
    if (!event->isAccepted())
        return;
    emit closing();
    m_tools.DestroyToolWindows();
    m_session.CloseProject();
    StoreFrameLayout(*this);
}

bool CMainFrame::MayClose()
{
    m_windows.CommitGridEdit();
    // The order matters: the question about saving comes last, so the user is not asked when
    // something else already prevents the close. The grid edit is committed beforehand so that the
    // question can take it into account.
    return !m_output.TakeAddingFlag() && !m_services.state.IsActionPending() && m_session.QuerySaveProject();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The area holds a brush copied from the old palette, which would not follow a new look.
    if (event->type() == QEvent::PaletteChange)
        UpdateBackground();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(*event->mimeData()).isEmpty()) {
        // Copy, whatever the source proposed: after a move, the source might remove its file.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Tested again, since a dialog may have opened since the drag entered.
    const QString path = DroppedFile(*event->mimeData());
    if (path.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Opening may ask questions, and the program that dropped the file waits until we return.
    QTimer::singleShot(0, this, [this, path] { m_session.OpenProject(path); });
}

void CMainFrame::UpdateCaption()
{
    const QString path = m_session.GetProjectFilePath();
    const QString unsaved = m_session.HasOpenProject() && m_session.IsModified() ? "*" : "";
    // The three values are filled in together, so a path that itself contains %1 or %3 stays as it
    // is. A modified project reads like "Name - [path]*".
    setWindowTitle(m_session.HasOpenProject() ? QString("%1 - [%2]%3").arg(ProductName, path, unsaved) : ProductName);
}

void CMainFrame::UpdateStatusPanes()
{
    const tagCommandState overwrite = m_services.commands.Query(Command::ToggleOverwrite);
    // A disabled command has no meaningful checked state, so the pane gets no value instead of a
    // false one.
    m_status.SetOverwriteMode(overwrite.enabled ? std::optional(overwrite.checked) : std::nullopt);
    const CEditorView* view = m_windows.GetActiveView();
    m_status.SetPositionText(view ? view->GetPositionText() : QString());
    UpdateCaption();
    m_windows.ShowModifiedMarks();
}

void CMainFrame::UpdateBackground()
{
    // The cast also yields null while no central widget is set, in which case a palette change is
    // passed over.
    if (auto* area = qobject_cast<QMdiArea*>(centralWidget()))
        area->setBackground(palette().mid());
}
