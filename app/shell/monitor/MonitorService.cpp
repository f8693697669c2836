#include "app/shell/monitor/MonitorService.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/framework/link/PlcCalls.h"
#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/variables/GVTFileData.h"

namespace {

std::optional<__CommConfigInfo_struct> OpenLinkConfig()
{
    __CommConfigInfo_struct config;
    if (CCommInterface::IsCommumicatorOpened() && CCommInterface::GetConfigurationOfCommumicator(&config))
        return config;
    return std::nullopt;
}

__PLC_WriteElements_In_struct WithoutValues(const __PLC_FreeForceElements_In_struct& request)
{
    return {.elements = request.elements, .secondElements = request.secondElements};
}

CSoftAddrMap MapOf(const PlcElements& elements, const QStringList& values)
{
    CSoftAddrMap map;
    g_fWriteVectorsToSoftAddrMap(elements, values, map);
    return map;
}

QString OperationOf(PlcCommand command, bool done)
{
    if (command == PlcCommand::ForceElements && done)
        return CMonitorService::tr("Force");
    if (command == PlcCommand::ForceElements || command == PlcCommand::FreeForceElements)
        return CMonitorService::tr("Change of forcing");
    return CMonitorService::tr("Write");
}

} // namespace

CMonitorService::CMonitorService(IPlcLink& link, const CDataCenter& dataCenter) : m_link(link), m_dataCenter(dataCenter)
{
    connect(&m_cycle, &CWatchCycle::stateRead, this, &CMonitorService::stateRead);
    // Queued, because stopping may wait for the PLC, which a completion's handler must not.
    connect(&m_cycle, &CWatchCycle::failed, this, &CMonitorService::OnCycleFailed, Qt::QueuedConnection);
}

bool CMonitorService::StartMonitorCycle()
{
    if (!ReadForceTable() || !ReadRunState()) {
        m_forceTable.ClearAllMap();
        return false;
    }
    m_monitoring = true;
    emit monitoringChanged(true);
    ResumeCycle();
    return true;
}

void CMonitorService::StopMonitor()
{
    m_cycle.Stop();
    m_forceTable.ClearAllMap();
    if (std::exchange(m_monitoring, false))
        emit monitoringChanged(false);
}

void CMonitorService::ResumeCycle()
{
    if (m_monitoring)
        m_cycle.Start();
}

void CMonitorService::SetMonitorElements(const void* owner, const std::vector<_PLCElementTag>& elements)
{
    m_cycle.Registry().SetOwnerElements(owner, elements);
}

std::optional<QString> CMonitorService::GetMonitorValue(const _PLCElementTag& element) const
{
    return m_cycle.GetMonitorValue(element);
}

bool CMonitorService::HasMonitorValue(const _PLCElementTag& element) const
{
    return m_cycle.HasMonitorValue(element);
}

void CMonitorService::FreeAllForcedElements()
{
    const __EnumCommResult result = ExecuteSingle(PlcCommand::FreeAllForces);
    if (result == __EnumCommResult::Done) {
        m_forceTable.ClearAllMap();
        NoteForcesInPlc();
    }
    m_link.ReportCommResult(result, tr("Release of all forces"));
}

void CMonitorService::WriteElements(const __PLC_WriteElements_In_struct& request)
{
    ReportUnlessQueued(PlcCommand::WriteSeveralElements,
                       CCommInterface::PLC_WriteElements(true, 0, PlcAttempts, 0, this, &request, nullptr), request);
}

void CMonitorService::ForceElements(const __PLC_WriteElements_In_struct& request)
{
    ReportUnlessQueued(PlcCommand::ForceElements,
                       CCommInterface::PLC_ForceElements(true, 0, PlcAttempts, 0, this, &request, nullptr), request);
}

void CMonitorService::FreeForcedElements(const __PLC_FreeForceElements_In_struct& request)
{
    ReportUnlessQueued(PlcCommand::FreeForceElements,
                       CCommInterface::PLC_FreeForceElements(true, 0, PlcAttempts, 0, this, &request, nullptr),
                       WithoutValues(request));
}

void CMonitorService::customEvent(QEvent* event)
{
    const CCommFinishedEvent* finished = CCommFinishedEvent::From(event);
    if (!finished)
        return;
    if (const auto* written = finished->Output<__PLC_WriteElements_In_struct>())
        OnRequestDone(finished->Command(), finished->Result(), *written);
    else if (const auto* freed = finished->Output<__PLC_FreeForceElements_In_struct>())
        OnRequestDone(finished->Command(), finished->Result(), WithoutValues(*freed));
}

