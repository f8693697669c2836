/*
 * Connects the workspace tree with the services that change the project. The constructor registers
 * commands, each with an action and a condition, at the frame or at the workspace pane, and
 * listens to the tree's signals. Actions and conditions read the selected node afresh, turn it
 * into a unit or a module slot, and leave the work to the unit service, the hardware service or
 * the session. Several actions use the selection without checking it, so they may run only while
 * their condition holds. The one state kept here is whether the protection password has been
 * entered, and it ends when the workspace is cleared.
 */
#include "app/shell/workspace/WorkspaceCommands.h"
#include "app/framework/documents/UnitNames.h"

#include "app/framework/passwords/DlgPassCode.h"
#include "app/framework/passwords/DlgSetPassCode.h"
#include "app/services/commands/CommandRouter.h"
#include "app/shell/frame/MainFrame.h"
#include "app/shell/hardware/HardwareService.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/settings/ProjectSetSheet.h"
#include "app/shell/units/DlgProgProperty.h"
#include "catalogue/records/SeriesTraits.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/hardware/HDSetData.h"

namespace {

constexpr int Up = -1;
constexpr int Down = 1;

} // namespace

CWorkspaceCommands::CWorkspaceCommands(const tagServices& services, const CEditorRegistry& registry, CMainFrame& frame,
                                       CProjectSession& session, CUnitService& units, CHardwareService& hardware)
    : m_services(services), m_registry(registry), m_frame(frame), m_session(session), m_units(units),
      m_hardware(hardware)
{
    RegisterProjectCommands();
    RegisterItemCommands();
    // Queued: each may show a dialog or rebuild the tree, which is still inside its own event.
    connect(&Tree(), &CProjectTree::nodeActivated, this, &CWorkspaceCommands::OnNodeActivated, Qt::QueuedConnection);
    // The id and the text travel with the queued call. The unit may be gone by the time it
    // arrives, which OnCaptionEdited checks.
    connect(&Tree(), &CProjectTree::captionEdited, this, &CWorkspaceCommands::OnCaptionEdited, Qt::QueuedConnection);
    // The slot takes none of the signal's item pointers, since an item could be deleted before the
    // queued call runs. It asks the tree for the current node instead.
    connect(&Tree(), &CProjectTree::currentItemChanged, this, &CWorkspaceCommands::OnSelectionChanged,
            Qt::QueuedConnection);
    connect(&frame.Workspace(), &CWorkspacePane::cleared, this, [this] { m_unlocked = false; });
}

void CWorkspaceCommands::RegisterProjectCommands()
{
    const auto hasProject = [this] { return m_session.HasOpenProject(); };
    const auto idleProject = [this] { return m_session.HasOpenProject() && m_services.state.IsIdle(); };
    // The returned action outlives this call, so it holds copies of both types. The conditions
    // below copy hasProject for the same reason.
    const auto adding = [this](ProgType progType, FileType fileType) {
        return [=, this] { AddUnit(progType, fileType); };
    };

    CCommandTarget& frame = m_services.commands.FrameCommands();
    frame.AddCommand(Command::AddMainProgram, adding(ProgType::Main, FileType::LD), idleProject);
    frame.AddCommand(Command::AddSubroutine, adding(ProgType::Subroutine, FileType::LD), idleProject);
    frame.AddCommand(
        Command::AddInterruptRoutines, [this] { AddInterruptRoutines(); }, idleProject);
    frame.AddCommand(Command::AddMonitorTable, adding(ProgType::None, FileType::ElementMonitor), hasProject);
    frame.AddCommand(Command::AddMonitorChart, adding(ProgType::None, FileType::MonitorChart), hasProject);
    frame.AddCommand(Command::AddVisualPanel, adding(ProgType::None, FileType::VisualPanel), hasProject);
    // Offered only while there is a password that has not been entered yet.
    frame.AddCommand(
        Command::EnterProtectionPassword, [this] { EnterProtectionPassword(); },
        [=, this] { return hasProject() && IsOffline() && !m_unlocked && !ProtectionPassword().isEmpty(); });
    frame.AddCommand(
        Command::SetProtectionPassword, [this] { SetProtectionPassword(); },
        [=, this] { return hasProject() && IsOffline(); });
    m_frame.Workspace().AddCommand(
        Command::SaveProjectAs, [this] { m_session.SaveProjectAs(); }, idleProject);
}

