/*
 * Connects one ladder view with the PLC monitor. The operands of the watched elements are
 * registered under the view's pointer; when new values arrive, they are fetched back by name and
 * type and handed to the elements, which are repainted if need be. Changes to the watch list go
 * through a timer, so that several requests cost one rebuild. The menu checks and write methods
 * all work on the operands of the element at the cursor, made afresh at each call.
 */
#include "app/editors/ladder/view/LDOnline.h"

#include "app/editors/ladder/view/LDOperands.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/framework/link/PlcCalls.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/ElemMonitData.h"
#include "datamodel/core/variables/GVTFileData.h"

namespace {

/// Each operand once, under the name that the PLC knows.
CSoftAddrMap OperandMapOf(const std::vector<LDElementPtr>& elements)
{
    CSoftAddrMap operands;
    for (const LDElementPtr& element : elements)
        element->AddSoftrAddrToMap(operands);
    operands.OctToDec();
    return operands;
}

} // namespace

CLDOnline::CLDOnline(CLDView& view)
    : m_view(view), m_monitor(view.Services().monitor), m_monitoring(view.Services().state.IsMonitoring())
{
    m_rebuildTimer.setSingleShot(true);
    // Events can ask for a rebuild, so the timer is set up before the slot connects.
    m_rebuildTimer.callOnTimeout([this] { RebuildWatchList(); });
    m_eventSlot.Connect();
}

CLDOnline::~CLDOnline()
{
    // The monitor knows this list by the view's pointer, which must not stay registered once the
    // view goes.
    WithdrawWatchList();
}

void CLDOnline::SetMonitorMode(bool monitoring)
{
    // Setting the mode that is already active does nothing, which spares a costly pass over the
    // document.
    if (std::exchange(m_monitoring, monitoring) == monitoring)
        return;
    if (monitoring)
        m_view.Document().RecreateAllShapes();
    else
        m_view.Document().ClearAllOperandAddresses();
    PostWatchListRebuild();
}

void CLDOnline::PostWatchListRebuild()
{
    // A zero interval fires when control returns to the event loop. Further requests until then
    // find the timer active and add nothing.
    if (!m_rebuildTimer.isActive())
        m_rebuildTimer.start(0);
}

void CLDOnline::WithdrawWatchList()
{
    m_monitor.RemoveMonitorElements(&m_view);
}

void CLDOnline::RebuildWatchList()
{
    // Only the visible, active view keeps a list. Any other takes its own away, so the monitor
    // does not watch operands that nobody sees.
    if (!m_view.isVisible() || !m_view.Services().windows.IsActiveView(m_view)) {
        WithdrawWatchList();
        return;
    }
    std::vector<_PLCElementTag> watched;
    for (const auto& [key, operand] : OperandMapOf(m_view.Document().GetWatchedElements()))
        watched.push_back({operand.Name, operand.Type});
    m_monitor.SetMonitorElements(&m_view, watched);
}

bool CLDOnline::OnRHVEvent(const CRHVEvent& event)
{
    // An inactive view ignores value updates and symbol changes alike.
    if (!m_view.Services().windows.IsActiveView(m_view))
        return true;
    if (const auto* update = event.As<CRHVEventUpdateMonitBuffer>()) {
        // An update without new values is taken as a sign that the watch list has to be made
        // again.
        if (update->HasNewValues())
            RefreshElementValues();
        else
            PostWatchListRebuild();
    } else if (event.Is<CRHVEventGVTChanged>()) {
        // A symbol may now stand for another address.
        m_view.Document().RecreateAllShapes();
        PostWatchListRebuild();
        m_view.RequestRepaint();
    }
    return true;
}

void CLDOnline::RefreshElementValues()
{
    // The same elements serve for both loops: the first asks for each operand once, however many
    // elements share it, and the second lets every element pick its values from the common map.
    const std::vector<LDElementPtr> elements = m_view.Document().GetWatchedElements();
    CSoftAddrMap values;
    for (const auto& [key, operand] : OperandMapOf(elements)) {
        // An operand for which the monitor has no value yet is left out of the map.
        if (const std::optional<QString> value = m_monitor.GetMonitorValue({operand.Name, operand.Type}))
            g_fAddToSoftAddrMap(values, operand.Name, operand.Type, *value);
    }
    for (const LDElementPtr& element : elements) {
        if (element->GetAddrListFromMap(values, &m_monitor.GetForceTable()))
            m_view.RequestRepaint();
    }
}

LDElementPtr CLDOnline::ElementAtCursor() const
{
    const LDElementPtr element = m_view.Selection().ElementAtCursor();
    // The operand list must be made before callers read it; an empty cell yields null and skips
    // this.
    if (element)
        m_view.Document().UpdateOperandList(*element);
    return element;
}

std::vector<tagSoftAddr> CLDOnline::OperandsAtCursor() const
{
    std::vector<tagSoftAddr> operands;
    if (const LDElementPtr element = ElementAtCursor())
        element->AddSoftrAddrToList(operands);
    return operands;
}

