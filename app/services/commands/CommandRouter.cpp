/*
 * Sends commands to the target that fits the focus and the active window, and keeps the actions in
 * menus and tool bars in step with those targets. Triggering an action calls Execute, which
 * searches for its target just as Query does. Input and focus changes request an update that a
 * timer runs later, while a shortcut about to be looked up or a menu being shown updates at once.
 * The constructor uses qApp, so the application object must exist first.
 */
#include "app/services/commands/CommandRouter.h"

#include "app/services/commands/CommandTable.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace {

QAction* CreateAction(const tagCommandInfo& info, QObject* parent)
{
    auto* action = new QAction(QCoreApplication::translate("Command", info.text), parent);
    action->setObjectName(QString("command%1").arg(static_cast<int>(info.command)));
    action->setCheckable(info.traits & tagCommandInfo::Checkable);
    // Stays disabled until an update finds a target that allows it.
    action->setEnabled(false);
    if (*info.icon)
        action->setIcon(NamedIcon(info.icon));
    if (*info.shortcut) {
        // There may be several shortcuts, but the tool tip names just the first: "&Copy" with
        // Ctrl+C reads "Copy (Ctrl+C)", as QAction strips the & from its default tip.
        action->setShortcuts(QKeySequence::listFromString(info.shortcut));
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        action->setToolTip(QString("%1 (%2)").arg(action->toolTip(), keys));
    }
    return action;
}

CCommandTarget* FirstThatKnows(const CCommandRouter::Targets& targets, Command command)
{
    // The order of the list is the priority. Null targets are skipped.
    const auto found =
        std::ranges::find_if(targets, [command](auto* target) { return target && target->Handles(command); });
    return found == targets.end() ? nullptr : *found;
}

// A tool bar makes a button of any action that is not yet a separator when it is added.
QAction* NewSeparator(QWidget& owner)
{
    auto* separator = new QAction(&owner);
    separator->setSeparator(true);
    return separator;
}

} // namespace

CCommandRouter::CCommandRouter()
{
    m_updateTimer.setSingleShot(true);
    m_updateTimer.callOnTimeout(this, [this] { UpdateActions(); });
    [[maybe_unused]] const std::vector<Command> refused = AddCommands(CommandTable());
    Q_ASSERT(refused.empty());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { OnFocusChanged(focus); });
    qApp->installEventFilter(this);
}

std::vector<Command> CCommandRouter::AddCommands(std::span<const tagCommandInfo> rows)
{
    std::vector<Command> refused;
    for (const tagCommandInfo& info : rows) {
        if (m_entries.contains(info.command)) {
            refused.push_back(info.command);
            continue;
        }
        QAction* action = CreateAction(info, this);
        // The id is captured by value, because the row belongs to the caller and may be gone when
        // the action fires.
        connect(action, &QAction::triggered, this, [this, command = info.command] { Execute(command); });
        m_entries[info.command] = {action, (info.traits & tagCommandInfo::FocusOnly) != 0,
                                   (info.traits & tagCommandInfo::KeysInFocusOnly) != 0, action->toolTip()};
        // Keeps the order of registration, which the unordered map does not.
        m_rows.push_back(info);
    }
    RequestUpdate();
    return refused;
}

// Covers the commands known at the call; those added later need another call.
void CCommandRouter::InstallShortcuts(QWidget& window) const
{
    for (const auto& [command, entry] : m_entries) {
        if (!entry.action->shortcut().isEmpty())
            window.addAction(entry.action);
    }
}

QAction* CCommandRouter::Action(Command command) const
{
    // Throws std::out_of_range for a command that was never added.
    return m_entries.at(command).action;
}

void CCommandRouter::Fill(QWidget& menu, const std::vector<Command>& commands, QAction* before) const
{
    // A separator is made anew for each use and belongs to the menu; a command's action stays the
    // router's and is shared wherever the command stands.
    for (const Command command : commands)
        menu.insertAction(before, command == Command::Separator ? NewSeparator(menu) : Action(command));
}

