/*
 * Joins the chart's data, its undo history, its view and the windows of its elements' ladders.
 * Changes of the chart go as commands through ExecuteChartCommand, which refuses them while the
 * document does not accept any and updates the views after success. Ladder windows are recorded by
 * element when they open, and their closing signal removes the record. Monitoring works in two
 * passes over the visible steps: one collects the addresses to read, the other writes the values
 * back into the steps.
 */
#include "app/editors/ladder/sfc/SFCDoc.h"

#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/ladder/sfc/SFCCommands.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/elements/MonitElemBuff.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "datamodel/program/sfc/SFCStringChecker.h"

namespace {

EditContext LadderContextOf(const CSFCElementBase& element)
{
    if (element.IsStep())
        return EditContext::StepAction;
    return element.GetType() == SFCKind::Transition ? EditContext::Transition : EditContext::LadderBlock;
}

QString LadderCaptionOf(const CSFCElementBase& element)
{
    return element.GetType() == SFCKind::Transition ? CSFCDoc::tr("Transition Condition")
                                                    : CSFCDoc::tr("Ladder of %1").arg(element.GetSoftAddr());
}

// Gives the value that the step is forced to, or nothing when it is not forced.
std::optional<QString> ForcedValue(const CForceTable& forces, const tagSoftAddr& step)
{
    QString value;
    return forces.GetForcedResult(step, value) == EnumForceQueryResult::NotForced ? std::nullopt : std::optional(value);
}

} // namespace

CSFCDoc::CSFCDoc(const tagServices& services) : CLDDoc(services)
{
    // Until the unit's own chart comes.
    CMDIDocument::SetFileData(std::make_shared<CSFCFileData>(&services.module.GetDataCenter()));
    CSFCElementBase::SetGDIItems(&services.environment.GetGDIItems());
}

void CSFCDoc::SetFileData(std::shared_ptr<CProFileData> data)
{
    // Null and data of another type are both turned away and the present chart stays. GetChart()
    // casts without a check and depends on this.
    if (!dynamic_cast<CSFCFileData*>(data.get()))
        return;
    CloseAllInnerLadders();
    CLDDoc::SetFileData(std::move(data));
    UpdateChartViews();
}

void CSFCDoc::OnCloseDocument()
{
    CloseAllInnerLadders();
    CLDDoc::OnCloseDocument();
}

CSFCView* CSFCDoc::GetSFCView() const
{
    return dynamic_cast<CSFCView*>(GetMainView());
}

const CGVTFileData* CSFCDoc::GetGlobals() const
{
    return Services().module.GetDataCenter().GetGVTData();
}

bool CSFCDoc::AcceptsCommands() const
{
    return !IsCrypted() && !Services().state.IsActionPending();
}

// False when the document takes no commands or the command itself fails, as a row command does
// below the last used row. The views are then left as they are.
bool CSFCDoc::ExecuteChartCommand(std::unique_ptr<UNDO::Command> command)
{
    if (!AcceptsCommands() || !GetHistory().Execute(std::move(command)))
        return false;
    UpdateChartViews();
    return true;
}

void CSFCDoc::Undo()
{
    CLDDoc::Undo();
    UpdateChartViews();
}

void CSFCDoc::Redo()
{
    CLDDoc::Redo();
    UpdateChartViews();
}

bool CSFCDoc::InsertRow(int row)
{
    if (!ReachesRow(row))
        return false;
    // Rows count from 0, so the last one is in use when GetLastRow() + 1 equals the maximum.
    // Inserting would push its elements off the chart.
    if (GetLastRow() + 1 == CSFCElementBase::GetMaxRows()) {
        Services().prompts.Warn(
            tr("No row can be inserted: the chart already uses row %1, its last.").arg(CSFCElementBase::GetMaxRows()));
        return false;
    }
    return ExecuteChartCommand(std::make_unique<CSFCAddRowCommand>(*this, row));
}

bool CSFCDoc::DeleteRow(int row)
{
    return ReachesRow(row) && ExecuteChartCommand(std::make_unique<CSFCDelRowCommand>(*this, row));
}

