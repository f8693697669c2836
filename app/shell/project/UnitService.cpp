/*
 * Looks up, counts, adds, renames, moves, locks and deletes the units of the open project. A
 * change goes to the project center first, then to the cross-reference data, the open windows and
 * the workspace view, so that these follow what the project holds. The class keeps no units of its
 * own: it works on copies of the unit records and fetches them again after a step that alters
 * them. Project() needs an open project, so the operations first check for one or find a unit,
 * which proves the same.
 */
#include "app/shell/project/UnitService.h"

#include "app/services/Prompts.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectSession.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"

namespace {

/// Gives whether the unit called the old name.
bool ReplaceSubName(CProFileData& unit, const QString& oldName, const QString& newName)
{
    // Instruction lists, ladders and charts are tried in turn; a unit of another kind holds no
    // calls to replace and gives false.
    if (auto* text = dynamic_cast<CILFileData*>(&unit))
        return text->ReplaceSubName(oldName, newName);
    if (auto* ladder = dynamic_cast<CLDFileData*>(&unit))
        return ladder->ReplaceSubName(oldName, newName);
    auto* chart = dynamic_cast<CSFCFileData*>(&unit);
    return chart && chart->ReplaceSubName(oldName, newName);
}

template <typename Predicate>
std::optional<int> FindId(std::span<const tagFileProp> units, Predicate matches)
{
    const auto found = std::ranges::find_if(units, matches);
    return found == units.end() ? std::nullopt : std::optional(found->id);
}

/// Everything but the name.
void Describe(tagFileProp& unit, const tagUnitProperties& properties)
{
    unit.Author = properties.author;
    unit.FileDesc = properties.description;
    unit.Data->SetPassword(properties.password);
    // Read after the password is set, so that the flag follows the new protection and not the
    // previous one.
    unit.Data->SetDataCrypted(unit.Data->IsProtected());
}

} // namespace

CUnitService::CUnitService(CProjectSession& session, IModuleContext& module, IProjectHost& host,
                           IProjectQuestions& questions, IPrompts& prompts)
    : m_session(session), m_module(module), m_host(host), m_questions(questions), m_prompts(prompts)
{}

std::optional<tagFileProp> CUnitService::GetFilePropExact(int id) const
{
    return m_session.HasOpenProject() ? Project().FindFileProp(id) : std::nullopt;
}

QString CUnitService::GetFileDisplayName(int id) const
{
    const std::optional<tagFileProp> unit = m_session.GetFileProp(id);
    if (!unit)
        return {};
    // The element use list of the cross reference is known by its id, not by its own file type, so
    // its caption is looked up under ElementUse.
    const QString fixed =
        CProjectCenter::FixedCaption(id == UnitId::ElementUseOfCrossReference ? FileType::ElementUse : unit->FileType);
    return fixed.isEmpty() ? unit->Caption : fixed;
}

std::optional<int> CUnitService::FindFileIdByCaption(const QString& caption) const
{
    return FindId(m_session.GetProjectFileList(), [&](const tagFileProp& unit) { return unit.Caption == caption; });
}

std::optional<int> CUnitService::FindProgramFileId(const QString& caption) const
{
    // A caption can also belong to a unit that is no program, such as a monitor table; those are
    // passed over here.
    return FindId(m_session.GetProjectFileList(), [&](const tagFileProp& unit) {
        return unit.Caption == caption && (IsProgramFile(unit.FileType) || unit.FileType == FileType::DataBlock);
    });
}

int CUnitService::Count(FileType type) const
{
    return static_cast<int>(std::ranges::count(m_session.GetProjectFileList(), type, &tagFileProp::FileType));
}

int CUnitService::Count(ProgType type) const
{
    return static_cast<int>(std::ranges::count(m_session.GetProjectFileList(), type, &tagFileProp::ProgType));
}

