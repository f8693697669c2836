#include "app/shell/workspace/WorkspacePane.h"

#include "app/services/commands/CommandTable.h"
#include "app/shell/windows/WindowManager.h"

#include <QTreeWidget>

namespace {

ListMode ListModeFor(ViewKind kind)
{
    switch (kind) {
    case ViewKind::LD:
        return ListMode::LDInstructions;
    case ViewKind::IL:
        return ListMode::ILInstructions;
    case ViewKind::SFC:
        return ListMode::SFCElements;
    case ViewKind::Hardware:
        return ListMode::Modules;
    default:
        return ListMode::Nothing;
    }
}

} // namespace

CWorkspacePane::CWorkspacePane(CWindowManager& windows)
    : CQLDockablePane(tr("Workspace")), m_windows(windows), m_tree(new QTreeWidget)
{
    setObjectName("workspacePane");
    setWindowIcon(NamedIcon("view-sidetree"));
    m_tree->setObjectName("projectTree");
    m_tree->setHeaderHidden(true);
    setWidget(m_tree);
    connect(&windows, &CWindowManager::activeChanged, this, [this] { UpdateWorkspaceTab(); });
}

void CWorkspacePane::RefreshProjectTree() {}

void CWorkspacePane::RefreshHardwareTree() {}

void CWorkspacePane::UpdateWorkspaceTab(bool force)
{
    const ListMode mode = ListModeFor(m_windows.GetActiveFileKind());
    if (m_windows.GetActiveDocument() && (force || mode != m_listMode))
        SetListMode(mode);
}

void CWorkspacePane::ClearTree()
{
    m_tree->clear();
    m_listMode = ListMode::Nothing;
}

void CWorkspacePane::SetListMode(ListMode mode)
{
    m_listMode = mode;
}