void CWorkspaceCommands::RegisterItemCommands()
{
    // False without a selected unit, so the tests themselves always get a real file type.
    const auto typeIs = [this](bool (*test)(FileType)) { return SelectedUnit() && test(SelectedUnit()->FileType); };
    // CanFind also allows the root, where no unit is selected. The caption then comes from a
    // default-built tagFileProp.
    const auto find = [this] { m_services.tools.FindInProject(SelectedUnit().value_or(tagFileProp()).Caption); };

    CCommandTarget& pane = m_frame.Workspace();
    pane.AddCommand(
        Command::OpenItem, [this] { OpenUnit(SelectedUnit()->id); }, [this] { return SelectedUnit().has_value(); });
    pane.AddCommand(
        Command::ItemProperties, [this] { ShowProperties(); },
        [=, this] { return IsRootSelected() ? m_services.state.IsIdle() : typeIs(IsProgramFile); });
    // A program is renamed in its properties, which rename its calls too.
    pane.AddCommand(
        Command::RenameItem, [this] { Tree().EditCaption(SelectedUnit()->id); },
        [=] { return typeIs(CPaneItems::IsPaneType); });
    pane.AddCommand(
        Command::DeleteItem, [this] { DeleteUnit(); }, [this] { return CanDeleteUnit(); });
    pane.AddCommand(
        Command::RemoveModule, [this] { RemoveModule(); }, [this] { return CanRemoveModule(); });
    // One command for both kinds of node. The optional is tested, not the number, so slot 0 counts
    // as a selected module too.
    pane.AddCommand(
        Command::Clear, [this] { SelectedModule() ? RemoveModule() : DeleteUnit(); },
        [this] { return CanDeleteUnit() || CanRemoveModule(); });
    pane.AddCommand(
        Command::MoveItemUp, [this] { Move(Up); }, [this] { return CanMove(Up); });
    pane.AddCommand(
        Command::MoveItemDown, [this] { Move(Down); }, [this] { return CanMove(Down); });
    pane.AddCommand(Command::FindItemInProject, find, [this] { return CanFind(); });
}

CProjectTree& CWorkspaceCommands::Tree() const
{
    return m_frame.Workspace().Tree();
}

// Looks the id up in the session each time, so the result is empty when the tree still shows a
// unit that the project no longer has.
std::optional<tagFileProp> CWorkspaceCommands::SelectedUnit() const
{
    const tagNode node = Tree().SelectedNode();
    return node.kind == NodeKind::Unit ? m_session.GetFileProp(node.value) : std::nullopt;
}

// The slot can be 0, so callers must test the optional before they use the number.
std::optional<int> CWorkspaceCommands::SelectedModule() const
{
    const tagNode node = Tree().SelectedNode();
    return node.kind == NodeKind::Module && m_session.HasOpenProject() ? std::optional(node.value) : std::nullopt;
}

bool CWorkspaceCommands::IsRootSelected() const
{
    return Tree().SelectedNode().kind == NodeKind::Root;
}

bool CWorkspaceCommands::IsOffline() const
{
    return !m_services.state.IsMonitoring() && !m_services.state.IsInOutOnline();
}

// Runs queued and acts on the node that is selected by then. Kinds that only group others fall to
// the default and do nothing.
void CWorkspaceCommands::OnNodeActivated()
{
    const tagNode node = Tree().SelectedNode();
    switch (node.kind) {
    case NodeKind::Unit:
        // Without its editor the hardware entry is just the folder of the settings and the modules.
        if (node.value != UnitId::Hardware || m_registry.editors.contains(FileType::Hardware))
            OpenUnit(node.value);
        break;
    case NodeKind::Module:
        // The module can be shown only in the hardware window, so nothing follows when that does
        // not open.
        if (m_services.windows.OpenFileById(UnitId::Hardware))
            m_hardware.ShowModule(node.value);
        break;
    case NodeKind::SettingsPage:
        ShowSettings(node.value);
        break;
    case NodeKind::CatalogueModule:
        AddModule(static_cast<quint16>(node.value));
        break;
    case NodeKind::Instruction:
        // The window gets the keyboard back before the insertion, so that the user can go on
        // typing there.
        m_frame.Windows().FocusActiveChild();
        // Takes the text before the first bracket: "ABC(Adds)" gives ABC. An element of a chart
        // has no description and is passed whole.
        m_frame.Windows().InsertInstructionByName(Tree().currentItem()->text(0).section(u'(', 0, 0));
        break;
    default:
        break;
    }
}

