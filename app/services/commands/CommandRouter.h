#pragma once

#include "app/services/commands/CommandRefusals.h"
#include "app/services/commands/CommandTable.h"
#include "app/services/commands/CommandTarget.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <span>
#include <vector>

class QAction;
class QHelpEvent;
class QKeyEvent;
class QMenu;
class QWidget;

/// Owns one QAction for each command, and sends the command to the first target that knows it: those around the
/// focus from the inside out, then the active window's, then the frame's. A command that nobody knows is disabled.
/// The actions follow their targets' rules after every key, click and change of focus, and before a menu opens.
/// A disabled action whose reason is known tells it in its tool tip and in its menus, and its shortcut tells it through
/// `refused`.
class CCommandRouter : public CCommandRefusals
{
    Q_OBJECT

public:
    using Targets = std::vector<CCommandTarget*>;

    /// Knows the frame's own commands from the start.
    CCommandRouter();

    /// Makes an action for each of a feature's commands. An id may be added once.
    void AddCommands(std::span<const tagCommandInfo> rows);
    /// Every command known so far, the frame's first.
    const std::vector<tagCommandInfo>& Rows() const { return m_rows; }

    /// Where the shell's collaborators and the features add the commands that need no particular window.
    CCommandTarget& FrameCommands() { return m_frame; }

    /// Tells the router how to find the active window's view and document.
    void SetActiveTargets(std::function<Targets()> activeTargets) { m_activeTargets = std::move(activeTargets); }

    /// Says why a disabled command is refused now, or nothing when that is plain or unknown.
    void SetWhyDisabled(std::function<QString(Command)> whyDisabled) { m_whyDisabled = std::move(whyDisabled); }

    /// Makes every shortcut work in the window and in its floating panes.
    void InstallShortcuts(QWidget& window) const;

    QAction* Action(Command command) const;

    /// Adds the commands to a menu or a tool bar, before the entry `before` or else at the end; Command::Separator adds
    /// a line.
    void Fill(QWidget& menu, const std::vector<Command>& commands, QAction* before = nullptr) const;

    /// Runs a context menu of the commands at a screen position.
    void ShowMenu(QWidget& parent, QPoint position, const std::vector<Command>& commands) const;

    tagCommandState Query(Command command) const;
    bool Execute(Command command);

    /// For a change that no input caused, such as a lost link. Requests merge.
    void RequestUpdate();
    void UpdateActions();

signals:
    /// The moment for other things that follow the state of the active window, such as the status bar.
    void updated();

private:
    struct tagRoute
    {
        Targets aroundFocus;
        Targets active;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReportRefusedShortcut(const QKeyEvent& key);
    bool ShowWhyDisabled(QMenu& menu, const QHelpEvent& event) const;
    void OnFocusChanged(QWidget* focus);
    tagRoute CurrentRoute() const;
    CCommandTarget* FindTarget(const tagRoute& route, Command command) const;
    tagCommandState Query(const tagRoute& route, Command command) const;

    struct tagEntry
    {
        QAction* action;
        bool focusOnly;
        /// Without a reason.
        QString toolTip;
    };

    std::vector<tagCommandInfo> m_rows;
    std::unordered_map<Command, tagEntry> m_entries;
    mutable CCommandTarget m_frame;
    std::function<Targets()> m_activeTargets;
    std::function<QString(Command)> m_whyDisabled;
    QPointer<QWidget> m_focus;
    QTimer m_updateTimer;
};
