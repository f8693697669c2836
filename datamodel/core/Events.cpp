/*
 * Keeps the connected event slots in one process-wide manager and hands them raised events. Slots
 * pass their own address to the manager, which does not own them; the base destructor takes that
 * address out again.
 */
#include "datamodel/core/Events.h"

CRHVEvent::~CRHVEvent() = default;

CRHVEventSlot::~CRHVEventSlot()
{
    DisConnect();
}

bool CRHVEventSlot::Connect()
{
    return CRHVEventManager::Instance().Connect(this);
}

bool CRHVEventSlot::DisConnect()
{
    return CRHVEventManager::Instance().DisConnect(this);
}

CRHVEventManager& CRHVEventManager::Instance()
{
    // Never destroyed, since a static slot may disconnect at any time while the program ends.
    static auto* const manager = new CRHVEventManager;
    return *manager;
}

bool CRHVEventManager::Connect(CRHVEventSlot* slot)
{
    if (!slot || std::ranges::count(m_connections, slot, &tagConnection::slot) != 0)
        return false;
    m_connections.push_back({++m_lastSerial, slot});
    return true;
}

bool CRHVEventManager::DisConnect(CRHVEventSlot* slot)
{
    return std::erase_if(m_connections, [slot](const tagConnection& each) { return each.slot == slot; }) != 0;
}

bool CRHVEventManager::RaiseEvent(const CRHVEventSlot* sender, const CRHVEvent& event)
{
    const quint64 lastSerial = m_lastSerial;
    for (quint64 served = 0;;) {
        // The search by serial starts afresh after each handler, because a handler may change the
        // vector. If the first of the serials 1, 2, 3 removes 2, the search after 1 finds 3. The
        // vector stays sorted since serials only grow.
        const auto next = std::ranges::upper_bound(m_connections, served, {}, &tagConnection::serial);
        if (next == m_connections.end() || next->serial > lastSerial)
            return true;
        served = next->serial;
        if (next->slot != sender && !next->slot->OnRHVEvent(event))
            return false;
    }
}
