/*
 * Connects the window commands and the context menu of the tabs to the window manager. One call
 * fills the frame's command target, tells the router where the active targets come from, and sets
 * up the tab bar inside the MDI area. The lambdas hold references, so the router and the manager
 * must outlive them.
 */
#include "app/shell/windows/WindowCommands.h"

#include "app/framework/panes/DockableChildFrm.h"
#include "app/services/commands/CommandRouter.h"
#include "app/shell/windows/WindowListDlg.h"
#include "app/shell/windows/WindowManager.h"

#include <QMdiArea>
#include <QTabBar>

namespace {

using enum Command;

void ShowTabMenu(CCommandRouter& commands, CWindowManager& windows, QTabBar& tabs, QPoint position)
{
    const int index = tabs.tabAt(position);
    // Beside the tabs tabAt gives -1, and no menu opens.
    if (index < 0)
        return;
    // Activates the clicked tab first: the entries below depend on the active tab, and the
    // commands act on it.
    tabs.setCurrentIndex(index);
    std::vector menu{CloseWindow, CloseOtherWindows, CloseAllWindows, Separator};
    if (windows.GetActivePaneTab())
        menu.insert(menu.end(), {FloatPane, DockPane, PaneAsTab});
    else
        menu.push_back(SaveDocument);
    commands.ShowMenu(tabs, tabs.mapToGlobal(position), menu);
}

} // namespace

void RegisterWindowCommands(CCommandRouter& commands, CWindowManager& windows)
{
    const auto hasTab = [&] { return windows.GetActiveDocument() || windows.GetActivePaneTab(); };
    const auto hasPaneTab = [&] { return windows.GetActivePaneTab() != nullptr; };
    // The inner lambda copies the place, as it runs after this one has returned. It looks up the
    // pane tab only then and relies on hasPaneTab for there being one.
    const auto returnPane = [&](CDockableChildFrm::Place place) {
        return [&windows, place] { windows.GetActivePaneTab()->ReturnPane(place); };
    };

    commands.SetActiveTargets([&] { return windows.GetActiveTargets(); });
    CCommandTarget& frame = commands.FrameCommands();
    frame.AddCommand(
        CloseWindow, [&] { windows.CloseTab(*windows.GetActiveTab()); }, hasTab);
    frame.AddCommand(
        CloseAllWindows, [&] { windows.CloseAllWindows(true); }, hasTab);
    frame.AddCommand(
        CloseOtherWindows, [&] { windows.CloseAllWindows(false); },
        [&] { return windows.Area().subWindowList().size() > 1; });
    frame.AddCommand(DockPane, returnPane(CDockableChildFrm::Place::Docked), hasPaneTab);
    frame.AddCommand(FloatPane, returnPane(CDockableChildFrm::Place::Floating), hasPaneTab);
    // Only shows the state; Dock and Float change it.
    frame.AddCommand(
        PaneAsTab, [] {}, hasPaneTab, hasPaneTab);
    frame.AddCommand(WindowList, [&] { CWindowListDlg(windows, windows.Area().window()).exec(); });

    // The area has a tab bar only in its tabbed view, so the manager must have set that mode
    // before.
    auto* tabs = windows.Area().findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    tabs->setObjectName("documentTabs");
    tabs->setExpanding(false);
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tabs, &QWidget::customContextMenuRequested, &windows,
                     [&commands, &windows, tabs](QPoint position) { ShowTabMenu(commands, windows, *tabs, position); });
}
