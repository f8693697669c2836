#include "app/shell/monitor/WatchCycle.h"

#include "app/framework/elements/SoftAddrConversion.h"
#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/Events.h"

namespace {

constexpr quint32 Attempts = 5;

/// Every program has its own elements of these kinds, under the same tags.
bool IsLocal(std::uint32_t tag)
{
    const PlcElementKind kind = AddressingTagToElement(tag).kind;
    return kind == PlcElementKind::LM || kind == PlcElementKind::V;
}

QString KeyOf(const _PLCElementTag& element)
{
    return CSoftAddrMap::MakeKey(element.type, element.name);
}

} // namespace

void CWatchCycle::Start()
{
    m_stale = m_queued;
    m_running = true;
    m_rotation = {};
    m_sentTags.clear();
    BuildWatchSet();
}

void CWatchCycle::Stop()
{
    m_running = false;
    m_readPending = false;
}

std::optional<QString> CWatchCycle::GetMonitorValue(const _PLCElementTag& element) const
{
    const QString text = m_values.value(KeyOf(element)).text;
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

bool CWatchCycle::HasMonitorValue(const _PLCElementTag& element) const
{
    const auto found = m_values.constFind(KeyOf(element));
    return found != m_values.constEnd() && found->read == m_readCount;
}

void CWatchCycle::customEvent(QEvent* event)
{
    const CCommFinishedEvent* finished = CCommFinishedEvent::From(event);
    if (!finished)
        return;
    m_queued = std::max(m_queued - 1, 0);
    if (m_stale > 0) {
        // A read of the old list may have held back the first read of the new one: carry the cycle on.
        if (--m_stale == 0 && m_queued == 0 && m_running) {
            m_readPending = false;
            BuildWatchSet();
        }
        return;
    }
    const bool isRead = finished->Command() == PlcCommand::ReadWatchElements;
    if (isRead)
        m_readPending = false;
    if (!m_running)
        return;

    if (finished->Result() != __EnumCommResult::Done)
        return Fail(finished->Result());
    if (!isRead)
        return ReadValues();
    TakeValues(*finished->Output<__PLC_ReadWatchElements_Out_struct>());
    BuildWatchSet();
}

void CWatchCycle::BuildWatchSet()
{
    if (!m_running)
        return;
    WatchTags tags = m_rotation.NextSet(m_registry);
    const tagWatchedUnit unit = ActiveUnit();
    if (tags == m_sentTags && (unit == m_sentUnit || std::ranges::none_of(tags, IsLocal)))
        return ReadValues();

    if (unit != m_sentUnit)
        DropLocalValues();
    m_sentTags = tags;
    m_sentUnit = unit;
    const ProgType progType = unit.progType == ProgType::None ? ProgType::Main : unit.progType;
    const __PLC_WriteWatchElements2_In_struct request{static_cast<quint8>(unit.pouIndex),
                                                      static_cast<quint32>(progType), std::move(tags)};
    const __EnumCommResult result = CCommInterface::PLC_WriteWatchElements2(true, 0, Attempts, 0, this, &request);
    if (result == __EnumCommResult::Queued)
        ++m_queued;
    else
        Fail(result);
}

void CWatchCycle::ReadValues()
{
    if (std::exchange(m_readPending, true))
        return;
    const __EnumCommResult result = CCommInterface::PLC_ReadWatchElements(true, 0, Attempts, 0, this, nullptr);
    if (result == __EnumCommResult::Queued)
        ++m_queued;
    else if (result == __EnumCommResult::NotQueued)
        // A read from before a restart still waits; the cycle goes on when the last of those completes.
        m_readPending = false;
    else
        Fail(result);
}

void CWatchCycle::TakeValues(const __PLC_ReadWatchElements_Out_struct& output)
{
    ++m_readCount;
    // Read for the program that was looked at when the list was sent, which the user may have left since.
    const bool sameUnit = ActiveUnit() == m_sentUnit;
    if (!sameUnit)
        DropLocalValues();
    for (qsizetype index = 0; const __PLC_Element_struct& element : output.elements) {
        const QString& value = output.values.value(index++);
        const bool local = element.kind == PlcElementKind::LM || element.kind == PlcElementKind::V;
        if (!local || sameUnit)
            m_values.insert(KeyOf({element.name, FromLinkType(element.dataType)}), {value, m_readCount, local});
    }
    emit stateRead({output.running, output.stateValue});
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventUpdateMonitBuffer(true));
}

void CWatchCycle::DropLocalValues()
{
    m_values.removeIf([](const auto& value) { return value->local; });
}

void CWatchCycle::Fail(__EnumCommResult result)
{
    Stop();
    emit failed(result);
}
