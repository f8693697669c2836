#pragma once

#include "app/shell/plc/PlcContext.h"

#include <QObject>
#include <QScopeGuard>
#include <QTimer>

class CMonitorService;
class CPlcAccess;
class CPlcConnection;

/// Runs and stops the PLC, starts monitoring, switches online edit, and sends the commands that clear or reset it.
/// Every operation reports its own failures.
class CPlcControl : public QObject
{
    Q_OBJECT

public:
    enum class Ask { No, Yes };

    CPlcControl(const tagPlcContext& context, CPlcConnection& connection, CPlcAccess& access, CMonitorService& monitor);

    /// Nothing unless the PLC is being monitored.
    std::optional<__PLC_RunningState_struct> GetPLCState() const;

    // What the user asks for; each connects by itself where it must.
    /// `situation`, when there is one, tells the user first why the question comes.
    void RunPLC(const QString& situation = {});
    void StopPLC();
    void RestartPLC();
    void ClearErrors();
    /// For clearing the program, the data block or the elements, formatting, and the factory settings.
    void ConfirmDestructiveCommand(PlcCommand command);
    void Disconnect();
    /// Only for a PLC that holds the project's last compiled program.
    void StartMonitoring();
    /// The mode changes only when the PLC agrees.
    void SetInOutOnline(bool on);

    // The steps of a download. Each of the first two gives whether the PLC is as it must be.
    /// `stopped` tells whether this call stopped it.
    bool StopPLCIfRunning(Ask ask, bool* stopped = nullptr);
    bool StartPLCForInOut();
    void RunPLCAfterDownload();
    /// Leaves online edit, offering first to keep the changes for good.
    void EndOnlineEdit();
    /// Online edit outlasts monitoring only when the PLC did not hear of its end. The PLC may have been restarted or
    /// exchanged since, so nothing may rely on that mode: this tries again to leave it. False when it is still on.
    bool EndLeftoverOnlineEdit();
    /// Until the parts of a failed download have arrived after all, nothing runs or keeps them without a warning.
    void NoteDownload(tagPartChoice parts, bool complete);

    /// The link refuses a state read while another one waits, so a command keeps this for as long as it runs.
    [[nodiscard]] auto HoldPolling()
    {
        ++m_pollHolds;
        return qScopeGuard([this] { --m_pollHolds; });
    }

private:
    void customEvent(QEvent* event) override;
    void OnMonitoringChanged(bool monitoring);
    void PollPLCState();
    void FinishOnlineEdit();
    std::optional<__PLC_RunningState_struct> ReadState();
    bool WaitUntilStopped();
    void ReconnectSerialLink();
    bool AbandonOnlineEdit();
    bool MayHoldHalfAProgram() const { return m_partsInDoubt != tagPartChoice{}; }
    QString WarnedOfFailedDownload(const QString& question) const;

    const tagPlcContext& m_context;
    CPlcConnection& m_connection;
    CPlcAccess& m_access;
    CMonitorService& m_monitor;
    __PLC_RunningState_struct m_plcState;
    tagPartChoice m_partsInDoubt;

    /// Runs in online edit while no watch cycle does.
    QTimer m_pollTimer;
    bool m_pollPending = false;
    int m_pollHolds = 0;
};
