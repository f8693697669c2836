/*
 * Keeps a project's units in one list sorted by id, and carries them between the encrypted file
 * and the shared data centre. Ids decide both place and kind, so adding, moving and renumbering
 * must leave the list sorted: FindFileProp relies on it for a binary search. The data centre holds
 * plain pointers to the data of some units, which is why insertions, updates and removals publish
 * the tables again and the destructor clears them. Whoever remembers ids must follow
 * unitsRenumbered, which maps old ids to new ones.
 */
#include "app/shell/project/ProjectCenter.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/documents/UnitTables.h"
#include "app/services/Project.h"
#include "app/shell/project/file/ProjectCodec.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/BuildFiles.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "datamodel/core/units/CRTFileData.h"
#include "datamodel/core/units/DBFileData.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCElementBase.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// A project holds each of these kinds once. As the id is constant, a second unit of the kind finds
// it taken and is refused by AddNewFile and InsertFileProp.
std::optional<int> FixedId(FileType type)
{
    switch (type) {
    case FileType::GlobalVariables:
        return UnitId::GlobalVariables;
    case FileType::DataBlock:
        return UnitId::DataBlock;
    case FileType::Hardware:
        return UnitId::Hardware;
    case FileType::CrossReference:
        return UnitId::CrossReference;
    case FileType::ElementUse:
        return UnitId::ElementUse;
    case FileType::PanelImages:
        return UnitIds::PanelImages;
    default:
        return std::nullopt;
    }
}

// Null if the project has no such unit or its data is of another class. PublishTables passes the
// null on, which clears an older pointer.
template <typename Data>
Data* TableOf(const std::vector<tagFileProp>& units, FileType type)
{
    const auto found = std::ranges::find(units, type, &tagFileProp::FileType);
    return found == units.end() ? nullptr : dynamic_cast<Data*>(found->Data.get());
}

// Must run before the unit's data can be destroyed, or the data centre would keep pointing to its
// local variables. The unit must have data.
void ForgetLocalsOf(const tagFileProp& unit, CDataCenter& dataCenter)
{
    const CLVTData* locals = unit.Data->GetLVTData();
    if (dataCenter.GetLVTData() == locals)
        dataCenter.SetLVTData(nullptr);
    if (dataCenter.GetLVTDataForCompile() == locals)
        dataCenter.SetLVTDataForCompile(nullptr);
}

/// A wizard's mark stays with its subroutine.
void ShiftNumber(tagFileProp& unit, int newNumber)
{
    // Adding the difference changes the number and keeps whatever else POUID holds. If a mark
    // added 1000 to number 3, a change to 4 would turn 1003 into 1004.
    unit.POUID += newNumber - ProgramNumber(unit);
}

} // namespace

CProjectCenter::CProjectCenter(IModuleContext& module, const QString& path, CProjectLock lock)
    : m_module(module), m_path(path), m_lock(std::move(lock))
{
    m_module.GetDataCenter().SetProjectPath(m_path);
}

CProjectCenter::~CProjectCenter()
{
    // The SFC elements keep their own static pointer to the global variables, so the data centre's
    // reset does not reach it. Both are cleared here because the units are destroyed right after
    // this body.
    CSFCElementBase::SetGVTData(nullptr);
    m_module.GetDataCenter().Reset();
}

CProjectCenter::OpenResult CProjectCenter::Open(QString* error, const QString& from)
{
    QByteArray bytes;
    // `from` only replaces the source of the bytes; m_path stays the file that Save writes.
    if (!CCrypter::DecryptProjectCenter(from.isEmpty() ? m_path : from, bytes, CCrypter::HeadLength, error))
        return OpenResult::Unreadable;
    if (IsProjectOfNewerGeneration(bytes))
        return OpenResult::TooNew;
    std::optional<tagProjectContent> content = DecodeProject(bytes, m_module.GetDataCenter());
    if (!content)
        return OpenResult::Damaged;

    // Up to here a failure leaves the old units in place. The assignment may free their data, so
    // the tables must be published before anyone uses the data centre's pointers.
    m_content = std::move(*content);
    m_modified = false;
    PublishTables();
    // When a project with panels lacks the image store, adding it sets m_modified again, so the
    // project counts as changed right after opening.
    if (std::ranges::count(m_content.units, FileType::VisualPanel, &tagFileProp::FileType) > 0)
        EnsurePanelImages();
    return OpenResult::Opened;
}

