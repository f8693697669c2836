#pragma once

#include "app/services/commands/CommandLayout.h"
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

    /// Makes an action for each of a feature's commands. An id may be added once: the rows of ids taken before are
    /// refused, and returned; the first row of an id keeps it.
    std::vector<Command> AddCommands(std::span<const tagCommandInfo> rows);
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
    /// The tool tip of the command's action, without a reason why it is disabled.
    QString ToolTip(Command command) const { return m_entries.at(command).toolTip; }

    /// Adds the commands to a menu or a tool bar, before the entry `before` or else at the end; Command::Separator adds
    /// a line.
    void Fill(QWidget& menu, const std::vector<Command>& commands, QAction* before = nullptr) const;

    /// Adds entries that are no commands to a menu; each runs while `context` lives.
    static void AddChoices(QMenu& menu, const std::vector<tagMenuChoice>& choices, const QObject& context);

    /// Runs a context menu of the commands at a screen position.
    void ShowMenu(QWidget& parent, QPoint position, const std::vector<Command>& commands) const;
    /// Runs a context menu named as `menu` with its entries and submenus, and then the choices, if any, after a line.
    void ShowMenu(QWidget& parent, QPoint position, const tagMenuEntry& menu,
                  const std::vector<tagMenuChoice>& choices) const;

    tagCommandState Query(Command command) const;
    bool Execute(Command command);

    /// For a change that no input caused, such as a lost link. Requests merge.
    void RequestUpdate();
    void UpdateActions() { UpdateActions(Purpose::MenusAndButtons); }

signals:
    /// The moment for other things that follow the state of the active window, such as the status bar.
    void updated();

private:
    /// A key meets the state of commands whose keys act only around the focus.
    enum class Purpose { MenusAndButtons, Keys };

    struct tagRoute
    {
        Targets aroundFocus;
        Targets active;
    };

    void UpdateActions(Purpose purpose);
    /// Adds the commands and submenus to a menu.
    void AddEntries(QMenu& menu, const std::vector<tagMenuEntry>& entries) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReportRefusedShortcut(const QKeyEvent& key);
    bool ShowWhyDisabled(QMenu& menu, const QHelpEvent& event) const;
    void OnFocusChanged(QWidget* focus);
    tagRoute CurrentRoute() const;
    CCommandTarget* FindTarget(const tagRoute& route, Command command) const;
    tagCommandState Query(const tagRoute& route, Command command) const;
    tagCommandState QueryAroundFocus(const tagRoute& route, Command command) const;

    struct tagEntry
    {
        QAction* action;
        bool focusOnly;
        bool keysInFocusOnly;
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