bool CLDOnline::IsOperandReadOnly(const QString& address) const
{
    IModuleContext& module = m_view.Services().module;
    const CGVTFileData* globals = module.GetDataCenter().GetGVTData();
    // When the address or one of the tables needed to judge it is absent, the operand counts as
    // read-only, so nothing is offered for writing on a guess.
    if (address.isEmpty() || !globals || !module.GetHDSetQueryer())
        return true;
    return address.startsWith(u'U', Qt::CaseInsensitive) ? globals->IsUElementReadOnly(address)
                                                         : module.GetHDSetQueryer()->IsElemReadOnly(address);
}

bool CLDOnline::HasWritableOperand() const
{
    // One writable operand is enough. Without an element the list is empty and the answer is
    // false.
    return std::ranges::any_of(OperandsAtCursor(), [this](const tagSoftAddr& operand) {
        return !IsOperandReadOnly(operand.Name) && g_fCanForceOrWrite(operand.Name, false);
    });
}

bool CLDOnline::CanWriteBit() const
{
    const LDElementPtr element = m_monitoring ? ElementAtCursor() : nullptr;
    // The order matters: front() needs a non-empty list, which HasWritableOperand has proved by
    // the time it is reached. Only the first operand's type is checked.
    return element && (IsContactKind(element->GetType()) || element->GetType() == ElemKind::Out) &&
           HasWritableOperand() && OperandsAtCursor().front().Type == DataType::Bool;
}

bool CLDOnline::CanWriteEdge() const
{
    const LDElementPtr element = m_monitoring ? ElementAtCursor() : nullptr;
    // Unlike WriteBit, this is offered for contacts only, not for outputs, and puts no condition
    // on the operand's type.
    return element && IsContactKind(element->GetType()) && HasWritableOperand();
}

bool CLDOnline::CanFreeForce() const
{
    const auto isForced = [](const tagSoftAddr& operand) {
        return operand.ForceResult != EnumForceQueryResult::NotForced;
    };
    // The forced operand and the writable one need not be the same.
    return m_monitoring && std::ranges::any_of(OperandsAtCursor(), isForced) && HasWritableOperand();
}

bool CLDOnline::CanAddToMonitorTable() const
{
    // all_of is true for an empty list, so a cell without operands gives false here, as does one
    // with local operands only.
    return !std::ranges::all_of(OperandsAtCursor(), IsLocalElement, &tagSoftAddr::Name);
}

void CLDOnline::WriteBit(bool on)
{
    for (const tagSoftAddr& operand : OperandsAtCursor()) {
        CSoftAddrMap write;
        // Operand names are held as the user sees them, so each is turned into the decimal address
        // that the link expects. Every operand goes out in a request of its own.
        g_fAddToSoftAddrMap(write, g_fDecimalAddress(operand.Name), operand.Type, on ? "ON" : "OFF");
        __PLC_WriteElements_In_struct request;
        g_fSoftAddrMapToWriteVectors(write, request.elements, request.values);
        m_monitor.WriteElements(request);
    }
}

void CLDOnline::WriteEdge(ElementEdge edge)
{
    // Events are handled while a call waits: monitoring may end, and the view with it.
    const tagServices& services = m_view.Services();
    // The loop runs over a copied list and uses the services fetched above, so it reads no member
    // of this object after the first call. For the same reason it asks the shared state, not
    // m_monitoring, whether to go on.
    for (const tagSoftAddr& operand : OperandsAtCursor()) {
        if (!services.state.IsMonitoring())
            return;
        const __PLC_WriteElementEdge_In_struct request{static_cast<quint32>(edge),
                                                       {g_fDecimalAddress(operand.Name), ToLinkType(operand.Type)}};
        services.link.ReportCommResult(
            CCommInterface::PLC_WriteElementEdge(false, 0, PlcAttempts, 0, nullptr, &request), tr("Write edge"));
    }
}

void CLDOnline::ShowWriteDialog(DebugMonitorMode mode)
{
    m_view.Services().tools.ShowDebugMonitorDlg(mode,
                                                HasWritableOperand() ? OperandsAtCursor() : std::vector<tagSoftAddr>());
}

void CLDOnline::AddToMonitorTable(int tableId)
{
    // An open table stores its rows first, and loads them again afterwards.
    CRHVEventManager::Instance().RaiseEvent(&m_eventSlot, CRHVEventFloatPaneSaveData());
    const std::optional<tagFileProp> entry = m_view.Services().project.GetFileProp(tableId);
    // A cast of a null pointer, or of a file of another kind, gives null, so both cases end at the
    // check below.
    auto* table = entry ? dynamic_cast<CElemMonitData*>(entry->Data.get()) : nullptr;
    const LDElementPtr element = ElementAtCursor();
    if (!table || !element)
        return;

    const QStringList shownNames = element->GetOperands();
    bool added = false;
    // The shown names run parallel to the operand list. The index therefore advances before the
    // skip test, or a skipped constant would shift every later name by one. Where no shown name
    // exists, the operand's own is used.
    for (qsizetype index = 0; const tagSoftAddr& operand : element->GetSoftAddrList()) {
        const QString name = shownNames.value(index++, operand.Name);
        if (!operand.Skip && !IsLocalElement(operand.Name))
            added |= table->GetElemMonitArray().AddElem(name, operand.Type);
    }
    // If the table took no row, the project is not marked as modified and nobody is told to
    // reload.
    if (!added)
        return;
    m_view.Services().project.SetModifiedFlag(true);
    CRHVEventManager::Instance().RaiseEvent(&m_eventSlot, CRHVEventFileDataChanged());
}