bool CMonitorService::ReadForceTable()
{
    __PLC_ReadForceElements_Out_struct forced;
    const __EnumCommResult result = CCommInterface::PLC_ReadForceElements(false, 0, PlcAttempts, 0, nullptr, &forced);
    if (result != __EnumCommResult::Done) {
        m_link.ReportCommResult(result, tr("Reading the forced elements"));
        return false;
    }
    m_forceTable.InitForceTable(MapOf(forced.elements, forced.values));
    NoteForcesInPlc();
    return true;
}

bool CMonitorService::ReadRunState()
{
    __PLC_RunningState_struct state;
    const __EnumCommResult result = CCommInterface::PLC_ReadState(false, 0, PlcAttempts, 0, nullptr, &state);
    if (result != __EnumCommResult::Done) {
        m_link.ReportCommResult(result, tr("Monitoring"));
        return false;
    }
    emit stateRead(state);
    return true;
}

void CMonitorService::OnCycleFailed(__EnumCommResult result)
{
    StopMonitor();
    m_link.ReportCommResult(result, tr("Monitoring"));
}

void CMonitorService::OnRequestDone(PlcCommand command, __EnumCommResult result,
                                    const __PLC_WriteElements_In_struct& request)
{
    const bool done = result == __EnumCommResult::Done;
    const CSoftAddrMap sent = MapOf(request.elements, request.values);
    for (const auto& [key, element] : sent) {
        if (done && command == PlcCommand::ForceElements)
            m_forceTable.AddSoftAddrToMap(element);
        else if (done && command == PlcCommand::FreeForceElements)
            m_forceTable.DeleteForceAddr(element);
    }
    if (done && command != PlcCommand::WriteSeveralElements)
        NoteForcesInPlc();

    QStringList details{FormatElementList(sent, true)};
    if (!request.secondElements.empty())
        details
            << tr("not sent: %1").arg(FormatElementList(MapOf(request.secondElements, request.secondValues), false));
    m_link.ReportCommResult(result, OperationOf(command, done), done ? details : QStringList{details.join(u',')});
}

void CMonitorService::ReportUnlessQueued(PlcCommand command, __EnumCommResult result,
                                         const __PLC_WriteElements_In_struct& request)
{
    if (result != __EnumCommResult::Queued)
        OnRequestDone(command, result, request);
}

QStringList CMonitorService::GetForcedInPlc() const
{
    return m_forcesSeenOver && m_forcesSeenOver == OpenLinkConfig() ? m_forcedInPlc : QStringList{};
}

void CMonitorService::ReportForcesLeftInPlc(const QString& occasion) const
{
    const QStringList forced = GetForcedInPlc();
    if (forced.isEmpty())
        return;
    const QString text = tr("%1 These elements stay forced in the PLC: %2. To free them, monitor the PLC and choose "
                            "Debug > Release All Forces.")
                             .arg(occasion, forced.join(", "));
    CErrorCenter::AddFormattedMessage({.Text = text, .Page = MessagePage::Communication});
}

QString CMonitorService::DisplayName(const tagSoftAddr& element, bool toOctal) const
{
    QString name = element.Name;
    if (toOctal)
        g_fConvertAddrBaseFromAddr(name, 10, NumberSystemOf(ElemClass::X));
    const CGVTFileData* symbols = IsShowingSymbols() ? m_dataCenter.GetGVTData() : nullptr;
    if (QString symbol; symbols && symbols->FindNameByAddress(name, symbol) && !symbol.isEmpty())
        name = symbol;
    return name;
}

QString CMonitorService::FormatElementList(const CSoftAddrMap& elements, bool toOctal) const
{
    QStringList texts;
    for (const auto& [key, element] : elements) {
        const QString name = DisplayName(element, toOctal);
        texts << (element.Value.isEmpty() ? name : name + u'=' + element.Value);
    }
    return texts.join(u',');
}

void CMonitorService::NoteForcesInPlc()
{
    m_forcedInPlc.clear();
    for (const auto& [key, element] : m_forceTable.GetSoftAddrMap())
        m_forcedInPlc << DisplayName(element, true);
    m_forcesSeenOver = OpenLinkConfig();
}
