#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

/// Values that glide to a target over a few milliseconds. Groups of them run together on the owner's thread, driven
/// by one timer, and report each step that changed a value. Every step uses the time measured since the last one, so
/// an animation keeps its duration however late the timer fires.
namespace ns_vur {

class CAnimationObjectBase
{
public:
    explicit CAnimationObjectBase(quint32 duration = 0) : m_duration(duration) {}
    virtual ~CAnimationObjectBase() = default;

    /// Starts again from the beginning.
    void Reset(quint32 duration)
    {
        m_duration = duration;
        m_elapsed = 0;
    }
    bool IsRunning() const { return m_elapsed < m_duration; }
    /// Whether the last step changed the value; only a derived object sets it.
    bool IsChanged() const { return m_changed; }
    quint32 GetDuration() const { return m_duration; }
    quint32 GetElapsed() const { return m_elapsed; }

    /// Moves on by so much time, never past the end. False stops the group that runs the object.
    virtual bool Step(quint32 milliseconds);

protected:
    bool m_changed = false;

private:
    quint32 m_duration = 0;
    quint32 m_elapsed = 0;
};

/// From one value to another in equal steps of time; truncated on the way, and exactly the target at the end.
template <typename Value>
class CAnimationObjectLinear : public CAnimationObjectBase
{
public:
    void Reset(quint32 duration, Value from, Value to)
    {
        CAnimationObjectBase::Reset(duration);
        m_from = from;
        m_to = to;
        m_current = from;
    }

    Value GetCurrent() const { return m_current; }

    bool Step(quint32 milliseconds) override
    {
        m_changed = false;
        CAnimationObjectBase::Step(milliseconds);
        const Value previous = m_current;
        if (GetElapsed() == GetDuration())
            m_current = m_to;
        else
            m_current = m_from + static_cast<Value>(static_cast<double>(GetElapsed()) / GetDuration() *
                                                    static_cast<double>(m_to - m_from));
        m_changed = m_current != previous;
        return true;
    }

private:
    Value m_from{};
    Value m_to{};
    Value m_current{};
};

/// Objects that run together. The group does not own them.
class CAnimationGroup
{
public:
    /// Called with the group's id after a step that changed some object's value.
    using StepCallback = std::function<void(int id)>;

    explicit CAnimationGroup(int id, StepCallback callback = {}) : m_id(id), m_callback(std::move(callback)) {}

    bool AddObject(CAnimationObjectBase& object);

    int GetId() const { return m_id; }
    bool IsRunning() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }

    /// Steps every object in order. The group stops when none runs any more, or at once, with false, when an
    /// object's step fails. An empty group stops with true.
    bool Advance(quint32 milliseconds);

private:
    int m_id;
    StepCallback m_callback;
    bool m_running = false;
    std::vector<CAnimationObjectBase*> m_objects;
};

/// Drives the running groups of one window. It does not own them.
class CAnimationManager : public QObject
{
    Q_OBJECT

public:
    /// Milliseconds since an arbitrary start.
    using Clock = std::function<qint64()>;
    /// Often enough for a smooth glide, and as often as the system's timers manage.
    static constexpr int TickMs = 16;
    /// What a start advances at once, so that the first frame already moves.
    static constexpr quint32 FirstStepMs = 16;

    /// Without a clock it takes the platform's monotonic one, which a test can hold still.
    explicit CAnimationManager(QObject* owner, Clock clock = {});

    bool AddGroup(CAnimationGroup& group);

    /// False for an unknown id. Marks the first group of that id running and advances it by one step at once.
    bool StartGroup(int id);
    /// Also true when nothing runs. False when another group runs and none of that id does.
    bool StopGroup(int id);
    void StopAll();

    bool IsTimerRunning() const { return m_timer.isActive(); }

    /// One tick of the timer: advances every running group by the time since the last one.
    void OnTimer();

private:
    CAnimationGroup* Find(int id) const;

    Clock m_clock;
    QTimer m_timer;
    qint64 m_lastTick = 0;
    std::vector<CAnimationGroup*> m_groups;
};

} // namespace ns_vur
