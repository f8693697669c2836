#include "app/shell/plc/PlcControl.h"

#include "app/framework/controls/WaitCursor.h"
#include "app/framework/link/PlcCalls.h"
#include "app/services/Prompts.h"
#include "app/shell/monitor/MonitorService.h"
#include "app/shell/plc/PlcAccess.h"
#include "app/shell/plc/PlcConnection.h"
#include "app/shell/project/OperationState.h"
#include "comm/link/CommEvents.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"

namespace {

constexpr std::chrono::milliseconds PollInterval{10};
constexpr int StopChecks = 10;
constexpr double StopCheckSeconds = 0.1;

QString OperationOf(PlcCommand command)
{
    switch (command) {
    case PlcCommand::Run:
        return CPlcControl::tr("Running the PLC");
    case PlcCommand::Stop:
        return CPlcControl::tr("Stopping the PLC");
    case PlcCommand::ClearProgram:
        return CPlcControl::tr("Clearing the PLC's program");
    case PlcCommand::ClearDataBlock:
        return CPlcControl::tr("Clearing the PLC's data block");
    case PlcCommand::ClearElements:
        return CPlcControl::tr("Clearing the PLC's elements");
    case PlcCommand::ClearErrors:
        return CPlcControl::tr("Clearing the PLC's errors");
    case PlcCommand::Restart:
        return CPlcControl::tr("Restarting the PLC");
    case PlcCommand::Format:
        return CPlcControl::tr("Formatting the PLC");
    case PlcCommand::FactorySettings:
        return CPlcControl::tr("Restoring the PLC's factory settings");
    case PlcCommand::EnterOnlineEdit:
        return CPlcControl::tr("Entering online edit");
    case PlcCommand::LeaveOnlineEdit:
        return CPlcControl::tr("Leaving online edit");
    default:
        return CPlcControl::tr("Keeping the online changes");
    }
}

/// What these commands do is not confirmed on every controller, so a question names the number too.
QString NumberedOperationOf(PlcCommand command)
{
    return CPlcControl::tr("%1 (PLC command %2)").arg(OperationOf(command)).arg(static_cast<int>(command));
}

bool SendAndReport(PlcCommand command)
{
    const CWaitCursor waiting;
    const __EnumCommResult result = ExecuteSingle(command);
    AddCommMessage(result, OperationOf(command));
    return result == __EnumCommResult::Done;
}

bool SendReportingFailure(PlcCommand command)
{
    const __EnumCommResult result = ExecuteSingle(command);
    if (result != __EnumCommResult::Done)
        AddCommMessage(result, OperationOf(command));
    return result == __EnumCommResult::Done;
}

__EnumCommResult ReadRunningState(__PLC_RunningState_struct& state)
{
    return CCommInterface::PLC_ReadState(false, 0, PlcAttempts, 0, nullptr, &state);
}

} // namespace

CPlcControl::CPlcControl(const tagPlcContext& context, CPlcConnection& connection, CPlcAccess& access,
                         CMonitorService& monitor)
    : m_context(context), m_connection(connection), m_access(access), m_monitor(monitor)
{
    connect(&monitor, &CMonitorService::monitoringChanged, this, &CPlcControl::OnMonitoringChanged);
    connect(&monitor, &CMonitorService::stateRead, this,
            [this](const __PLC_RunningState_struct& state) { m_plcState = state; });

    m_pollTimer.setInterval(PollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &CPlcControl::PollPLCState);
    connect(&context.state, &COperationState::changed, this, [this] {
        if (m_context.state.IsInOutOnline() && !m_context.state.IsMonitoring())
            m_pollTimer.start();
        else
            m_pollTimer.stop();
    });
}

std::optional<__PLC_RunningState_struct> CPlcControl::GetPLCState() const
{
    return m_context.state.IsMonitoring() ? std::optional(m_plcState) : std::nullopt;
}

void CPlcControl::RunPLC(const QString& situation)
{
    const QString run = tr("Run the PLC? The machine may start to move.");
    const QString question = WarnedOfFailedDownload(situation.isEmpty() ? run : situation + "\n\n" + run);
    if (m_context.prompts.AskBeforeMoving(question) && m_connection.ConnectPLC())
        RunPLCAfterDownload();
}

