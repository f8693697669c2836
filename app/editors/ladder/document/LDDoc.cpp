#include "app/editors/ladder/document/LDDoc.h"

#include "app/editors/ladder/document/LDPlacement.h"
#include "app/editors/ladder/document/LadderView.h"
#include "app/framework/SettingDefaults.h"
#include "compiler/ILParser.h"
#include "datamodel/core/DataCenter.h"

#include <QScopedValueRollback>

namespace {

AddressWay WayOf(bool symbols)
{
    return symbols ? AddressWay::Symbols : AddressWay::Addresses;
}

} // namespace

CLDDoc::CLDDoc(const tagServices& services) : CMDIDocument(services)
{
    if (!CLDElement::GetGDIItems())
        CLDElement::SetGDIItems(&services.environment.GetGDIItems());
    // The ladder of a chart's element is saved with the chart.
    AddCommand(
        Command::SaveDocument, [this] { DoFileSave(); }, [this] { return !IsInnerLadder() && CanSave(); });
}

CLDDoc::~CLDDoc()
{
    CDataCenter& dataCenter = Services().module.GetDataCenter();
    if (dataCenter.GetLVTData() == CMDIDocument::GetLVTData())
        dataCenter.SetLVTData(nullptr);
}

void CLDDoc::SetFileData(std::shared_ptr<CProFileData> data)
{
    if (!data)
        return;
    GetHistory().Clear();
    CMDIDocument::SetFileData(std::move(data));
    PublishLocalVariables();
    {
        // A project that was only opened has nothing to save.
        const QScopedValueRollback showing(m_showingAnew, true);
        SetAddressingWay(IsShowingSymbols());
    }
    LayOutNewLadder();
}

void CLDDoc::SetInnerLadder(std::shared_ptr<CLDFileData> ladder, EditContext context, CMDIDocument& owner)
{
    m_context = context;
    m_owner = &owner;
    CMDIDocument::SetFileData(ladder);
    ladder->ClearNetworks();
    PublishLocalVariables();
    if (!IsCrypted())
        ladder->SetAddressingWay(WayOf(IsShowingSymbols()), Services().module.GetDataCenter().GetGVTData());
    ComputeGridMetrics();
    LayOutNewLadder();
}

void CLDDoc::OnCloseDocument()
{
    // The ladder outlives its window, and the next window must not show the last values as live ones.
    ClearAllOperandAddresses();
    emit closing();
}

void CLDDoc::LayOutNewLadder() const
{
    if (ILadderView* view = GetLDView()) {
        view->AutoFormat();
        view->UpdateCursorRect(true);
        view->UpdateScrollSizes();
    }
}

void CLDDoc::PublishLocalVariables()
{
    CLVTData* locals = GetLVTData();
    if (!locals)
        return;
    if (const CLVTData* ownersLocals = m_owner ? m_owner->GetLVTData() : nullptr)
        *locals = *ownersLocals;
    Services().module.GetDataCenter().SetLVTData(locals);
    if (CLocalVariableView* table = GetLVTView())
        table->SetLVTData(locals);
    UpdateLVTView();
    LockLocalVariables();
}

void CLDDoc::LockLocalVariables()
{
    SetLVTMonitorState(m_monitoring || IsInnerLadder() || IsCrypted());
}

ILadderView* CLDDoc::GetLDView() const
{
    return dynamic_cast<ILadderView*>(GetMainView());
}

bool CLDDoc::IsCrypted() const
{
    return (GetFileData() && GetFileData()->IsDataCrypted()) || (m_owner && m_owner->IsCrypted());
}

bool CLDDoc::IsEditable() const
{
    return GetFileData() && !IsCrypted() && !IsLockedByMonitor() && !Services().state.IsActionPending();
}

bool CLDDoc::IsModified() const
{
    return !IsCrypted() && (CMDIDocument::IsModified() || m_innerHistory.IsModified());
}

void CLDDoc::SetModifiedFlag(bool modified)
{
    CMDIDocument::SetModifiedFlag(modified);
    if (CProFileData* data = GetFileData())
        data->SetDataModified(modified);
    if (modified && m_owner)
        m_owner->SetModifiedFlag(true);
    SetUpdateFlag();
}

bool CLDDoc::DoFileSave()
{
    m_innerHistory.MarkSaved();
    return CMDIDocument::DoFileSave();
}

void CLDDoc::SetAddressingWay(bool symbols)
{
    CLDFileData* ladder = GetEditData();
    if (!ladder)
        return;
    if (!IsCrypted() && ladder->SetAddressingWay(WayOf(symbols), Services().module.GetDataCenter().GetGVTData()) &&
        !m_showingAnew)
        SetModifiedFlag(true);
    if (ILadderView* view = GetLDView())
        view->OnGridMetricsChanged(IsCrypted());
}

/// After a compile the project loads the ladder anew, and the commands would then edit elements that are gone.
bool CLDDoc::HistoryIsStale() const
{
    return GetEditData() && GetEditData()->GetGeneration() != m_historyGeneration;
}

