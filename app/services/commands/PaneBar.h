#pragma once

#include "app/services/commands/Command.h"

#include <QToolBar>

#include <unordered_map>
#include <vector>

class CCommandRouter;
class CCommandTarget;
class QToolButton;

/// A pane's own tool bar. Its buttons look as the router's actions of their commands do, with their icons and tool tips
/// and their texts without mnemonics or ellipses, but they act on their pane and show its states whichever window has
/// the focus: the bar of a pane that is looked at while another is worked in still tells and does what its pane allows.
class CPaneBar : public QToolBar
{
    Q_OBJECT

public:
    CPaneBar(CCommandRouter& router, CCommandTarget& pane);

    /// Adds a button for each command, or a line for Command::Separator.
    void AddButtons(const std::vector<Command>& commands);
    /// Null when the bar has no button of the command.
    QToolButton* Button(Command command) const;

    /// Enables and checks the buttons as the pane says now.
    void UpdateButtons();

private:
    QToolButton* CreateButton(Command command);

    CCommandRouter& m_router;
    CCommandTarget& m_pane;
    std::unordered_map<Command, QToolButton*> m_buttons;
};