void CPlcControl::StopPLC()
{
    if (!m_context.prompts.AskYesNo(tr("Stop the PLC?")) || !m_connection.ConnectPLC())
        return;
    if (m_context.state.IsInOutOnline() && !m_context.prompts.AskYesNo(tr("Stopping the PLC ends online edit. Go on?")))
        return;
    if (SendAndReport(PlcCommand::Stop))
        m_plcState = {};
    if (m_context.state.IsInOutOnline())
        EndOnlineEdit();
}

void CPlcControl::RestartPLC()
{
    // The outputs drop, and a PLC whose switch stands at run starts its program again.
    const QString question = tr("%1 interrupts its program and closes the connection. Go on?");
    if (!m_context.prompts.AskBeforeMoving(question.arg(NumberedOperationOf(PlcCommand::Restart))) ||
        !m_connection.ConnectPLC())
        return;
    SendAndReport(PlcCommand::Restart);
    CPlcConnection::CloseLink();
}

void CPlcControl::ClearErrors()
{
    SendAndReport(PlcCommand::ClearErrors);
}

void CPlcControl::ConfirmDestructiveCommand(PlcCommand command)
{
    if (!m_connection.ConnectPLC() || !StopPLCIfRunning(Ask::Yes))
        return;
    const QString question = tr("%1 erases data in the PLC for good. Go on?").arg(NumberedOperationOf(command));
    const bool confirmed = m_context.prompts.AskOkCancel(question) && m_context.Run(m_context.dialogs.confirmByCode);
    if (confirmed && SendAndReport(command) && command == PlcCommand::Format)
        m_access.ForgetRememberedPasswords();
    if (command == PlcCommand::Format || command == PlcCommand::FactorySettings)
        CPlcConnection::CloseLink();
}

void CPlcControl::Disconnect()
{
    if (m_context.state.IsMonitoring()) {
        m_context.prompts.Inform(tr("The connection is in use. Stop monitoring and online edit first."));
        return;
    }
    if (!AbandonOnlineEdit())
        return;
    AddCommMessage(CPlcConnection::CloseLink() ? __EnumCommResult::Done : __EnumCommResult::Failed,
                   tr("Closing the connection"));
}

void CPlcControl::StartMonitoring()
{
    if (!m_connection.ConnectPLC())
        return;
    EndLeftoverOnlineEdit();
    if (m_access.VerifyProgram() && m_access.VerifyMonitorPassword())
        m_monitor.StartMonitorCycle();
}

void CPlcControl::SetInOutOnline(bool on)
{
    if (__PLC_RunningState_struct state; on && ReadRunningState(state) == __EnumCommResult::Done)
        m_plcState = state;
    if (!SendAndReport(on ? PlcCommand::EnterOnlineEdit : PlcCommand::LeaveOnlineEdit))
        return;
    // Before the box: should the link fail behind it, the end of monitoring must find the mode on to leave it.
    m_context.state.SetInOutOnline(on);
    m_context.windows.ApplyInOutStateToActiveDoc();
    if (on)
        m_context.prompts.Inform(tr("Online edit is on. A download now changes the program while the PLC runs, and "
                                    "acts on the machine at once."));
}

bool CPlcControl::StopPLCIfRunning(Ask ask, bool* stopped)
{
    const std::optional<__PLC_RunningState_struct> state = ReadState();
    if (!state || !state->running)
        return state.has_value();
    if (ask == Ask::Yes &&
        !m_context.prompts.AskOkCancel(tr("The PLC is running and must be stopped for this. Stop it now?")))
        return false;
    // A stop that went out may have arrived even when its answer was lost.
    if (stopped)
        *stopped = true;
    return SendReportingFailure(PlcCommand::Stop) && (ask == Ask::Yes || WaitUntilStopped());
}

bool CPlcControl::StartPLCForInOut()
{
    const std::optional<__PLC_RunningState_struct> state = ReadState();
    if (!state || state->running)
        return state.has_value();
    const QString question = tr("The PLC is stopped, and must run to be edited online. Run it now?");
    return m_context.prompts.AskBeforeMoving(WarnedOfFailedDownload(question)) && SendReportingFailure(PlcCommand::Run);
}