CCommandHistory& CLDDoc::ActiveHistory()
{
    CCommandHistory& history = IsInnerLadder() ? m_innerHistory : GetHistory();
    if (HistoryIsStale()) {
        history.Clear();
        m_historyGeneration = GetEditData()->GetGeneration();
    }
    if (!history.CanUndo() && !history.CanRedo()) {
        m_stepSymbols.reset();
        m_stepsMixForms = false;
    }
    return history;
}

bool CLDDoc::CanUndo() const
{
    return !HistoryIsStale() && (IsInnerLadder() ? m_innerHistory.CanUndo() : CMDIDocument::CanUndo());
}

bool CLDDoc::CanRedo() const
{
    return !HistoryIsStale() && (IsInnerLadder() ? m_innerHistory.CanRedo() : CMDIDocument::CanRedo());
}

void CLDDoc::Undo()
{
    if (CanUndo())
        Replay(&CCommandHistory::Undo);
}

void CLDDoc::Redo()
{
    if (CanRedo())
        Replay(&CCommandHistory::Redo);
}

void CLDDoc::Replay(void (CCommandHistory::*step)())
{
    if (!IsEditable())
        return;
    const int oldEndRow = GetEndRow();
    CCommandHistory& history = ActiveHistory();
    NoteAddressingWay();
    (history.*step)();
    if (m_stepsMixForms && GetEditData()) {
        CLDFileData& ladder = *GetEditData();
        ladder.SetAddressingWay(WayOf(ladder.IsShowSymbol()), Services().module.GetDataCenter().GetGVTData());
    }
    OnLadderChanged(oldEndRow);
    if (ILadderView* view = GetLDView())
        view->RefreshCursor(true, true, false);
}

void CLDDoc::NoteAddressingWay()
{
    if (!GetEditData())
        return;
    const bool symbols = GetEditData()->IsShowSymbol();
    if (std::exchange(m_stepSymbols, symbols).value_or(symbols) != symbols)
        m_stepsMixForms = true;
}

bool CLDDoc::ExecuteCommand(std::unique_ptr<UNDO::Command> command)
{
    const int oldEndRow = GetEndRow();
    if (!IsEditable())
        return false;
    CCommandHistory& history = ActiveHistory();
    NoteAddressingWay();
    if (!history.Execute(std::move(command)))
        return false;
    OnLadderChanged(oldEndRow);
    return true;
}

bool CLDDoc::Edit(const std::function<void(CLDEdit&)>& change)
{
    if (!GetEditData() || !IsEditable())
        return false;
    const int oldEndRow = GetEndRow();
    CLDEdit edit(*GetEditData());
    change(edit);
    std::unique_ptr<UNDO::Command> commands = edit.Release();
    if (!commands)
        return false;
    CCommandHistory& history = ActiveHistory();
    NoteAddressingWay();
    history.Push(std::move(commands));
    OnLadderChanged(oldEndRow);
    return true;
}

void CLDDoc::OnLadderChanged(int oldEndRow)
{
    if (m_owner)
        m_owner->SetModifiedFlag(true);
    ILadderView* view = GetLDView();
    if (!view)
        return;
    if (GetEndRow() != oldEndRow)
        view->UpdateScrollSizes();
    view->PostWatchListRebuild();
    view->RequestRepaint();
}

LDElementPtr CLDDoc::GetElemByPos(tagElemPosition position) const
{
    return GetEditData() ? GetEditData()->GetElemByCoor(position) : nullptr;
}

LDElementPtr CLDDoc::GetElemCovering(tagElemPosition position) const
{
    return GetEditData() ? GetEditData()->FindCoveringElem(position) : nullptr;
}

bool CLDDoc::IsInsideWideElement(tagElemPosition position) const
{
    return GetEditData() && FindOverlappingElement(*GetEditData(), position);
}

bool CLDDoc::RowHasElement(int row) const
{
    return GetEditData() && GetEditData()->RowHasElement(row);
}

bool CLDDoc::RowHasVerticalLine(int row) const
{
    return GetEditData() && GetEditData()->RowHasVerticalLine(row);
}

int CLDDoc::GetEndRow() const
{
    return GetEditData() ? GetEditData()->GetEndRow() : 0;
}

int CLDDoc::GetMaxElemRow() const
{
    return GetEditData() ? GetEditData()->GetMaxElemRow() : 0;
}

int CLDDoc::GetUsedColumns() const
{
    int columns = 1;
    if (const CLDFileData* ladder = GetEditData()) {
        // A rung's comment spans whatever room there is.
        for (const LDElementPtr& element : ladder->GetElements()) {
            if (element->GetType() != ElemKind::Comment)
                columns = std::max(columns, element->GetEndCol());
        }
    }
    return std::min(columns, CLDElement::ColumnCount);
}

std::span<const quint16> CLDDoc::GetNetworks() const
{
    return GetEditData() ? std::span(GetEditData()->GetNetworks()) : std::span<const quint16>();
}

bool CLDDoc::VerifyLine(const QString& line, tagCompileResult& result)
{
    result = {};
    CILParser* verifier = Services().module.GetILParser();
    if (!verifier)
        return false;
    CDataCenter& dataCenter = Services().module.GetDataCenter();
    CLVTData* const current = dataCenter.GetLVTData();
    dataCenter.SetLVTData(GetLVTData());
    const bool valid = verifier->ExecuteVerify(line, result);
    dataCenter.SetLVTData(current);
    return valid;
}
