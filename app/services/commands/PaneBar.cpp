/*
 * Builds tool buttons that borrow their look from the router's actions but send clicks and state
 * queries straight to one pane. AddButtons creates them and records each under its command; the
 * router's updated signal and every finished click then lead to UpdateButtons. Router and pane are
 * held by reference, so both must outlive the bar's use of them.
 */
#include "app/services/commands/PaneBar.h"

#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/CommandTable.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>

CPaneBar::CPaneBar(CCommandRouter& router, CCommandTarget& pane) : m_router(router), m_pane(pane)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(&router, &CCommandRouter::updated, this, &CPaneBar::UpdateButtons);
}

void CPaneBar::AddButtons(const std::vector<Command>& commands)
{
    for (const Command command : commands) {
        if (command == Command::Separator)
            addSeparator();
        else
            addWidget(CreateButton(command));
    }
    UpdateButtons();
}

QToolButton* CPaneBar::CreateButton(Command command)
{
    const QAction& look = *m_router.Action(command);
    auto* button = new QToolButton;
    button->setObjectName(QString("paneButton%1").arg(static_cast<int>(command)));
    button->setAutoRaise(true);
    // A button names the command without the mnemonic, which would take an Alt key from the menus, nor its ellipsis.
    button->setText(PlainCommandName(look.text()));
    button->setIcon(look.icon());
    button->setToolTip(m_router.ToolTip(command));
    button->setCheckable(look.isCheckable());
    // A click must not take the focus away from the editor being worked in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(iconSize());
    button->setToolButtonStyle(toolButtonStyle());
    connect(button, &QToolButton::clicked, this, [this, command] {
        // A command with a dialog runs the events: the pane and its bar may close meanwhile.
        const QPointer<CPaneBar> alive(this);
        m_pane.ExecuteCommand(command);
        if (!alive)
            return;
        // Qt toggles a checkable button by itself on a click, even when the command was refused,
        // so the pane's real state is put back here.
        UpdateButtons();
        m_router.RequestUpdate();
    });
    connect(this, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    connect(this, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    m_buttons[command] = button;
    return button;
}

QToolButton* CPaneBar::Button(Command command) const
{
    const auto found = m_buttons.find(command);
    return found == m_buttons.end() ? nullptr : found->second;
}

void CPaneBar::UpdateButtons()
{
    for (const auto& [command, button] : m_buttons) {
        const tagCommandState state = m_pane.QueryCommand(command);
        button->setEnabled(state.enabled);
        // This emits no clicked signal, so showing a state never runs the command; on a button
        // that is not checkable it does nothing.
        button->setChecked(state.checked);
    }
}