bool CProjectCenter::Save(QString* error)
{
    // An unchanged project is still written if its file has disappeared.
    if (!m_modified && QFileInfo::exists(m_path))
        return true;
    if (!SaveTo(m_path, error))
        return false;
    m_modified = false;
    return true;
}

bool CProjectCenter::SaveTo(const QString& path, QString* error)
{
    // The times go into a copy, and the head is taken over only after the file is written, so a
    // failed save does not alter it. The creation time is set by the first save and then kept.
    tagProjectContent stamped = m_content;
    stamped.head.lastSaveTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    if (stamped.head.creationTime.isEmpty())
        stamped.head.creationTime = stamped.head.lastSaveTime;

    const std::optional<QByteArray> bytes = EncodeProject(stamped);
    if (!bytes && error)
        *error = tr("One of its items holds more than the file can take.");
    if (!bytes || !CCrypter::EncryptProjectCenter(*bytes, path, CCrypter::HeadLength, error))
        return false;
    m_content.head = stamped.head;
    return true;
}

bool CProjectCenter::SaveAs(const QString& path, CProjectLock lock, QString* error)
{
    // Path and lock change only once the new file is written; after a failure the project still
    // belongs to its old file.
    if (!SaveTo(path, error))
        return false;
    m_path = path;
    m_lock = std::move(lock);
    m_modified = false;
    m_module.GetDataCenter().SetProjectPath(m_path);
    return true;
}

void CProjectCenter::SetModule(const QString& name, const QString& description, const QString& configFile,
                               DefaultEditor editor)
{
    tagProjectHead& head = m_content.head;
    head.mainModuleName = name;
    head.description = description;
    head.moduleConfigFile = configFile;
    head.defaultEditor = editor;
    // Without a loaded series the old version stays in the head, so the new series must be loaded
    // before this call.
    if (const CXMLHDSetQueryer* hardware = m_module.GetHDSetQueryer())
        head.mainModuleVersion = hardware->GetMainModuleVersion();
    m_modified = true;
}

std::vector<tagFileProp>::iterator CProjectCenter::Find(int id)
{
    return std::ranges::find(m_content.units, id, &tagFileProp::id);
}

// The copy shares its Data with the listed unit, but its other fields reach the project only
// through UpdateFileProp.
std::optional<tagFileProp> CProjectCenter::FindFileProp(int id) const
{
    const auto found = std::ranges::lower_bound(m_content.units, id, {}, &tagFileProp::id);
    return found != m_content.units.end() && found->id == id ? std::optional(*found) : std::nullopt;
}

std::optional<tagFileProp> CProjectCenter::GetFileProp(int id) const
{
    // The element use of the cross references has an id of its own but no unit; its data lies in
    // the cross-reference unit.
    return FindFileProp(id == UnitId::ElementUseOfCrossReference ? UnitId::CrossReference : id);
}

bool CProjectCenter::IsFileNameUsed(const QString& name) const
{
    return std::ranges::any_of(
        m_content.units, [&](const tagFileProp& unit) { return unit.Caption.compare(name, Qt::CaseInsensitive) == 0; });
}

QString CProjectCenter::FixedCaption(FileType type)
{
    switch (type) {
    case FileType::GlobalVariables:
        return tr("Global Variables");
    case FileType::DataBlock:
        return tr("Data Block");
    case FileType::Hardware:
        return tr("Hardware Configuration");
    case FileType::CrossReference:
        return tr("Cross References");
    case FileType::ElementUse:
        return tr("Element Use");
    case FileType::PanelImages:
        return "%SystemImageCache%";
    default:
        return {};
    }
}

FileType CProjectCenter::GetNewProgramFileType(ProgType progType) const
{
    if (GetDefaultEditor() == DefaultEditor::IL)
        return FileType::IL;
    // With SFC as the default editor only main programs become SFC; subroutines and interrupts
    // become ladders.
    return GetDefaultEditor() == DefaultEditor::SFC && progType == ProgType::Main ? FileType::SFC : FileType::LD;
}

void CProjectCenter::CreateDefaultFiles(bool withPrograms)
{
    // PanelImages is not listed because adding the visual panel brings it along.
    for (const FileType type :
         {FileType::GlobalVariables, FileType::DataBlock, FileType::Hardware, FileType::CrossReference,
          FileType::ElementUse, FileType::ElementMonitor, FileType::MonitorChart, FileType::VisualPanel})
        AddNewFile(type, ProgType::None);
    if (!withPrograms)
        return;
    for (const ProgType progType : {ProgType::Main, ProgType::Subroutine})
        AddNewFile(GetNewProgramFileType(progType), progType);
}

