/*
 * Moves animated values on in time. The manager's one timer calls OnTimer, which hands the time
 * since m_lastTick to each running group; the group steps its objects and calls back once if a
 * value changed. The timer runs only while some group does. Groups and objects are kept as plain
 * pointers, so they must outlive whatever holds them.
 */
#include "app/framework/animation/Animation.h"

#include "platform/Clock.h"

#include <algorithm>

namespace ns_vur {

bool CAnimationObjectBase::Step(quint32 milliseconds)
{
    // Added in 64 bits, because 4294967290 + 16 would wrap to 10 in 32 bits and start the
    // animation over.
    m_elapsed = static_cast<quint32>(std::min<quint64>(quint64(m_elapsed) + milliseconds, m_duration));
    return true;
}

bool CAnimationGroup::AddObject(CAnimationObjectBase& object)
{
    m_objects.push_back(&object);
    return true;
}

bool CAnimationGroup::Advance(quint32 milliseconds)
{
    bool changed = false;
    bool running = false;
    for (CAnimationObjectBase* object : m_objects) {
        // Objects before the failing one keep their new values, but the callback is not called for
        // them.
        if (!object->Step(milliseconds)) {
            m_running = false;
            return false;
        }
        running = running || object->IsRunning();
        changed = changed || object->IsChanged();
    }
    // Called after the whole loop, so the callback sees all objects at the same moment.
    if (changed && m_callback)
        m_callback(m_id);
    m_running = running;
    return true;
}

CAnimationManager::CAnimationManager(QObject* owner, Clock clock)
    : QObject(owner), m_clock(clock ? std::move(clock) : [] { return static_cast<qint64>(g_fGetPerformanceTimeMs()); })
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &CAnimationManager::OnTimer);
}

bool CAnimationManager::AddGroup(CAnimationGroup& group)
{
    m_groups.push_back(&group);
    return true;
}

CAnimationGroup* CAnimationManager::Find(int id) const
{
    const auto found = std::ranges::find(m_groups, id, &CAnimationGroup::GetId);
    return found == m_groups.end() ? nullptr : *found;
}

// Does not rewind the objects: Reset them first, or a finished group stops again on its first
// step.
bool CAnimationManager::StartGroup(int id)
{
    CAnimationGroup* group = Find(id);
    if (!group)
        return false;
    group->SetRunning(true);
    group->Advance(FirstStepMs);
    // With the timer already running, m_lastTick stays, since moving it would take elapsed time
    // from the other groups.
    if (!m_timer.isActive()) {
        m_lastTick = m_clock();
        m_timer.start();
    }
    return true;
}

bool CAnimationManager::StopGroup(int id)
{
    if (!m_timer.isActive())
        return true;
    CAnimationGroup* stopped = nullptr;
    bool othersRun = false;
    for (CAnimationGroup* group : m_groups) {
        if (!group->IsRunning())
            continue;
        if (group->GetId() == id && !stopped)
            stopped = group;
        else
            othersRun = true;
    }
    if (!othersRun)
        m_timer.stop();
    if (!stopped)
        return false;
    stopped->SetRunning(false);
    return true;
}

void CAnimationManager::StopAll()
{
    for (CAnimationGroup* group : m_groups)
        group->SetRunning(false);
    m_timer.stop();
}

void CAnimationManager::OnTimer()
{
    // A clock that went backwards counts as 0, and a huge gap is capped instead of wrapping in the
    // cast.
    const qint64 elapsed = std::clamp<qint64>(m_clock() - m_lastTick, 0, std::numeric_limits<quint32>::max());
    bool running = false;
    for (CAnimationGroup* group : m_groups) {
        if (group->IsRunning())
            group->Advance(static_cast<quint32>(elapsed));
        running = running || group->IsRunning();
    }
    // Read again, so that the time the steps took counts in the next one.
    if (running)
        m_lastTick = m_clock();
    else
        m_timer.stop();
}

} // namespace ns_vur