void CPlcControl::RunPLCAfterDownload()
{
    const __EnumCommResult result = ExecuteSingle(PlcCommand::Run);
    if (__PLC_RunningState_struct state;
        ReadRunningState(state) == __EnumCommResult::Done && result == __EnumCommResult::Done)
        m_plcState = state;
    if (result == __EnumCommResult::Refused)
        m_context.prompts.Warn(tr("The PLC refuses to run. Check its mode switch, and its errors under Information."));
    else if (result == __EnumCommResult::Unconfirmed)
        m_context.prompts.Warn(tr("The command to run had gone out when it was cancelled, and the PLC has not "
                                  "confirmed it. The PLC may be running, and the machine may move: check its state."));
    else
        AddCommMessage(result, OperationOf(PlcCommand::Run));
    ReconnectSerialLink();
}

void CPlcControl::EndOnlineEdit()
{
    const bool mayHaveChanges = m_context.DataCenter().IsInOutOnline();
    if (MayHoldHalfAProgram())
        m_context.prompts.Warn(tr("The last download failed, so the changes made in online edit are not kept in the "
                                  "PLC. Download the project again."));
    else if (mayHaveChanges &&
             m_context.prompts.AskYesNo(tr("Keep the changes made in online edit in the PLC for good?")))
        FinishOnlineEdit();
    if (m_context.state.IsInOutOnline())
        SetInOutOnline(false);
}

bool CPlcControl::EndLeftoverOnlineEdit()
{
    if (!m_context.state.IsInOutOnline() || m_context.state.IsMonitoring())
        return true;
    SetInOutOnline(false);
    return !m_context.state.IsInOutOnline();
}

void CPlcControl::NoteDownload(tagPartChoice parts, bool complete)
{
    for (const auto part : {&tagPartChoice::program, &tagPartChoice::hardware, &tagPartChoice::dataBlock}) {
        if (parts.*part)
            m_partsInDoubt.*part = !complete;
    }
}

void CPlcControl::customEvent(QEvent* event)
{
    if (CCommFinishedEvent::From(event))
        m_pollPending = false;
}

void CPlcControl::OnMonitoringChanged(bool monitoring)
{
    const auto hold = HoldPolling();
    m_context.state.SetMonitoring(monitoring);
    if (!monitoring && m_context.state.IsInOutOnline())
        SetInOutOnline(false);
    m_context.windows.BroadcastMonitorMode(monitoring);
    m_context.windows.ApplyInOutStateToActiveDoc();
}

void CPlcControl::PollPLCState()
{
    if (m_pollPending || m_pollHolds > 0 || m_context.state.IsActionPending())
        return;
    m_pollPending = CCommInterface::PLC_ReadState(true, 0, PlcAttempts, 0, this, nullptr) == __EnumCommResult::Queued;
}

void CPlcControl::FinishOnlineEdit()
{
    SendReportingFailure(PlcCommand::FinishDownload);
    m_context.DataCenter().SetIsInOutOnline(false);
}

std::optional<__PLC_RunningState_struct> CPlcControl::ReadState()
{
    __PLC_RunningState_struct state;
    const __EnumCommResult result = ReadRunningState(state);
    if (result == __EnumCommResult::Done)
        return state;
    AddCommMessage(result, tr("Reading the PLC's state"));
    return std::nullopt;
}

bool CPlcControl::WaitUntilStopped()
{
    for (int check = 0; check < StopChecks; ++check) {
        g_Delay(StopCheckSeconds);
        const std::optional<__PLC_RunningState_struct> state = ReadState();
        if (!state || !state->running)
            return state.has_value();
    }
    return false;
}

// A program that starts may give the programming port other line settings.
void CPlcControl::ReconnectSerialLink()
{
    const std::optional<__CommConfigInfo_struct> link = CPlcConnection::GetOpenConfig();
    if (!link || link->kind != CommKind::Serial)
        return;
    m_monitor.SuspendCycle();
    CPlcConnection::CloseLink();
    m_connection.ConnectPLC();
    m_monitor.ResumeCycle();
}

QString CPlcControl::WarnedOfFailedDownload(const QString& question) const
{
    if (!MayHoldHalfAProgram())
        return question;
    return tr("The last download failed, and the PLC may hold only a part of the program!") + "\n\n" + question;
}

// Without this way out, a PLC that stays silent would keep the project's commands and the communication settings
// disabled.
bool CPlcControl::AbandonOnlineEdit()
{
    if (!EndLeftoverOnlineEdit() &&
        !m_context.prompts.AskYesNo(tr("The PLC has not confirmed the end of online edit, and may still be in that "
                                       "mode. Disconnect all the same?")))
        return false;
    m_context.state.SetInOutOnline(false);
    return true;
}
