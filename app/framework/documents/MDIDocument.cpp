/*
 * Ties one unit of the project to its views, its data and its undo history. The unit's entry is
 * looked up by id at each use, so the document sees the project's current state and must cope with
 * an entry that is absent. A change counts as unsaved through either the document's own flag or
 * the history, and saving clears both before it rebuilds the project's tables.
 */
#include "app/framework/documents/MDIDocument.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/documents/UnitTables.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/program/ladder/LDFileData.h"

namespace {

// Writes the instruction as its ladder element would show it, with symbols if these are switched
// on; a kind without such an element gives just the instruction's name.
QString InstructionText(const tagCompileResult& result)
{
    const LDElementPtr element = CLDFileData::CreateCorrespondElem(result.Kind);
    if (!element)
        return result.Name;
    element->SetVerifyResult(result, IsShowingSymbols());
    return element->GetWholeInstruction();
}

} // namespace

CMDIDocument::CMDIDocument(const tagServices& services) : m_services(services)
{
    AddCommand(
        Command::SaveDocument, [this] { DoFileSave(); }, [this] { return CanSave(); });
}

void CMDIDocument::SetPOUID(int unitId)
{
    // Set before the lookup, because GetFileProp finds the unit by this id.
    m_unitId = unitId;
    const std::optional<tagFileProp> unit = GetFileProp();
    if (unit && IsProgramFile(unit->FileType) && GetLVTView())
        GetLVTView()->SetProgType(unit->ProgType);
}

ProgType CMDIDocument::GetProgType() const
{
    const std::optional<tagFileProp> unit = GetFileProp();
    return unit ? unit->ProgType : ProgType::None;
}

int CMDIDocument::GetPOUIndex() const
{
    // A type other than None comes only from an existing entry, so GetFileProp has a value here.
    return GetProgType() == ProgType::None ? NoPOUIndex : GetFileProp()->POUID;
}

void CMDIDocument::SetTitle(const QString& title)
{
    m_title = title;
    emit titleChanged(m_title);
}

void CMDIDocument::SetFileData(std::shared_ptr<CProFileData> data)
{
    m_fileData = std::move(data);
}

CLVTData* CMDIDocument::GetLVTData()
{
    return m_fileData ? m_fileData->GetLVTData() : nullptr;
}

void CMDIDocument::SetPassword(const QString& password)
{
    if (m_fileData)
        m_fileData->SetPassword(password);
}

void CMDIDocument::ReportMonitorLock() const
{
    if (IsLockedByMonitor())
        m_services.commands.ReportRefusal(tr("The program cannot be changed while it is monitored. End monitoring "
                                             "first (Debug > Monitor, Ctrl+M)."));
}

QString CMDIDocument::LockedNotice()
{
    return tr("This program is protected by a password. Enter it under Properties in the project tree.");
}

void CMDIDocument::SetModifiedFlag(bool modified)
{
    if (modified)
        m_services.project.SetModifiedFlag(true);
    m_modified = modified;
}

bool CMDIDocument::DoFileSave()
{
    // Must come first: the tables below are built from the unit's data, which may still lack what
    // only the editor holds.
    UpdateFileData();
    m_services.project.SetModifiedFlag(true);
    // Clears just the document's own flag; without MarkSaved the history could still report the
    // document as modified.
    SetModifiedFlag(false);
    m_history.MarkSaved();

    RegisterPOU();
    if (const std::optional<tagFileProp> unit = GetFileProp())
        RebuildCrossReferences(*unit, m_services.module);
    return true;
}

void CMDIDocument::RegisterPOU()
{
    if (const std::optional<tagFileProp> unit = GetFileProp())
        RegisterProgramUnit(*unit, m_services.module.GetDataCenter());
}

bool CMDIDocument::CheckInstructionPlacement(const tagCompileResult& result, bool showBox, EditContext context,
                                             QString& error) const
{
    // An empty code means that the placement is allowed, and `error` then stays as the caller
    // passed it.
    tagErrMsg message{.Code = PlacementError(result, GetProgType(), context)};
    if (message.Code.isEmpty())
        return true;

    CErrorCenter::GetMessageA(message);
    // Only messages with a placeholder need the instruction's text.
    error = message.Text.contains("%s") ? FormatMessageText(message.Text, {InstructionText(result)}) : message.Text;
    if (showBox)
        m_services.prompts.Warn(error);
    return false;
}

// Views stand in the order of their construction, so with several main views the first one made is
// returned.
CEditorView* CMDIDocument::GetMainView() const
{
    const auto isMain = [](CEditorView* view) { return !dynamic_cast<CLocalVariableView*>(view); };
    const auto found = std::ranges::find_if(m_views, isMain);
    return found == m_views.end() ? nullptr : *found;
}

CLocalVariableView* CMDIDocument::GetLVTView() const
{
    for (CEditorView* view : m_views) {
        if (auto* table = dynamic_cast<CLocalVariableView*>(view))
            return table;
    }
    return nullptr;
}

void CMDIDocument::UpdateAllViews(const CEditorView* except)
{
    // Refresh must not create or detach a view of this document, as that would change the list
    // during the loop.
    for (CEditorView* view : m_views) {
        if (view != except)
            view->Refresh();
    }
}

void CMDIDocument::UpdateLVTView()
{
    if (CLocalVariableView* table = GetLVTView())
        table->Refresh();
}

void CMDIDocument::SetLVTMonitorState(bool locked)
{
    if (CLocalVariableView* table = GetLVTView())
        table->SetMonitorState(locked);
}
