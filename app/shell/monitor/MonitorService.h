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
    QString FormatElementList(const CSoftAddrMap& elements, bool toOctal) const;

    IPlcLink& m_link;
    const CDataCenter& m_dataCenter;
    CWatchCycle m_cycle;
    CForceTable m_forceTable;
    bool m_monitoring = false;
};
