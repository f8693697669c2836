#include "app/online/monitor/table/MonitTableRequests.h"

#include "app/online/monitor/force/ForceBudget.h"
#include "app/online/monitor/force/PlcRequests.h"
#include "app/online/monitor/table/MonitValues.h"
#include "datamodel/core/elements/ElemFunctions.h"

namespace {

constexpr int MaxElementsOfLink = 255;

} // namespace

CMonitTableRequests::CMonitTableRequests(const tagServices& services)
    : m_services(services), m_rules(services.module.GetDataCenter())
{}

std::optional<tagSoftAddr> CMonitTableRequests::NewValueOf(const CElemMonitItem& row) const
{
    if (row.GetElemNewValue().isEmpty() || !m_rules.NamesElement(row) || !m_rules.HasAllowedType(row) ||
        !m_rules.HasValidNewValue(row))
        return std::nullopt;
    return tagSoftAddr{m_rules.AddressOf(row), *NormalizeNewValue(row.GetElemNewValue(), row.GetDataType()),
                       row.GetDataType()};
}

void CMonitTableRequests::Write(const Rows& rows) const
{
    CSoftAddrMap elements;
    for (const CElemMonitItem& row : rows) {
        if (const std::optional<tagSoftAddr> element = NewValueOf(row))
            elements.Add(*element);
    }
    Send(DebugMonitorMode::Write, elements,
         tr("Writing takes 1 to %1 rows with a valid element and new value; there are %2. Nothing was sent."));
}

void CMonitTableRequests::Force(const Rows& rows) const
{
    const CForceTable& forced = m_services.monitor.GetForceTable();
    CForceBudget budget(forced);
    CForceTable forcedByRequest;
    CSoftAddrMap elements;
    for (const CElemMonitItem& row : rows) {
        const std::optional<tagSoftAddr> element = NewValueOf(row);
        if (!element)
            continue;
        if (const std::optional<QString> noRoom = budget.Take(element->Name, element->Type))
            return m_services.prompts.Warn(*noRoom);
        const tagSoftAddr inPlc{g_fDecimalAddress(element->Name), element->Value, element->Type};
        if (g_fCanForceOrWrite(element->Name, true) && forced.IsCanForce(inPlc) && forcedByRequest.IsCanForce(inPlc)) {
            elements.Add(*element);
            forcedByRequest.AddSoftAddrToMap(inPlc);
        }
    }
    Send(DebugMonitorMode::Force, elements,
         tr("Forcing takes 1 to %1 rows with a valid new value and an element that can be forced; there are %2. "
            "Nothing was sent."));
}

void CMonitTableRequests::Free(const Rows& rows) const
{
    CSoftAddrMap elements;
    for (const CElemMonitItem& row : rows) {
        const QString address = m_rules.AddressOf(row);
        if (m_services.monitor.GetForceTable().IsCanFreeForce(g_fDecimalAddress(address), row.GetDataType()))
            elements.Add({.Name = address, .Type = row.GetDataType()});
    }
    Send(DebugMonitorMode::Free, elements,
         tr("Releasing takes 1 to %1 rows with a forced element; there are %2. Nothing was sent."));
}

void CMonitTableRequests::Send(DebugMonitorMode mode, const CSoftAddrMap& elements, const QString& wrongCount) const
{
    const int count = elements.GetCount();
    if (count > MaxElementsOfLink && mode != DebugMonitorMode::Free) {
        m_services.prompts.Warn(tr("More than %1 elements cannot be sent. Select at most %2 rows at a time.")
                                    .arg(MaxElementsOfLink)
                                    .arg(MaxElements));
    } else if (count == 0 || count > MaxElements) {
        m_services.prompts.Warn(wrongCount.arg(MaxElements).arg(count));
    } else {
        SendElements(m_services.monitor, mode, elements);
    }
}
