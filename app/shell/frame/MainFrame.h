#pragma once

#include "app/shell/frame/FrameMenus.h"
#include "app/shell/frame/Refusals.h"
#include "app/shell/frame/StatusPanes.h"
#include "app/shell/output/OutputBar.h"
#include "app/shell/windows/ToolWindows.h"
#include "app/shell/windows/WindowManager.h"
#include "app/shell/workspace/WorkspacePane.h"

#include <QMainWindow>

/// The one main window: its layout, its caption and status bar, dropped files and the close sequence.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    /// Does not use the services yet, since it is itself the source of three of them.
    CMainFrame(const tagServices& services, CCommandRouter& commands, const CEditorRegistry& registry,
               CProjectSession& session, const CUnitService& units);

    CWindowManager& Windows() { return m_windows; }
    CToolWindows& Tools() { return m_tools; }
    CWorkspacePane& Workspace() { return m_workspace; }
    COutputBar& Output() { return m_output; }
    CStatusPanes& Status() { return m_status; }

    /// The commands, menus and tool bars that the features registered; before the window first shows.
    void AddFeatureCommands(const CFeatureCommands& features);
    /// Puts the panes and tool bars where the user left them, and shows the window.
    void ShowRestored();

signals:
    /// The close has been agreed and the project is still open: the moment to leave the PLC in order.
    void closing();

private:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void DockPanes();
    void RegisterCommands(CCommandRouter& commands);
    bool MayClose();
    void UpdateCaption();
    void UpdateStatusPanes();
    void UpdateBackground();

    const tagServices& m_services;
    CProjectSession& m_session;
    CStatusPanes m_status;
    CWindowManager m_windows;
    CToolWindows m_tools;
    CWorkspacePane m_workspace;
    COutputBar m_output;
    CFrameMenus m_menus;
    CRefusals m_refusals;
};
