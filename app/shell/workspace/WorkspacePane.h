#pragma once

#include "app/framework/panes/QLDockablePane.h"
#include "app/services/Windows.h"

class CWindowManager;
class QTreeWidget;

/// What the tree offers below the project.
enum class ListMode { LDInstructions = 0, ILInstructions = 1, SFCElements = 2, Modules = 3, Nothing = 4 };

/// The pane with the project tree and the instruction tree.
class CWorkspacePane : public CQLDockablePane, public IWorkspace
{
    Q_OBJECT

public:
    explicit CWorkspacePane(CWindowManager& windows);

    void RefreshProjectTree() override;
    void RefreshHardwareTree() override;
    void UpdateWorkspaceTab(bool force = false) override;
    void ClearTree();

    ListMode GetListMode() const { return m_listMode; }
    void SetListMode(ListMode mode);

private:
    CWindowManager& m_windows;
    QTreeWidget* m_tree;
    ListMode m_listMode = ListMode::Nothing;
};