std::optional<int> CProjectCenter::AddNewFile(FileType fileType, ProgType progType)
{
    tagFileProp unit{.FileType = fileType, .ProgType = progType};
    NumberAndName(unit);
    // A negative id means that no number is free or that the type has no fixed id. The search
    // catches a fixed id that is already in use.
    if (unit.id < 0 || FindFileProp(unit.id))
        return std::nullopt;
    if (fileType == FileType::VisualPanel)
        EnsurePanelImages();
    return Insert(std::move(unit));
}

void CProjectCenter::NumberAndName(tagFileProp& unit) const
{
    // For a range that starts at 1000, the free number 3 gives id 1003 and returns 3. A full range
    // gives id -1, which AddNewFile refuses.
    const auto place = [&](tagIdRange range, int number, const QString& pattern) {
        unit.id = number == NoFreeNumber ? -1 : range.first + number;
        if (!pattern.isEmpty())
            unit.Caption = FreeCaption(pattern);
        return number;
    };
    // The program type is tested first, since a program's file type tells only its language.
    if (unit.ProgType == ProgType::Main) {
        unit.POUID = place(UnitIds::MainPrograms, GetFreeMainNo(), tr("MAIN%1"));
    } else if (unit.ProgType == ProgType::Subroutine) {
        unit.POUID = place(UnitIds::Subroutines, GetFreeSubroutineNo(), tr("SBR%1"));
    } else if (unit.ProgType == ProgType::Interrupt) {
        // An interrupt gets an id here but no caption, and its POUID keeps the default.
        place(UnitIds::Interrupts, GetFreeInterruptNo(), {});
    } else if (unit.FileType == FileType::ElementMonitor) {
        place(UnitIds::MonitorTables, GetFreeElemMonitorNo(), tr("Monitor Table %1"));
    } else if (unit.FileType == FileType::MonitorChart) {
        place(UnitIds::MonitorCharts, GetFreeChartNo(), tr("Monitor Chart %1"));
    } else if (unit.FileType == FileType::VisualPanel) {
        place(UnitIds::VisualPanels, GetFreePanelNo(), tr("Visual Panel %1"));
    } else {
        unit.id = FixedId(unit.FileType).value_or(-1);
        unit.Caption = FixedCaption(unit.FileType);
    }
}

// Calls and cross references go by name without regard to case, so "sbr1" takes "SBR1" too.
QString CProjectCenter::FreeCaption(const QString& pattern) const
{
    // Counts by name and not by unit number, so the two can differ: with "MAIN0" and "main1"
    // taken, the result is "MAIN2", whatever the id.
    int number = 0;
    while (IsFileNameUsed(pattern.arg(number)))
        ++number;
    return pattern.arg(number);
}

void CProjectCenter::EnsurePanelImages()
{
    AddNewFile(FileType::PanelImages, ProgType::None);
}

std::optional<int> CProjectCenter::InsertFileProp(tagFileProp unit)
{
    // Unlike AddNewFile this keeps the caption and POUID of the unit and derives the id from them
    // where it can. The caller's own id counts only for types without a fixed one, such as monitor
    // tables.
    unit.id = IdFor(unit).value_or(-1);
    if (unit.id < 0 || FindFileProp(unit.id))
        return std::nullopt;
    return Insert(std::move(unit));
}

std::optional<int> CProjectCenter::IdFor(const tagFileProp& unit) const
{
    // A number outside the range gives nothing, so the unit is refused instead of landing among
    // the ids of another kind.
    const auto within = [](tagIdRange range, int number) {
        return number >= 0 && number < range.count ? std::optional(range.first + number) : std::nullopt;
    };
    switch (unit.ProgType) {
    case ProgType::Main:
        return within(UnitIds::MainPrograms, unit.POUID);
    case ProgType::Subroutine:
        return within(UnitIds::Subroutines, ProgramNumber(unit));
    case ProgType::Interrupt:
        return InterruptId(unit.POUID);
    default:
        return FixedId(unit.FileType).value_or(unit.id);
    }
}

std::optional<int> CProjectCenter::InterruptId(int source) const
{
    // Negative sources take ids downwards from UnnumberedInterruptBase. Source 5 takes
    // Interrupts.first + 5 if that is free; otherwise, and for sources from 128 up, the lowest
    // free id of the range is used.
    if (source < 0) {
        const int number = GetFreeUnnumberedInterruptNo();
        return number == NoFreeNumber ? std::nullopt : std::optional(UnitIds::UnnumberedInterruptBase - number);
    }
    // In a stored project a routine may hold the id of a source that it no longer has.
    constexpr int sourceCount = 128;
    if (source < sourceCount && !FindFileProp(UnitIds::Interrupts.first + source))
        return UnitIds::Interrupts.first + source;
    const int number = GetFreeInterruptNo();
    return number == NoFreeNumber ? std::nullopt : std::optional(UnitIds::Interrupts.first + number);
}