void CSFCDoc::ClearElements(const CSFCElemList& elements)
{
    // An empty selection must not leave an undo step that does nothing.
    if (!elements.empty())
        ExecuteChartCommand(std::make_unique<CSFCClearCommand>(*this, elements));
}

bool CSFCDoc::SwapElement(const SFCElementPtr& oldElement, const SFCElementPtr& newElement)
{
    return ExecuteChartCommand(std::make_unique<CSFCModifyCommand>(*this, oldElement, newElement));
}

void CSFCDoc::PlaceElements(CSFCElemList elements)
{
    std::erase_if(elements,
                  [](const SFCElementPtr& element) { return !CSFCElemMap::CanBeUsed(element->GetCoordinate()); });
    if (elements.empty())
        return;
    CSFCElemList replaced;
    for (const SFCElementPtr& element : elements) {
        if (const SFCElementPtr standing = GetSFCElemMap().Lookup(element->GetCoordinate()))
            replaced.push_back(standing);
    }
    // One MultiCommand makes the replacement a single undo step. Clearing has to come first: it
    // removes by cell, so after the adding it would take the new elements out. An empty list of
    // replaced elements does no harm.
    auto step = std::make_unique<UNDO::MultiCommand>();
    step->Add(std::make_unique<CSFCClearCommand>(*this, std::move(replaced)));
    step->Add(std::make_unique<CSFCAddCommand>(*this, std::move(elements)));
    ExecuteChartCommand(std::move(step));
}

void CSFCDoc::InsertTreeInstruction(const QString& text)
{
    if (CSFCView* view = GetSFCView())
        view->InsertByTreeName(text);
}

SFCElementPtr CSFCDoc::CreateStep(QString address, const QString& comment, tagElemPosition position) const
{
    // The number is read before the conversion, which may turn the address into a symbol.
    const bool initial = CSFCStringChecker::GetSFCStepNumber(address) < CSFCElementBase::FirstNormalStep;
    ConvertAddressForm(address);
    SFCElementPtr step = CSFCElementBase::CreateElem(initial ? SFCKind::InitialStep : SFCKind::Step, position, address);
    step->SetComment(comment);
    return step;
}

bool CSFCDoc::ConvertAddressForm(QString& text) const
{
    // The flag asks for the address form, hence the negation.
    return CSFCElementBase::TranStepString(text, !IsShowingSymbols(), GetGlobals());
}

void CSFCDoc::SetAddressingWay(bool symbols)
{
    // The chart counts as modified only when the switch changed something and the document is not
    // just being shown anew. The order matters: an encrypted chart is not switched at all, while
    // showing anew only keeps the flag from being set.
    if (!IsCrypted() &&
        GetChart().SetAddressingWay(symbols ? AddressWay::Symbols : AddressWay::Addresses, GetGlobals()) &&
        !IsShowingAnew())
        SetModifiedFlag(true);
}

CLDDoc* CSFCDoc::GetInnerLadderWindow(const SFCElementPtr& element) const
{
    const auto found = m_ladderWindows.find(element);
    // The entry can outlast its document; the QPointer then gives null, which reads as no window.
    return found == m_ladderWindows.end() ? nullptr : found->second.data();
}

CLDDoc* CSFCDoc::ActivateInnerLadder(const SFCElementPtr& element)
{
    CLDDoc* ladder = GetInnerLadderWindow(element);
    if (ladder)
        Services().windows.ActivateWindow(*ladder);
    return ladder;
}

CLDDoc* CSFCDoc::OpenInnerLadder(const SFCElementPtr& element)
{
    if (!element || !element->HasInnerLAD() || IsCrypted())
        return nullptr;
    // An element has one window at most, so an open one is brought to the front instead.
    if (CLDDoc* open = ActivateInnerLadder(element))
        return open;

    tagEditor editor = CreateLadderEditor(Services());
    // A plain pointer, because the editor that holds the document is moved into OpenWindow below.
    auto* ladder = static_cast<CLDDoc*>(editor.document.get());
    ladder->SetTitle(LadderCaptionOf(*element));
    // The shared pointer points at the ladder but owns the element. The ladder thus stays valid
    // while its window is open, even after its row is deleted from the chart.
    ladder->SetInnerLadder(std::shared_ptr<CLDFileData>(element, element->GetLDData()), LadderContextOf(*element),
                           *this);
    connect(ladder, &CLDDoc::closing, this, [this, ladder] { OnInnerLadderClosed(ladder); });
    m_ladderWindows[element] = ladder;
    Services().windows.OpenWindow(std::move(editor));
    return ladder;
}

