#include "app/chart/MonitChartToolBar.h"

#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/CommandTable.h"
#include "app/services/commands/CommandTarget.h"

#include <QAction>
#include <QPointer>

CMonitChartToolBar::CMonitChartToolBar(CCommandTarget& target, CCommandRouter& router, QWidget* parent)
    : QToolBar(parent), m_target(target), m_router(router)
{
    connect(&router, &CCommandRouter::updated, this, &CMonitChartToolBar::UpdateActions);
}

void CMonitChartToolBar::AddCommands(const std::vector<Command>& commands)
{
    for (const Command command : commands) {
        if (command == Command::Separator) {
            addSeparator();
            continue;
        }
        const QAction* shared = m_router.Action(command);
        if (!shared || m_actions.contains(command))
            continue;
        // The shortcut stays with the shared action, which reaches the pane while it has the focus.
        auto* action = new QAction(shared->icon(), shared->text(), this);
        action->setObjectName(QStringLiteral("chartAction%1").arg(static_cast<int>(command)));
        // A button names the command without its mnemonic, which only a menu can use, nor its ellipsis.
        action->setToolTip(StripMnemonic(shared->text()));
        action->setIconText(PlainCommandName(shared->text()));
        action->setCheckable(shared->isCheckable());
        connect(action, &QAction::triggered, this, [this, command] {
            // A command with a dialog runs the events: the pane and its bar may close meanwhile.
            const QPointer<CMonitChartToolBar> alive(this);
            m_target.ExecuteCommand(command);
            if (!alive)
                return;
            // The command may have changed what the others allow, here and in the frame.
            m_router.RequestUpdate();
            UpdateActions();
        });
        m_actions[command] = action;
        addAction(action);
    }
    UpdateActions();
}

QAction* CMonitChartToolBar::Action(Command command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMonitChartToolBar::UpdateActions()
{
    for (const auto& [command, action] : m_actions) {
        const tagCommandState state = m_target.QueryCommand(command);
        action->setEnabled(state.enabled);
        action->setChecked(state.checked);
    }
}