std::optional<int> CProjectCenter::Insert(tagFileProp unit)
{
    // Data that came with the unit is kept. A type for which none can be created is refused before
    // the list changes.
    if (!unit.Data)
        unit.Data = CreateFileData(unit.FileType, m_module.GetDataCenter());
    if (!unit.Data)
        return std::nullopt;
    // Copied now, because the unit is moved away before the id is returned.
    const int id = unit.id;
    // Keeps the list sorted. Both callers have checked that the id is free.
    const auto position = std::ranges::upper_bound(m_content.units, id, {}, &tagFileProp::id);
    m_content.units.insert(position, std::move(unit));
    m_modified = true;
    PublishTables();
    return id;
}

// The unit is found by its id, so this cannot change an id. With `setModified` false the flag
// stays as it is; it is not cleared.
void CProjectCenter::UpdateFileProp(const tagFileProp& unit, bool setModified)
{
    const auto found = Find(unit.id);
    if (found == m_content.units.end() || !unit.Data)
        return;
    // The assignment below may free the old data, so pointers to its locals go first.
    if (found->Data != unit.Data)
        ForgetLocalsOf(*found, m_module.GetDataCenter());
    *found = unit;
    m_modified = m_modified || setModified;
    PublishTables();
}

// Leaves a gap in the numbers. RenumberAfterRemove closes it and needs a copy of the unit taken
// before this call.
void CProjectCenter::RemoveFile(int id)
{
    const auto found = Find(id);
    if (found == m_content.units.end())
        return;
    CDataCenter& dataCenter = m_module.GetDataCenter();
    // A table or panel may share its name with a program, whose rows must stay.
    if (CCRTFileData* crossReferences = dataCenter.GetCRTData(); crossReferences && IsProgramFile(found->FileType)) {
        crossReferences->DelFromCRT(found->Caption);
        crossReferences->DelPassiveElem(found->Caption);
        crossReferences->CryptChange(found->Caption, false);
    }
    ForgetLocalsOf(*found, dataCenter);
    m_content.units.erase(found);
    m_modified = true;
    // If the erased unit held a table, the data centre points to its data until this call replaces
    // the pointer with null.
    PublishTables();
}

void CProjectCenter::RenumberAfterRemove(const tagFileProp& removed)
{
    // Runs after RemoveFile: while a unit still has this id there is no gap to close.
    if (!IsOrderedByUser(removed) || FindFileProp(removed.id))
        return;
    std::map<int, int> newIds;
    // With subroutines 0 to 3 and number 1 removed, 2 becomes 1 and 3 becomes 2. Everything above
    // the gap drops by one, so the order holds without sorting, and POUID keeps its mark.
    for (tagFileProp& unit : m_content.units) {
        if (unit.ProgType != removed.ProgType || unit.id < removed.id || ProgramNumber(unit) <= ProgramNumber(removed))
            continue;
        newIds[unit.id] = unit.id - 1;
        --unit.id;
        --unit.POUID;
    }
    if (newIds.empty())
        return;
    m_modified = true;
    emit unitsRenumbered(newIds);
}

void CProjectCenter::RenumberInterrupt(int id)
{
    const auto unit = Find(id);
    // Brings the id in line after the interrupt's source in POUID has changed. Nothing happens if
    // the two already agree.
    if (unit == m_content.units.end() || id == UnitIds::Interrupts.first + unit->POUID)
        return;
    const std::optional<int> newId = InterruptId(unit->POUID);
    if (!newId)
        return;
    unit->id = *newId;
    // The new id may lie anywhere in the interrupt ids, so the list is sorted again. After that
    // `unit` may refer to another unit and must not be used.
    std::ranges::sort(m_content.units, {}, &tagFileProp::id);
    m_modified = true;
    emit unitsRenumbered({{id, *newId}});
}

bool CProjectCenter::CanMoveFile(int id, int step) const
{
    const auto& units = m_content.units;
    // An unknown id gives the position behind the last unit, which isListed rejects before
    // anything is indexed. Units of one program type lie side by side, so the type check stops a
    // move at either end of their group.
    const auto index = std::ranges::find(units, id, &tagFileProp::id) - units.begin();
    const auto isListed = [&](auto position) { return position >= 0 && position < std::ssize(units); };
    return isListed(index) && isListed(index + step) && IsOrderedByUser(units[index]) &&
           units[index].ProgType == units[index + step].ProgType;
}