// Gives 0 interrupts while no hardware data is loaded. The other limits depend on the first
// module, and without one they are those of a default tagProgLimit. Every type but Interrupt and
// Main gets the subroutine limit.
int CUnitService::Limit(ProgType type) const
{
    const CXMLHDSetQueryer* hardware = m_module.GetHDSetQueryer();
    if (type == ProgType::Interrupt)
        return hardware ? hardware->GetIntrLimit() : 0;
    const std::span<const tagModule> modules = m_module.GetDataCenter().GetModules();
    const tagProgLimit limits =
        hardware && !modules.empty() ? hardware->GetProgLimit(modules.front().TypeNo) : tagProgLimit();
    return type == ProgType::Main ? limits.MaxTsk : limits.MaxSubProg;
}

tagPOUCounts CUnitService::GetPOUCounts() const
{
    return {Count(ProgType::Subroutine), Count(ProgType::Interrupt), Limit(ProgType::Subroutine),
            Limit(ProgType::Interrupt)};
}

tagFreeMainProgram CUnitService::GetFreeMainProgramNo() const
{
    const int limit = Limit(ProgType::Main);
    const int number = m_session.HasOpenProject() ? Project().GetFreeMainNo() : 0;
    // A number equal to the limit means that none is free. With a limit of 8, a free number 3
    // gives {3, 8}, while NoFreeNumber or a free number 10 gives {8, 8}.
    return {number == CProjectCenter::NoFreeNumber ? limit : std::min(number, limit), limit};
}

bool CUnitService::CheckPOULimits() const
{
    // A count of 0 asks whether the units already present fit the PLC model. The second check is
    // skipped when the first fails, so at most one warning appears.
    return CheckRoomFor(ProgType::Main, FileType::LD, 0) && CheckRoomFor(ProgType::Subroutine, FileType::LD, 0);
}

// Warns and gives false when `count` more units would not fit. The file type matters only when
// progType is none of the three program kinds; a file type without a limit always fits.
bool CUnitService::CheckRoomFor(ProgType progType, FileType fileType, int count) const
{
    const auto check = [&](int present, int limit, const QString& message) {
        if (present + count > limit)
            m_prompts.Warn(message.arg(limit));
        return present + count <= limit;
    };
    const auto checkPrograms = [&](tagIdRange range, const QString& message) {
        // The smaller of the model's limit and the id range counts. If a model allows 128
        // subroutines, the 64 ids still cap it: 62 present plus 3 new make 65, so the call is
        // refused with 64 in the message.
        return check(Count(progType), std::min(Limit(progType), range.count), message);
    };
    if (progType == ProgType::Main)
        return checkPrograms(UnitIds::MainPrograms, tr("This PLC model allows at most %1 main programs."));
    if (progType == ProgType::Subroutine)
        return checkPrograms(UnitIds::Subroutines, tr("This PLC model allows at most %1 subroutines."));
    if (progType == ProgType::Interrupt)
        return checkPrograms(UnitIds::Interrupts, tr("This PLC model allows at most %1 interrupt routines."));
    if (fileType == FileType::ElementMonitor)
        return check(Count(fileType), UnitIds::MonitorTables.count, tr("A project holds at most %1 monitor tables."));
    if (fileType == FileType::MonitorChart)
        return check(Count(fileType), UnitIds::MonitorCharts.count, tr("A project holds at most %1 monitor charts."));
    if (fileType == FileType::VisualPanel)
        return check(Count(fileType), UnitIds::VisualPanels.count, tr("A project holds at most %1 visual panels."));
    return true;
}

std::optional<int> CUnitService::AddProgramUnit(ProgType progType, FileType fileType, bool open)
{
    if (!m_session.HasOpenProject() || !CheckRoomFor(progType, fileType))
        return std::nullopt;
    // For a program the project chooses the file type, and the one passed in is used only with
    // ProgType::None.
    const std::optional<int> id = Project().AddNewFile(
        progType == ProgType::None ? fileType : Project().GetNewProgramFileType(progType), progType);
    AfterChange();
    if (id && open)
        m_host.OpenFileById(*id);
    return id;
}