bool CSFCDoc::CloseInnerLadder(const SFCElementPtr& element)
{
    const CLDDoc* ladder = GetInnerLadderWindow(element);
    if (!ladder)
        return false;
    // The record is not erased here; OnInnerLadderClosed does that when the document signals that
    // it is closing.
    Services().windows.CloseWindow(*ladder);
    return true;
}

void CSFCDoc::CloseInnerLadders(const CSFCElemList& elements)
{
    for (const SFCElementPtr& element : elements)
        CloseInnerLadder(element);
}

void CSFCDoc::CloseAllInnerLadders()
{
    // The map is emptied before any window closes. Each closing calls OnInnerLadderClosed, which
    // erases from m_ladderWindows and would otherwise disturb this loop.
    for (const auto& [element, ladder] : std::exchange(m_ladderWindows, {})) {
        if (ladder)
            Services().windows.CloseWindow(*ladder);
    }
}

void CSFCDoc::OnInnerLadderClosed(const CLDDoc* ladder)
{
    std::erase_if(m_ladderWindows, [ladder](const auto& window) { return window.second.data() == ladder; });
    UpdateChartViews();
}

void CSFCDoc::SetUpdateFlag()
{
    if (CSFCView* view = GetSFCView())
        view->viewport()->update();
}

void CSFCDoc::SetMonitorMode(bool monitoring)
{
    CLDDoc::SetMonitorMode(monitoring);
    if (CSFCView* view = GetSFCView())
        view->SetMonitorMode(monitoring);
}

CSFCElemList CSFCDoc::GetVisibleSteps() const
{
    if (!GetSFCView() || IsCrypted())
        return {};
    // Only what the view paints is monitored. Without a view, or with an encrypted chart, the list
    // is empty and both monitoring passes do nothing to the steps.
    CSFCElemList steps = GetSFCElemMap().GetElemInArea(GetSFCView()->GetPaintedArea());
    std::erase_if(steps, std::not_fn(&CSFCElementBase::IsStep));
    return steps;
}

bool CSFCDoc::CollectMonitorElements(CMonitElemBuff& buffer)
{
    CSoftAddrMap watched;
    for (const SFCElementPtr& step : GetVisibleSteps()) {
        tagSoftAddr address = step->GetSoftAddrProp();
        // A forced step takes its value from the force table in UpdateMonitorValues, so it need
        // not be read.
        if (ForcedValue(Services().monitor.GetForceTable(), address))
            continue;
        address.ForceResult = EnumForceQueryResult::NotForced;
        // Add refuses an address that is there already. The step then takes over the stored entry,
        // so steps with the same address share one reading.
        if (!watched.Add(address))
            step->SetSoftAddrProp(*watched.Lookup(CSoftAddrMap::MakeKey(address.Type, address.Name)));
    }
    buffer.SetElements(watched, false);
    return true;
}

bool CSFCDoc::UpdateMonitorValues(const CMonitElemBuff& buffer)
{
    CSoftAddrMap values;
    buffer.GetElements(values);
    for (const SFCElementPtr& step : GetVisibleSteps()) {
        const tagSoftAddr address = step->GetSoftAddrProp();
        const std::optional<QString> forced = ForcedValue(Services().monitor.GetForceTable(), address);
        const tagSoftAddr* live = values.Lookup(CSoftAddrMap::MakeKey(address.Type, address.Name));
        // A forced value wins over a live one. With neither, as for a step that was not among
        // those collected, the step keeps what it showed before. Past this test, live is not null
        // unless the step is forced.
        if (forced || (live && !live->Value.isEmpty())) {
            step->SetForceProperty(forced.has_value());
            step->SetDebugValue(forced ? *forced : live->Value);
        }
    }
    return true;
}
