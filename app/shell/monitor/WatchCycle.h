#pragma once

#include "app/shell/monitor/MonitBufferManager.h"
#include "catalogue/records/FileProp.h"

#include <QHash>
#include <QObject>

/// The program that the user looks at; the PLC needs it to resolve local elements.
struct tagWatchedUnit
{
    int pouIndex = 0;
    ProgType progType = ProgType::Main;

    bool operator==(const tagWatchedUnit&) const = default;
};

/// Reads the registered elements again and again, as fast as the link allows, and keeps their latest values.
/// It never waits: each step is started by the completion of the one before.
class CWatchCycle : public QObject
{
    Q_OBJECT

public:
    CMonitBufferManager& Registry() { return m_registry; }
    void SetActiveUnitSource(std::function<tagWatchedUnit()> source) { m_activeUnit = std::move(source); }

    /// Begins with the whole watch list, as the PLC may have lost it.
    void Start();
    /// A completion that is still to come changes nothing.
    void Stop();
    bool IsRunning() const { return m_running; }

    std::optional<QString> GetMonitorValue(const _PLCElementTag& element) const;
    bool HasMonitorValue(const _PLCElementTag& element) const;

signals:
    /// Every read brings the PLC's state with it.
    void stateRead(const __PLC_RunningState_struct& state);
    /// The cycle has stopped by itself.
    void failed(__EnumCommResult result);

private:
    struct tagCachedValue
    {
        QString text;
        quint64 read = 0;
        /// An element of the program looked at when it was read.
        bool local = false;
    };

    void customEvent(QEvent* event) override;
    tagWatchedUnit ActiveUnit() const { return m_activeUnit ? m_activeUnit() : tagWatchedUnit{}; }
    void BuildWatchSet();
    void ReadValues();
    void TakeValues(const __PLC_ReadWatchElements_Out_struct& output);
    /// The local elements of another program are not those of the one looked at.
    void DropLocalValues();
    void Fail(__EnumCommResult result);

    CMonitBufferManager m_registry;
    CWatchRotation m_rotation;
    WatchTags m_sentTags;
    tagWatchedUnit m_sentUnit;
    std::function<tagWatchedUnit()> m_activeUnit;
    bool m_running = false;
    bool m_readPending = false;
    /// Requests queued and not yet completed; completions come in the order of the queue.
    int m_queued = 0;
    /// Of those, the ones queued before the last start: what they bring is from another list, or another link.
    int m_stale = 0;

    /// Never emptied: an element keeps its value while the rotation is elsewhere.
    QHash<QString, tagCachedValue> m_values;
    quint64 m_readCount = 0;
};