// Makes one ladder routine for each interrupt source in a row: name "INT", number 3 and count 2
// give INT_3 and INT_4, with POUID 3 and 4. A routine that cannot be inserted is skipped and the
// others stay, but the result is then false.
bool CUnitService::AddInterruptRoutines(const tagUnitProperties& properties, int count)
{
    if (!m_session.HasOpenProject() || !CheckRoomFor(ProgType::Interrupt, FileType::LD, count))
        return false;
    std::vector<int> added;
    for (int source = properties.interruptNumber; source < properties.interruptNumber + count; ++source) {
        tagFileProp unit{.Data = CreateFileData(FileType::LD, m_module.GetDataCenter()),
                         .FileType = FileType::LD,
                         .ProgType = ProgType::Interrupt,
                         .Caption = InterruptCaption(properties.name, source),
                         .POUID = source};
        Describe(unit, properties);
        if (const std::optional<int> id = Project().InsertFileProp(unit)) {
            MarkCrossReferences(unit);
            added.push_back(*id);
        }
    }
    AfterChange();
    // Opened only after AfterChange, when the new routines are all registered and shown in the
    // workspace.
    for (const int id : added)
        m_host.OpenFileById(id);
    return std::ssize(added) == count;
}

std::optional<int> CUnitService::InsertUnit(const tagFileProp& unit)
{
    const std::optional<int> id = m_session.HasOpenProject() ? Project().InsertFileProp(unit) : std::nullopt;
    if (id) {
        MarkCrossReferences(unit);
        AfterChange();
    }
    return id;
}

void CUnitService::ReplaceUnit(const tagFileProp& unit)
{
    // Keeps the old data alive until the document has let go of it.
    const std::optional<tagFileProp> replaced = GetFilePropExact(unit.id);
    if (!replaced)
        return;
    // An open window is rebound to the new data only if the file type stays the same; otherwise it
    // is closed before the unit changes.
    if (replaced->FileType != unit.FileType)
        m_host.CloseProjectItem(unit.id);
    Project().UpdateFileProp(unit);
    MarkCrossReferences(unit);
    m_host.RebindUnitDocument(unit.id);
    AfterChange();
}

// Closes the window before the unit goes. It neither renumbers the rest nor refreshes the
// workspace, which is left to the caller, as in DeleteUnit.
void CUnitService::RemoveUnit(int id)
{
    if (!m_session.HasOpenProject())
        return;
    m_host.CloseProjectItem(id);
    Project().RemoveFile(id);
}

bool CUnitService::CanDeleteUnit(int id) const
{
    // Units with a fixed caption and the main program with POUID 0 must stay in the project.
    const std::optional<tagFileProp> unit = GetFilePropExact(id);
    return unit && CProjectCenter::FixedCaption(unit->FileType).isEmpty() &&
           !(unit->ProgType == ProgType::Main && unit->POUID == 0);
}

void CUnitService::DeleteUnit(int id)
{
    if (!CanDeleteUnit(id))
        return;
    // Copied before the removal, because renumbering needs the type and number of a unit that the
    // project no longer has.
    const tagFileProp removed = *GetFilePropExact(id);
    RemoveUnit(id);
    Project().RenumberAfterRemove(removed);
    AfterChange();
}

bool CUnitService::CanMoveUnit(int id, int step) const
{
    return m_session.HasOpenProject() && Project().CanMoveFile(id, step);
}

// Only the sign of `step` chooses the direction. Since ids follow from unit numbers, the caller
// must go on with the id returned here, not the one passed in.
std::optional<int> CUnitService::MoveUnit(int id, int step)
{
    if (!CanMoveUnit(id, step))
        return std::nullopt;
    const std::optional<int> newId = step < 0 ? Project().MoveFileUp(id) : Project().MoveFileDown(id);
    AfterChange();
    return newId;
}

