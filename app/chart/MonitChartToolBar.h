#pragma once

#include "app/services/commands/Command.h"

#include <QToolBar>

#include <unordered_map>
#include <vector>

class CCommandRouter;
class CCommandTarget;

/// The chart pane's tool bar. Its buttons run the pane's own commands and follow the pane's rules, whichever window
/// has the focus: a tool button takes none, so the shared actions would act on the focused window instead.
class CMonitChartToolBar : public QToolBar
{
    Q_OBJECT

public:
    /// The buttons take their texts and icons from the router's actions, and their states whenever it updates them.
    CMonitChartToolBar(CCommandTarget& target, CCommandRouter& router, QWidget* parent = nullptr);

    /// Adds a button for each command, Command::Separator a line.
    void AddCommands(const std::vector<Command>& commands);
    /// The button's action of a command, or null when the bar has none.
    QAction* Action(Command command) const;
    void UpdateActions();

private:
    CCommandTarget& m_target;
    CCommandRouter& m_router;
    std::unordered_map<Command, QAction*> m_actions;
};