/// The catalogue of modules comes with the hardware editor; where there is none, with the list of modules.
void CWorkspaceCommands::OnSelectionChanged()
{
    if (m_registry.editors.contains(FileType::Hardware))
        return;
    CWorkspacePane& pane = m_frame.Workspace();
    const NodeKind kind = Tree().SelectedNode().kind;
    if (kind == NodeKind::ModuleList || kind == NodeKind::Module) {
        // The mode is set only when it differs, so moving from module to module leaves the list
        // alone.
        if (pane.GetListMode() != ListMode::Modules)
            pane.SetListMode(ListMode::Modules);
    } else if (kind != NodeKind::CatalogueGroup && kind != NodeKind::CatalogueModule) {
        // A node inside the catalogue does not get here, so the user can pick from the list
        // without changing it.
        pane.UpdateWorkspaceTab();
    }
}

void CWorkspaceCommands::AddUnit(ProgType progType, FileType fileType)
{
    // Without an id nothing was added, and the selection stays where it was.
    if (const std::optional<int> id = m_units.AddProgramUnit(progType, fileType, true))
        Tree().SelectNode({NodeKind::Unit, *id});
}

void CWorkspaceCommands::AddInterruptRoutines()
{
    // Asked before the dialog, so that nobody fills it in for a routine that has no room.
    if (!m_units.CheckRoomFor(ProgType::Interrupt))
        return;
    CDlgProgProperty dialog(m_services, {.FileType = FileType::LD, .ProgType = ProgType::Interrupt}, true,
                            tr("New Interrupt Routine"), &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_units.AddInterruptRoutines(dialog.GetProperties(), dialog.GetCount());
    Tree().ExpandNode(NodeKind::Interrupts);
}

/// A unit that stays locked opens too, and says that it is.
void CWorkspaceCommands::OpenUnit(int id)
{
    // The result is ignored on purpose here, while ShowProperties stops when the unit stays
    // locked.
    m_units.UnlockUnit(id);
    m_services.windows.OpenFileById(id);
}

void CWorkspaceCommands::ShowProperties()
{
    if (IsRootSelected()) {
        m_hardware.OnProjectProperties();
        return;
    }
    // A copy, so the dialog and the change after it concern the same unit whatever happens to the
    // selection.
    const tagFileProp unit = *SelectedUnit();
    if (!m_units.UnlockUnit(unit.id))
        return;
    CDlgProgProperty dialog(m_services, unit, m_services.state.IsIdle(), unit.Caption, &m_frame);
    if (dialog.exec() == QDialog::Accepted)
        m_units.SetUnitProperties(unit.id, dialog.GetProperties());
}

// Spaces around the text do not count: " Table1 " for Table1 changes nothing. As the tree never
// took the typed text, giving up needs no undo.
void CWorkspaceCommands::OnCaptionEdited(int id, const QString& typed)
{
    const std::optional<tagFileProp> unit = m_session.GetFileProp(id);
    const QString caption = typed.trimmed();
    if (!unit || caption == unit->Caption)
        return;
    if (const QString fault = CaptionFault(caption); fault.isEmpty()) {
        m_units.RenameUnit(id, caption);
    } else {
        m_services.prompts.Warn(fault);
        // Opens the edit again after the warning. It starts from the old caption, because the item
        // still has that one.
        Tree().EditCaption(id);
    }
}

// An empty result means that the caption can be used. OnCaptionEdited has already sorted out an
// unchanged caption, so the unit does not collide with itself here.
QString CWorkspaceCommands::CaptionFault(const QString& caption) const
{
    if (!g_fIsValidSBRName(caption))
        return InvalidUnitNameMessage();
    if (caption.isEmpty())
        return tr("The name cannot be empty.");
    // Only units of the pane types compete for a name, so a program with the same caption is no
    // obstacle. The comparison respects upper and lower case.
    const bool isTaken = std::ranges::any_of(m_session.GetProjectFileList(), [&](const tagFileProp& unit) {
        return CPaneItems::IsPaneType(unit.FileType) && unit.Caption == caption;
    });
    return isTaken ? tr("A monitor table, chart or panel is already named %1. Choose another name.").arg(caption)
                   : QString();
}

bool CWorkspaceCommands::CanDeleteUnit() const
{
    return m_services.state.IsIdle() && SelectedUnit() && m_units.CanDeleteUnit(SelectedUnit()->id);
}

void CWorkspaceCommands::DeleteUnit()
{
    // Copied before the question, so the unit named in it is the one that is deleted.
    const tagFileProp unit = *SelectedUnit();
    if (m_services.prompts.AskOkCancel(tr("Delete %1? This cannot be undone.").arg(unit.Caption)))
        m_units.DeleteUnit(unit.id);
}

// A module needs the PLC offline, a unit needs the idle state. The service then decides whether
// there is a place to move to.
bool CWorkspaceCommands::CanMove(int step) const
{
    if (const std::optional<int> slot = SelectedModule())
        return IsOffline() && m_hardware.CanMoveModule(*slot, step);
    return m_services.state.IsIdle() && SelectedUnit() && m_units.CanMoveUnit(SelectedUnit()->id, step);
}

void CWorkspaceCommands::Move(int step)
{
    if (const std::optional<int> slot = SelectedModule()) {
        m_hardware.MoveModule(*slot, step);
        m_hardware.ShowModule(*slot + step);
        // Module nodes stand for slots, so the selection has to follow the module: from slot 3, Up
        // leads to slot 2.
        Tree().SelectNode({NodeKind::Module, *slot + step});
    } else if (const std::optional<int> id = m_units.MoveUnit(SelectedUnit()->id, step)) {
        // Selects by the id that MoveUnit returns, not by the one passed in.
        Tree().SelectNode({NodeKind::Unit, *id});
    }
}

bool CWorkspaceCommands::CanFind() const
{
    if (IsRootSelected())
        return !m_services.state.IsActionPending() && !m_services.state.IsInOutOnline();
    return SelectedUnit() && SelectedUnit()->ProgType == ProgType::Subroutine;
}

void CWorkspaceCommands::AddModule(quint16 typeId)
{
    if (m_services.state.IsMonitoring()) {
        m_services.prompts.Warn(tr("Modules cannot be added while the PLC is monitored. Stop monitoring first."));
        return;
    }
    if (!m_hardware.AddModule(typeId))
        return;
    // Shows the last slot: with five modules after the addition, that is slot 4.
    m_hardware.ShowModule(static_cast<int>(m_services.module.GetDataCenter().GetModules().size()) - 1);
    m_frame.Output().ShowOutputPane(false);
    m_frame.Windows().FocusActiveChild();
}

bool CWorkspaceCommands::CanRemoveModule() const
{
    // No selected module and the main module in slot 0 both end as 0, and neither can be removed.
    const int slot = SelectedModule().value_or(0);
    if (slot == 0 || !IsOffline())
        return false;
    const quint16 model = m_services.module.GetDataCenter().GetModules().front().TypeNo;
    // From slot 2 on every module can go. Slot 1 cannot where the traits of the series list the
    // main module's variant under builtInFirstModule.
    return slot > 1 || !SeriesTraitsOf(m_session.GetMainModuleName()).builtInFirstModule.Has(HardwareVariantOf(model));
}

void CWorkspaceCommands::RemoveModule()
{
    const int slot = *SelectedModule();
    if (m_hardware.RemoveModule(slot))
        m_hardware.ShowModule(
            std::min(slot, static_cast<int>(m_services.module.GetDataCenter().GetModules().size()) - 1));
}

void CWorkspaceCommands::ShowSettings(int page)
{
    // The sheet edits this working set, and only an accepted dialog passes it on to the hardware
    // service.
    tagProjectSetEdit work{*m_services.module.GetDataCenter().GetHDSetDataPtr()->GetProjectSet(),
                           m_session.GetProperties()};
    if (CProjectSetSheet(work, m_services, m_session, page, &m_frame).exec() == QDialog::Accepted)
        m_hardware.ApplyProjectSettings(work.properties, work.settings);
}

QString CWorkspaceCommands::ProtectionPassword() const
{
    return m_services.module.GetDataCenter().GetHDSetDataPtr()->GetProjSafePassWord();
}

void CWorkspaceCommands::EnterProtectionPassword()
{
    const std::optional<QString> typed = CDlgPassCode::Ask(tr("Project Protection"), &m_frame);
    // Empty means that the question was cancelled, which leaves the state as it was. An empty text
    // would still be an answer.
    if (!typed)
        return;
    // The session gets what was typed even when it does not match, and m_unlocked tells whether it
    // did.
    m_session.SetEnteredProtectionPassword(*typed);
    m_unlocked = *typed == ProtectionPassword();
    if (!m_unlocked)
        m_services.prompts.Warn(tr("The protection password is wrong."));
}

void CWorkspaceCommands::SetProtectionPassword()
{
    CHDSetData& hardware = *m_services.module.GetDataCenter().GetHDSetDataPtr();
    // Read before the dialog, which works on the same hardware data and may replace the password.
    const QString before = ProtectionPassword();
    if (CDlgSetPassCode(*hardware.GetProjectSet(), PasswordKind::Protection, m_session, hardware, &m_frame).exec() !=
        QDialog::Accepted)
        return;
    // A changed password has to be entered again, even by someone who had entered the old one.
    // Setting a password never unlocks by itself.
    m_unlocked = m_unlocked && ProtectionPassword() == before;
    m_session.SetModifiedFlag(true);
}