std::optional<int> CProjectCenter::MoveFile(int id, int step)
{
    if (!CanMoveFile(id, step))
        return std::nullopt;
    const auto unit = Find(id);
    const auto neighbour = unit + step;
    // Both values are saved first, because the swaps below overwrite them.
    const int newId = neighbour->id;
    const int number = ProgramNumber(*unit);
    ShiftNumber(*unit, ProgramNumber(*neighbour));
    ShiftNumber(*neighbour, number);
    std::swap(unit->id, neighbour->id);
    // For ids 1001 and 1002 the numbers and ids have just changed places, which leaves the list
    // out of order; swapping the entries sorts it again. The program that was at 1001 is now at
    // 1002, and the signal maps both ways.
    std::iter_swap(unit, neighbour);
    m_modified = true;
    emit unitsRenumbered({{id, newId}, {newId, id}});
    return newId;
}

void CProjectCenter::RegisterProgramUnits()
{
    CDataCenter& dataCenter = m_module.GetDataCenter();
    // Emptied first, so that programs since removed or renamed do not stay registered.
    dataCenter.GetPouData()->ReleaseAll();
    for (const tagFileProp& unit : m_content.units)
        RegisterProgramUnit(unit, dataCenter);
}

void CProjectCenter::ReloadCompiledLadders()
{
    CDataCenter& dataCenter = m_module.GetDataCenter();
    // Units of one name, which only a damaged or foreign file brings, wrote one file: it could be either's.
    const auto isShared = [&](const QString& caption) {
        return std::ranges::count(m_content.units, caption, &tagFileProp::Caption) > 1;
    };
    for (const tagFileProp& unit : m_content.units) {
        auto* ladder = dynamic_cast<CLDFileData*>(unit.Data.get());
        const QString path = CompiledLadderPath(unit.Caption);
        // The caption names the file, so only a plain file name is taken. Units that are no
        // ladders, or for which no file exists, keep the data they have.
        if (!ladder || !IsPlainFileName(unit.Caption) || isShared(unit.Caption) || !QFileInfo::exists(path))
            continue;
        // Password and lock belong to the project's unit, so they are saved before the compiled
        // file is loaded and put back afterwards.
        const QString password = ladder->GetPassword();
        const bool locked = ladder->IsDataCrypted();
        if (!ladder->OpenFile(path))
            continue;
        ladder->SetPassword(password);
        ladder->SetDataCrypted(locked);
        // The loaded ladder must be switched to symbols again to match the current display, which
        // takes the global variables.
        if (IsShowingSymbols())
            ladder->SetAddressingWay(AddressWay::Symbols, dataCenter.GetGVTData());
    }
}

int CProjectCenter::FreeNumber(tagIdRange range) const
{
    // Gives the lowest gap: with 0, 1 and 3 in use the result is 2.
    for (int number = 0; number < range.count; ++number) {
        if (!FindFileProp(range.first + number))
            return number;
    }
    return NoFreeNumber;
}

int CProjectCenter::GetFreeUnnumberedInterruptNo() const
{
    // Starts at 1 and counts down from the base, so the base id itself is not given out.
    for (int number = 1; number < UnitIds::Interrupts.count; ++number) {
        if (!FindFileProp(UnitIds::UnnumberedInterruptBase - number))
            return number;
    }
    return NoFreeNumber;
}

// Must follow each change that can replace or free a unit's data. Renumbering and moving do
// without it, since the data objects stay where they are.
void CProjectCenter::PublishTables()
{
    CDataCenter& dataCenter = m_module.GetDataCenter();
    const std::vector<tagFileProp>& units = m_content.units;
    dataCenter.SetGVTData(TableOf<CGVTFileData>(units, FileType::GlobalVariables));
    dataCenter.SetDBData(TableOf<CDBFileData>(units, FileType::DataBlock));
    dataCenter.SetCRTData(TableOf<CCRTFileData>(units, FileType::CrossReference));
    dataCenter.SetHDSetData(TableOf<CHDSetData>(units, FileType::Hardware));
    dataCenter.SetVisualPanelResourceManager(TableOf<CVisualPanelResourceManager>(units, FileType::PanelImages));
    // The static pointer of the SFC elements has to change together with the data centre's, or
    // they would go on using the old table.
    CSFCElementBase::SetGVTData(dataCenter.GetGVTData());
}
