#pragma once

#include "app/framework/panes/QLDockablePane.h"
#include "app/services/Services.h"
#include "app/shell/workspace/ProjectTree.h"

class CWindowManager;

/// What the tree offers below the project.
enum class ListMode { LDInstructions = 0, ILInstructions = 1, SFCElements = 2, Modules = 3, Nothing = 4 };

/// The pane with the project tree and the instruction tree. Its commands are those of CWorkspaceCommands.
class CWorkspacePane : public CQLDockablePane, public IWorkspace
{
    Q_OBJECT

public:
    /// Does not use the services yet.
    CWorkspacePane(const tagServices& services, CWindowManager& windows);

    CProjectTree& Tree() const { return *m_tree; }

    void RefreshProjectTree() override;
    void RefreshHardwareTree() override;
    void UpdateWorkspaceTab(bool force = false) override;
    void ClearTree();

    ListMode GetListMode() const { return m_listMode; }
    void SetListMode(ListMode mode);

signals:
    void cleared();

private:
    void ShowContextMenu(QPoint position);
    std::vector<Command> MenuOf(tagNode node) const;

    const tagServices& m_services;
    CWindowManager& m_windows;
    CProjectTree* m_tree;
    ListMode m_listMode = ListMode::Nothing;
};
