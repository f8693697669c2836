#pragma once

#include <QtGlobal>

#include <vector>

/// News for every view and pane, raised and handled on the user-interface thread.
class CRHVEvent
{
public:
    virtual ~CRHVEvent();

    /// Null when the event is of another kind.
    template <typename Event>
    const Event* As() const
    {
        return dynamic_cast<const Event*>(this);
    }

    template <typename Event>
    bool Is() const
    {
        return As<Event>() != nullptr;
    }
};

/// The global variable table changed.
class CRHVEventGVTChanged : public CRHVEvent
{};

/// Documents are about to be saved or closed: panes store their data in the project now.
class CRHVEventFloatPaneSaveData : public CRHVEvent
{};

/// A unit's data was changed from outside its editor.
class CRHVEventFileDataChanged : public CRHVEvent
{};

class CRHVEventUpdateMonitBuffer : public CRHVEvent
{
public:
    explicit CRHVEventUpdateMonitBuffer(bool hasNewValues) : m_hasNewValues(hasNewValues) {}

    /// True when the value cache holds new values, false when the watch lists must be rebuilt.
    bool HasNewValues() const { return m_hasNewValues; }

private:
    bool m_hasNewValues;
};

/// A receiver of events. It disconnects itself when it is destroyed.
class CRHVEventSlot
{
public:
    CRHVEventSlot() = default;
    virtual ~CRHVEventSlot();
    Q_DISABLE_COPY_MOVE(CRHVEventSlot)

    bool Connect();
    bool DisConnect();

    /// False keeps the event from the slots that follow.
    virtual bool OnRHVEvent(const CRHVEvent& event) = 0;
};

/// Hands every event to `bool View::OnRHVEvent(const CRHVEvent&)`.
template <typename View>
class CRHVEventSlotT final : public CRHVEventSlot
{
public:
    explicit CRHVEventSlotT(View* view) : m_view(view) {}

    bool OnRHVEvent(const CRHVEvent& event) override { return m_view->OnRHVEvent(event); }

private:
    View* m_view;
};

class CRHVEventManager
{
public:
    static CRHVEventManager& Instance();

    /// False when the slot is connected already, or is not connected.
    bool Connect(CRHVEventSlot* slot);
    bool DisConnect(CRHVEventSlot* slot);

    /// Hands the event to every slot but the sender, in the order of connection; false at the first that says false.
    /// Slots may come and go meanwhile: one that has gone is not called, a new one waits for the next event.
    bool RaiseEvent(const CRHVEventSlot* sender, const CRHVEvent& event);

private:
    struct tagConnection
    {
        quint64 serial = 0;
        CRHVEventSlot* slot = nullptr;
    };

    std::vector<tagConnection> m_connections;
    quint64 m_lastSerial = 0;
};
