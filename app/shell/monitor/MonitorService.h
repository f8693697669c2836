#pragma once

#include "app/shell/monitor/WatchCycle.h"
#include "datamodel/core/monitor/ForceTable.h"

class CCommFinishedEvent;
class CDataCenter;

/// Monitoring: the watch cycle, the PLC's force table, and writes and forces with their reports.
/// Whoever starts it has connected and has checked the program and the password.
class CMonitorService : public QObject, public IMonitor
{
    Q_OBJECT

public:
    CMonitorService(IPlcLink& link, const CDataCenter& dataCenter);

    void SetActiveUnitSource(std::function<tagWatchedUnit()> source) { m_cycle.SetActiveUnitSource(std::move(source)); }

    /// Reads the forced elements and the run state, then starts the cycle. A failure has been reported.
    bool StartMonitorCycle();
    /// Also forgets the forces. Registrations and values stay.
    void StopMonitor();
    bool IsMonitoring() const { return m_monitoring; }

    /// Holds the cycle while the link is closed and opened again; monitoring stays on.
    void SuspendCycle() { m_cycle.Stop(); }
    void ResumeCycle();

    void SetMonitorElements(const void* owner, const std::vector<_PLCElementTag>& elements) override;
    std::optional<QString> GetMonitorValue(const _PLCElementTag& element) const override;
    bool HasMonitorValue(const _PLCElementTag& element) const override;
    const CForceTable& GetForceTable() const override { return m_forceTable; }
    void FreeAllForcedElements() override;
    void WriteElements(const __PLC_WriteElements_In_struct& request) override;
    void ForceElements(const __PLC_WriteElements_In_struct& request) override;
    void FreeForcedElements(const __PLC_FreeForceElements_In_struct& request) override;

    /// The elements that the PLC on the open link keeps forced, as far as this program has seen: while monitoring
    /// those of the force table, and afterwards those it held last. The PLC keeps forces through the end of
    /// monitoring, a download and a restart, so they are forgotten only once released or read again.
    QStringList GetForcedInPlc() const;
    /// Tells in the output pane which elements stay forced, and how to free them; nothing when none are.
    /// `occasion` is a sentence of what has just happened, such as "Monitoring has ended."
    void ReportForcesLeftInPlc(const QString& occasion) const;

signals:
    /// Before the first watch list is built, and after the last; a failed step ends monitoring too.
    void monitoringChanged(bool monitoring);
    void stateRead(const __PLC_RunningState_struct& state);

private:
    void customEvent(QEvent* event) override;
    bool ReadForceTable();
    bool ReadRunState();
    void OnCycleFailed(__EnumCommResult result);
    void OnRequestDone(PlcCommand command, __EnumCommResult result, const __PLC_WriteElements_In_struct& request);
    void ReportUnlessQueued(PlcCommand command, __EnumCommResult result, const __PLC_WriteElements_In_struct& request);
    QString DisplayName(const tagSoftAddr& element, bool toOctal) const;
    QString FormatElementList(const CSoftAddrMap& elements, bool toOctal) const;
    void NoteForcesInPlc();

    IPlcLink& m_link;
    const CDataCenter& m_dataCenter;
    CWatchCycle m_cycle;
    CForceTable m_forceTable;
    bool m_monitoring = false;
    /// The forced elements by their names, and the link over which they were last seen.
    QStringList m_forcedInPlc;
    std::optional<__CommConfigInfo_struct> m_forcesSeenOver;
};
