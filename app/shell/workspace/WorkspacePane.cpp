/*
 * Keeps the project tree in step with the open project and decides what it offers below the
 * project and on a right click. RefreshProjectTree builds the tree once, then brings its project
 * name, units and modules up to date. The catalogue depends on m_listMode, which follows the kind
 * of the active document and is stored even while the tree is not built, so that it can be filled
 * later. The context menu is a list of commands chosen by the selected node, and the command
 * service shows it.
 */
#include "app/shell/workspace/WorkspacePane.h"

#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/windows/WindowManager.h"
#include "app/shell/workspace/Catalogues.h"
#include "datamodel/core/DataCenter.h"

#include <QFileInfo>

namespace {

// View kinds without a catalogue of their own give Nothing, which leaves the catalogue unfilled.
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

std::vector<Command> UnitMenu(const tagFileProp& unit)
{
    using enum Command;
    // This test comes before the one for program files, so an interrupt unit gets no commands to
    // find or move it, whatever its file type is.
    if (unit.ProgType == ProgType::Interrupt)
        return {OpenItem, Separator, DeleteItem, Separator, ItemProperties};
    if (IsProgramFile(unit.FileType)) {
        return {OpenItem,  FindItemInProject, Separator, MoveItemUp,    MoveItemDown,
                Separator, DeleteItem,        Separator, ItemProperties};
    }
    if (CPaneItems::IsPaneType(unit.FileType))
        return {OpenItem, Separator, RenameItem, DeleteItem};
    return {OpenItem};
}

} // namespace

CWorkspacePane::CWorkspacePane(const tagServices& services, CWindowManager& windows)
    : CQLDockablePane(tr("Workspace")), m_services(services), m_windows(windows), m_tree(new CProjectTree)
{
    setObjectName("workspacePane");
    setWindowIcon(NamedIcon("view-sidetree"));
    setWidget(m_tree);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CWorkspacePane::ShowContextMenu);
    connect(&windows, &CWindowManager::activeChanged, this, [this] { UpdateWorkspaceTab(); });
}

void CWorkspacePane::RefreshProjectTree()
{
    if (!m_services.project.HasOpenProject())
        return;
    if (!m_tree->IsBuilt()) {
        m_tree->BuildProjectTree();
        // SetListMode only stores the mode while there is no tree, so a mode chosen before the
        // build gets its entries here.
        SetListMode(m_listMode);
    }
    m_tree->SetProjectName(QFileInfo(m_services.project.GetProjectFilePath()).completeBaseName());
    m_tree->SyncUnitNodes(m_services.project.GetProjectFileList());
    RefreshHardwareTree();
}

void CWorkspacePane::RefreshHardwareTree()
{
    if (m_tree->IsBuilt())
        m_tree->RefreshModuleNodes(m_services.module.GetDataCenter().GetModules());
}

void CWorkspacePane::UpdateWorkspaceTab(bool force)
{
    // Without an active document the present mode stays, so closing the last window does not
    // change the catalogue. An unchanged mode is filled again only when forced.
    const ListMode mode = m_windows.GetActiveDocument() ? ListModeFor(m_windows.GetActiveFileKind()) : m_listMode;
    if (force || mode != m_listMode)
        SetListMode(mode);
}

void CWorkspacePane::ClearTree()
{
    m_tree->clear();
    // Set directly, as there is no catalogue left to fill; the next build then starts from
    // Nothing.
    m_listMode = ListMode::Nothing;
    emit cleared();
}

void CWorkspacePane::SetListMode(ListMode mode)
{
    // The mode is kept before the tree is looked at, since RefreshProjectTree passes it in again
    // after a build.
    m_listMode = mode;
    if (!m_tree->IsBuilt())
        return;
    QTreeWidgetItem& catalogue =
        m_tree->ResetCatalogue(mode == ListMode::Modules ? tr("Module Catalogue") : tr("Instructions"));
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    const CXMLInsQueryer* instructions = m_services.module.GetInsQueryer();
    const std::span<const tagModule> modules = m_services.module.GetDataCenter().GetModules();

    if (mode == ListMode::Modules) {
        // The first module is handed on below, and front() of an empty span is undefined, so an
        // empty module list has to stop here.
        if (hardware && !modules.empty())
            FillModuleCatalogue(catalogue, *hardware, m_services.project.GetMainModuleName(), modules.front());
    } else if (mode != ListMode::Nothing && instructions) {
        FillInstructionList(catalogue, *instructions,
                            mode == ListMode::SFCElements ? InstructionList::SfcTree : InstructionList::Tree);
    }
}

void CWorkspacePane::ShowContextMenu(QPoint position)
{
    // A click on empty space leaves the current item as it is, and the menu is then that of the
    // item selected before.
    if (QTreeWidgetItem* item = m_tree->itemAt(position))
        m_tree->setCurrentItem(item);
    m_tree->setFocus();
    if (const std::vector<Command> menu = MenuOf(m_tree->SelectedNode()); !menu.empty())
        m_services.commands.ShowMenu(*m_tree, m_tree->viewport()->mapToGlobal(position), menu);
}

std::vector<Command> CWorkspacePane::MenuOf(tagNode node) const
{
    using enum Command;
    static const std::map<NodeKind, std::vector<Command>> menus = {
        {NodeKind::Root,
         {SaveProject, SaveProjectAs, CloseProject, Separator, FindItemInProject, Separator, ItemProperties}},
        {NodeKind::MainPrograms, {AddMainProgram}},
        {NodeKind::Subroutines, {AddSubroutine}},
        {NodeKind::Interrupts, {AddInterruptRoutines}},
        {NodeKind::MonitorTables, {AddMonitorTable}},
        {NodeKind::MonitorCharts, {AddMonitorChart}},
        {NodeKind::VisualPanels, {AddVisualPanel}},
        {NodeKind::Settings, {EnterProtectionPassword, SetProtectionPassword}},
        {NodeKind::SettingsPage, {EnterProtectionPassword, SetProtectionPassword}},
        {NodeKind::Module, {MoveItemUp, MoveItemDown, Separator, RemoveModule}},
    };
    if (menus.contains(node.kind))
        return menus.at(node.kind);
    // The node's value is looked up as a file only for a Unit node; other kinds missing from the
    // map end with an empty menu, which ShowContextMenu does not open.
    const std::optional<tagFileProp> unit =
        node.kind == NodeKind::Unit ? m_services.project.GetFileProp(node.value) : std::nullopt;
    return unit && unit->FileType != FileType::Hardware ? UnitMenu(*unit) : std::vector<Command>();
}