void CCommandRouter::AddEntries(QMenu& menu, const std::vector<tagMenuEntry>& entries) const
{
    for (const tagMenuEntry& entry : entries) {
        Q_ASSERT(!entry.IsPlace());
        if (!entry.name) {
            Fill(menu, std::vector{entry.command});
            continue;
        }
        auto* submenu = new QMenu(QCoreApplication::translate("Menu", entry.title), &menu);
        submenu->setObjectName(entry.name);
        menu.addMenu(submenu);
        AddEntries(*submenu, entry.entries);
    }
}

void CCommandRouter::ShowMenu(QWidget& parent, QPoint position, const std::vector<Command>& commands) const
{
    ShowMenu(parent, position, tagMenuEntry(nullptr, nullptr, {commands.begin(), commands.end()}), {});
}

void CCommandRouter::ShowMenu(QWidget& parent, QPoint position, const tagMenuEntry& entries,
                              const std::vector<tagMenuChoice>& choices) const
{
    // The chosen command may destroy the parent, so the menu must not live on this stack.
    auto* menu = new QMenu(&parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (entries.name)
        menu->setObjectName(entries.name);
    AddEntries(*menu, entries.entries);
    if (!choices.empty())
        menu->addSeparator();
    AddChoices(*menu, choices, parent);
    // Returns before the user chooses. The connections hold copies of the choices' functions, so
    // the vector may go, but what those functions refer to must still live.
    menu->popup(position);
}

void CCommandRouter::AddChoices(QMenu& menu, const std::vector<tagMenuChoice>& choices, const QObject& context)
{
    for (const tagMenuChoice& choice : choices) {
        QAction* action = menu.addAction(choice.text);
        action->setEnabled(choice.enabled);
        connect(action, &QAction::triggered, &context, choice.choose);
    }
}

tagCommandState CCommandRouter::Query(Command command) const
{
    return Query(CurrentRoute(), command);
}

bool CCommandRouter::Execute(Command command)
{
    CCommandTarget* target = FindTarget(CurrentRoute(), command);
    // The enabled state is not asked for here; the target decides and says whether it ran. The
    // command may destroy its target, so only the result is used afterwards.
    const bool executed = target && target->ExecuteCommand(command);
    RequestUpdate();
    return executed;
}

void CCommandRouter::RequestUpdate()
{
    // A timer already running is left alone, so several inputs in a row cost one update. It fires
    // from the event loop, after the targets have handled the input.
    if (!m_updateTimer.isActive())
        m_updateTimer.start(0);
}

void CCommandRouter::UpdateActions(Purpose purpose)
{
    m_updateTimer.stop();
    const tagRoute route = CurrentRoute();
    const tagRoute aroundFocus{route.aroundFocus, {}};
    for (const auto& [command, entry] : m_entries) {
        // When a key is due, such a command may be enabled only by a target around the focus;
        // otherwise Qt would take the key from the focused widget as a shortcut. The key's press
        // or release then requests the update that restores the state for menus.
        const bool keys = purpose == Purpose::Keys && entry.keysInFocusOnly;
        const tagCommandState state = keys ? QueryAroundFocus(aroundFocus, command) : Query(route, command);
        entry.action->setEnabled(state.enabled);
        // Emits toggled but not triggered, so the command does not run.
        entry.action->setChecked(state.checked);
        const QString why = !state.enabled && m_whyDisabled ? m_whyDisabled(command) : QString();
        // Built from the stored tip each time, or the reasons would pile up line by line.
        entry.action->setToolTip(why.isEmpty() ? entry.toolTip : entry.toolTip + '\n' + why);
        // ShowWhyDisabled reads the reason from here.
        entry.action->setStatusTip(why);
    }
    emit updated();
}

bool CCommandRouter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        RequestUpdate();
        break;
    case QEvent::ShortcutOverride:
        // Comes just before Qt looks for an enabled shortcut; keys typed ahead must meet the state of now.
        if (watched == QApplication::focusWidget() || !QApplication::focusWidget()) {
            UpdateActions(Purpose::Keys);
            // Reads the states that the update has just set. Qt passes an unaccepted override on
            // to the parents, so heeding just the focus widget's keeps one key from being reported
            // repeatedly.
            ReportRefusedShortcut(*static_cast<QKeyEvent*>(event));
        }
        break;
    case QEvent::Show:
        if (qobject_cast<QMenu*>(watched))
            UpdateActions();
        break;
    case QEvent::ToolTip:
        if (auto* menu = qobject_cast<QMenu*>(watched))
            return ShowWhyDisabled(*menu, *static_cast<QHelpEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

// A menu shows no status tip for a disabled entry, so the reason that it holds comes as a tool tip.
bool CCommandRouter::ShowWhyDisabled(QMenu& menu, const QHelpEvent& event) const
{
    QAction* entry = menu.actionAt(event.pos());
    // Entries that are not the router's, such as choices, get no reason here.
    const bool ours =
        entry && std::ranges::any_of(m_entries, [entry](const auto& item) { return item.second.action == entry; });
    if (!ours || entry->isEnabled() || entry->statusTip().isEmpty())
        return false;
    QToolTip::showText(event.globalPos(), entry->statusTip(), &menu, menu.actionGeometry(entry));
    return true;
}

void CCommandRouter::ReportRefusedShortcut(const QKeyEvent& key)
{
    if (!m_whyDisabled || key.isAutoRepeat())
        return;
    // A single stroke, so a shortcut of several strokes never matches.
    const QKeySequence pressed(key.keyCombination());
    std::optional<Command> disabled;
    // The order of the map does not matter to an enabled command: with A disabled and B enabled on
    // the same keys, A may be noted first, but B returns and nothing is reported.
    for (const auto& [command, entry] : m_entries) {
        if (!entry.action->shortcuts().contains(pressed))
            continue;
        // Such a key is no command outside its target, but the key of the window that has the focus.
        if (entry.keysInFocusOnly && !entry.action->isEnabled())
            continue;
        // Another command of the same keys takes them.
        if (entry.action->isEnabled())
            return;
        disabled = command;
    }
    if (!disabled)
        return;
    if (const QString why = m_whyDisabled(*disabled); !why.isEmpty())
        emit refused(tr("%1: %2").arg(PlainCommandName(Action(*disabled)->text()), why));
}

// A null focus, as when the user leaves the program, keeps the last widget, so the route stays.
void CCommandRouter::OnFocusChanged(QWidget* focus)
{
    // Going to the menus does not change whom their commands are for.
    if (focus && !qobject_cast<QMenuBar*>(focus) && !qobject_cast<QMenu*>(focus))
        m_focus = focus;
    RequestUpdate();
}

CCommandRouter::tagRoute CCommandRouter::CurrentRoute() const
{
    tagRoute route;
    // A focus widget that is hidden or destroyed no longer counts, which leaves the active targets
    // and the frame.
    QWidget* widget = m_focus && m_focus->isVisible() ? m_focus.data() : nullptr;
    // Climbs from the focus up to and including its window, so inner targets come first, but not
    // on to the window's owner.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* target = dynamic_cast<CCommandTarget*>(widget))
            route.aroundFocus.push_back(target);
        else if (const auto* host = dynamic_cast<ICommandHost*>(widget))
            route.aroundFocus.push_back(host->HostedTarget());
    }
    if (m_activeTargets)
        route.active = m_activeTargets();
    return route;
}

CCommandTarget* CCommandRouter::FindTarget(const tagRoute& route, Command command) const
{
    if (CCommandTarget* target = FirstThatKnows(route.aroundFocus, command))
        return target;
    // With a pane focused that is a target but does not know a focus-only command, the result is
    // null and the action is disabled, even if the active window knows it. With nothing around the
    // focus the search goes on.
    const auto entry = m_entries.find(command);
    if (entry != m_entries.end() && entry->second.focusOnly && !route.aroundFocus.empty())
        return nullptr;
    if (CCommandTarget* target = FirstThatKnows(route.active, command))
        return target;
    return m_frame.Handles(command) ? &m_frame : nullptr;
}

tagCommandState CCommandRouter::QueryAroundFocus(const tagRoute& route, Command command) const
{
    // Leaves out the active window and the frame, unlike FindTarget.
    const CCommandTarget* target = FirstThatKnows(route.aroundFocus, command);
    return target ? target->QueryCommand(command) : tagCommandState{};
}

tagCommandState CCommandRouter::Query(const tagRoute& route, Command command) const
{
    const CCommandTarget* target = FindTarget(route, command);
    return target ? target->QueryCommand(command) : tagCommandState{};
}