void CUnitService::RenameUnit(int id, const QString& caption)
{
    std::optional<tagFileProp> unit = GetFilePropExact(id);
    if (!unit || unit->Caption == caption)
        return;
    if (IsProgramFile(unit->FileType)) {
        // Calls are replaced in the units, not in the editors. Text still in an editor must be
        // copied over first, or its calls would be missed and the rebinding would show the older
        // text.
        m_session.SyncTextDocuments();
        RenameCalls(unit->Caption, caption);
    }
    unit->Caption = caption;
    Project().UpdateFileProp(*unit);
    m_host.RenameProjectItem(id, caption);
    AfterChange();
}

void CUnitService::RenameCalls(const QString& oldName, const QString& newName)
{
    for (const tagFileProp& caller : m_session.GetProjectFileList()) {
        // The units are searched for the old name in upper case, so "Pump" is looked for as
        // "PUMP". Documents are rebound only where a call was replaced.
        if (ReplaceSubName(*caller.Data, oldName.toUpper(), newName))
            m_host.RebindUnitDocument(caller.id);
    }
    m_module.GetDataCenter().GetCRTData()->ChangeFileName(oldName, newName);
}

void CUnitService::SetUnitProperties(int id, const tagUnitProperties& properties)
{
    // The window may close, and the project is written: no text may be left behind in an editor.
    const std::optional<tagFileProp> before = GetFilePropExact(id);
    if (!before || !m_session.SaveAllDocuments())
        return;
    // Once the unit has a password, a window must not go on showing its content. The documents
    // were stored above, so closing loses no edits.
    if (!properties.password.isEmpty())
        m_host.CloseProjectItem(id);

    const bool isInterrupt = before->ProgType == ProgType::Interrupt;
    RenameUnit(id, isInterrupt ? InterruptCaption(properties.name, properties.interruptNumber) : properties.name);
    // Fetched again, since RenameUnit has changed the stored caption and writing back the earlier
    // copy would undo that.
    tagFileProp unit = *GetFilePropExact(id);
    if (isInterrupt)
        unit.POUID = properties.interruptNumber;
    Describe(unit, properties);
    Project().UpdateFileProp(unit);
    // `before` still holds the old number. The renumbering comes after the update because it gets
    // only the id and finds the new POUID in the project.
    if (unit.POUID != before->POUID)
        Project().RenumberInterrupt(id);
    MarkCrossReferences(unit);
    AfterChange();
    m_session.SaveProjectFile();
}

bool CUnitService::UnlockUnit(int id)
{
    const std::optional<tagFileProp> unit = GetFilePropExact(id);
    // A unit that is not locked counts as unlocked without a question; an unknown id gives false.
    if (!unit || !unit->Data->IsDataCrypted())
        return unit.has_value();
    if (!m_questions.AskPassword(unit->Caption, unit->Data->GetPassword()))
        return false;

    // A window that is open shows the locked placeholder, which must never be stored as the unit's content.
    m_host.CloseProjectItem(id);
    // The record is a copy but shares its data with the project, so no UpdateFileProp is needed.
    // The password itself stays set.
    unit->Data->SetDataCrypted(false);
    MarkCrossReferences(*unit);
    m_host.RefreshWorkspace();
    m_host.OpenFileById(id);
    return true;
}

void CUnitService::MarkCrossReferences(const tagFileProp& unit)
{
    // The entry is found by caption, so a rename must be finished before this is called.
    m_module.GetDataCenter().GetCRTData()->CryptChange(unit.Caption, unit.Data->IsDataCrypted());
}

CProjectCenter& CUnitService::Project() const
{
    // Not checked for null: call it only with a project open.
    return *m_session.GetProjectCenter();
}

void CUnitService::AfterChange()
{
    // The program units are registered anew before the workspace is redrawn, so this belongs after
    // the last change to the project.
    Project().RegisterProgramUnits();
    m_host.RefreshWorkspace();
}
