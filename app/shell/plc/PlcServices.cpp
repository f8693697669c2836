#include "app/shell/plc/PlcServices.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/documents/MDIDocument.h"
#include "app/framework/link/PlcCalls.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectSession.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/files/VerifyFile.h"

namespace {

constexpr std::chrono::milliseconds StatusInterval{64};

/// The windows in which something can be watched afterwards.
bool SuitsDownloadAndRun(ViewKind kind)
{
    using enum ViewKind;
    constexpr ViewKind kinds[] = {IL, LD, SFC, ElementMonitor, Hardware, MonitorChart, VisualPanel};
    return std::ranges::find(kinds, kind) != std::end(kinds);
}

} // namespace

CPlcServices::CPlcServices(const tagPlcContext& context)
    : m_context(context), m_connection(context.prompts), m_access(m_context), m_monitor(*this, context.DataCenter()),
      m_control(m_context, m_connection, m_access, m_monitor), m_build(m_context),
      m_transfer(m_context, m_connection, m_access, m_control, m_build, m_monitor), m_status(DescribePlcStatus({}, {}))
{
    m_monitor.SetActiveUnitSource([this] {
        const CMDIDocument* document = m_context.windows.GetActiveDocument();
        return document ? tagWatchedUnit{document->GetPOUIndex(), document->GetProgType()} : tagWatchedUnit{};
    });
    connect(&m_connection, &CPlcConnection::opened, this, &CPlcServices::UpdateStatusPanes);
    connect(&m_statusTimer, &QTimer::timeout, this, &CPlcServices::UpdateStatusPanes);
    m_statusTimer.start(StatusInterval);
}

void CPlcServices::RegisterCommands(CCommandTarget& commands)
{
    AddBuildCommands(commands);
    AddTransferCommands(commands);
    AddControlCommands(commands);
    AddDialogCommands(commands);
    AddDebugCommands(commands);
}

void CPlcServices::PrepareToClose()
{
    m_monitor.StopMonitor();
    if (m_context.state.IsInOutOnline() && m_context.DataCenter().IsInOutOnline())
        m_control.SetInOutOnline(false);
    // The output pane goes with the window, so this one is a box.
    if (const QStringList forced = m_monitor.GetForcedInPlc(); !forced.isEmpty())
        m_context.prompts.Inform(tr("These elements stay forced in the PLC after the program has ended: %1.\n"
                                    "To free them, monitor the PLC and choose Debug > Release All Forces.")
                                     .arg(forced.join(", ")));
}

void CPlcServices::CloseLinkOfProject()
{
    m_monitor.ReportForcesLeftInPlc(tr("The project is closed."));
    CPlcConnection::CloseLink();
}

std::optional<QString> CPlcServices::GetUploadPassword() const
{
    return m_access.GetRememberedPassword(PlcCommand::VerifyUploadPassword);
}

void CPlcServices::RememberUploadPassword(const QString& password)
{
    m_access.RememberPassword(PlcCommand::VerifyUploadPassword, password);
}

__EnumCommResult CPlcServices::WriteElementEdge(const __PLC_WriteElementEdge_In_struct& request)
{
    const auto hold = m_control.HoldPolling();
    return CCommInterface::PLC_WriteElementEdge(false, 0, PlcAttempts, 0, nullptr, &request);
}

__EnumCommResult CPlcServices::ReadWatchElements(const std::vector<__PLC_Element_struct>& elements,
                                                 __PLC_ReadWatchElements_Out_struct& reply)
{
    const auto hold = m_control.HoldPolling();
    const __PLC_WriteWatchElements_In_struct list{.elements = elements};
    const __EnumCommResult written = CCommInterface::PLC_WriteWatchElements(false, 0, PlcAttempts, 0, nullptr, &list);
    if (written != __EnumCommResult::Done)
        return written;
    return CCommInterface::PLC_ReadWatchElements(false, 0, PlcAttempts, 0, nullptr, &reply);
}

void CPlcServices::ReportCommResult(__EnumCommResult result, const QString& operation, const QStringList& details)
{
    AddCommMessage(result, operation, details);
}

void CPlcServices::Add(CCommandTarget& commands, Command command, std::function<void()> run, Rule enabled, Rule checked)
{
    const auto runAlone = [this, run = std::move(run)] {
        const auto hold = m_control.HoldPolling();
        run();
    };
    commands.AddCommand(command, runAlone, std::move(enabled), std::move(checked));
}

void CPlcServices::AddBuildCommands(CCommandTarget& commands)
{
    Add(
        commands, Command::CompileUnit, [this] { m_build.CompileUnit(); }, [this] { return m_build.CanCompileUnit(); });
    const Rule canCompile = [this] { return m_context.session.HasOpenProject() && !m_context.state.IsActionPending(); };
    Add(
        commands, Command::CompileProject, [this] { OnCompileProject(); }, canCompile);

    const std::pair<Command, FileType> conversions[] = {{Command::ConvertToIL, FileType::IL},
                                                        {Command::ConvertToLD, FileType::LD},
                                                        {Command::ConvertToSFC, FileType::SFC}};
    for (const auto& conversion : conversions) {
        const FileType language = conversion.second;
        const Rule enabled = [this, language] { return m_build.CanConvertTo(language); };
        const Rule checked = [this, language] { return m_build.IsActiveLanguage(language); };
        Add(
            commands, conversion.first, [this, language] { m_build.ConvertProgram(language); }, enabled, checked);
    }
}

void CPlcServices::AddTransferCommands(CCommandTarget& commands)
{
    const COperationState& state = m_context.state;
    const Rule canDownload = [&state] { return !state.IsActionPending() && !state.IsLockedByMonitor(); };
    const Rule canRun = [this] { return CanBuild() && SuitsDownloadAndRun(m_context.windows.GetFocusedFileKind()); };
    // Refused while monitoring, with a word of why.
    const Rule canUpload = [&state] { return !state.IsActionPending(); };
    const Rule monitoring = [&state] { return state.IsMonitoring(); };

    Add(
        commands, Command::Download, [this] { m_transfer.Download(DownloadKind::Chosen); }, canDownload);
    Add(
        commands, Command::DownloadAndRun, [this] { m_transfer.Download(DownloadKind::AllAndRun); }, canRun,
        monitoring);
    Add(commands, Command::DownloadFile, [this] { OnDownloadFile(); });
    Add(
        commands, Command::Upload, [this] { m_transfer.Upload(); }, canUpload);
}

void CPlcServices::AddControlCommands(CCommandTarget& commands)
{
    const Rule notPending = [this] { return !m_context.state.IsActionPending(); };
    Add(commands, Command::RunPlc, [this] { m_control.RunPLC(); });
    Add(commands, Command::StopPlc, [this] { m_control.StopPLC(); });
    Add(commands, Command::RestartPlc, [this] { m_control.RestartPLC(); });
    Add(commands, Command::ClearPlcErrors, [this] { m_control.ClearErrors(); });
    Add(
        commands, Command::CloseLink, [this] { m_control.Disconnect(); }, notPending);

    const std::pair<Command, PlcCommand> destructive[] = {
        {Command::ClearPlcProgram, PlcCommand::ClearProgram},
        {Command::ClearPlcDataBlock, PlcCommand::ClearDataBlock},
        {Command::ClearPlcElements, PlcCommand::ClearElements},
        {Command::FormatPlc, PlcCommand::Format},
        {Command::RestorePlcFactorySettings, PlcCommand::FactorySettings}};
    for (const auto& entry : destructive)
        Add(commands, entry.first, [this, entry] { m_control.ConfirmDestructiveCommand(entry.second); });
}

void CPlcServices::AddDialogCommands(CCommandTarget& commands)
{
    const auto editSettings = [this] {
        m_context.Run(m_context.dialogs.communicationSettings);
        SaveCommConfig();
    };
    // These two lead the link to other PLCs, which nothing that is under way may follow.
    const Rule idle = [this] { return m_context.state.IsIdle(); };
    Add(commands, Command::CommunicationSettings, editSettings, idle);
    Add(
        commands, Command::PlcAddressOverNetwork, [this] { m_context.Run(m_context.dialogs.addressOverNetwork); },
        idle);
    Add(commands, Command::PlcAddressOverSerial, [this] { m_context.Run(m_context.dialogs.addressOverSerial); });
    Add(commands, Command::PlcInformation, [this] { OnPLCInfo(); });
    Add(commands, Command::PlcClock, [this] { OnPLCClock(); });
}

void CPlcServices::AddDebugCommands(CCommandTarget& commands)
{
    const COperationState& state = m_context.state;
    const Rule hasProject = [this] { return m_context.session.HasOpenProject(); };
    const Rule canMonitor = [&state, hasProject] { return hasProject() && !state.IsActionPending(); };
    const Rule monitoring = [&state] { return state.IsMonitoring(); };
    const Rule editingOnline = [&state] { return state.IsMonitoring() && state.IsInOutOnline(); };
    const auto toggleOnlineEdit = [this] { m_control.SetInOutOnline(!m_context.state.IsInOutOnline()); };

    Add(
        commands, Command::Monitor, [this] { OnMonitor(); }, canMonitor, monitoring);
    Add(commands, Command::OnlineEdit, toggleOnlineEdit, monitoring, editingOnline);
    Add(
        commands, Command::ReadWriteRegisters, [this] { OnReadWriteRegisters(); }, hasProject);
}

bool CPlcServices::CanBuild() const
{
    return m_context.session.HasOpenProject() && !m_context.state.IsActionPending() && !m_context.state.IsMonitoring();
}

void CPlcServices::UpdateStatusPanes()
{
    m_connection.KeepAlive();
    const tagPlcStatus status = DescribePlcStatus(m_control.GetPLCState(), CPlcConnection::GetOpenConfig(),
                                                  static_cast<int>(m_monitor.GetForcedInPlc().size()));
    if (std::exchange(m_status, status) != status)
        emit statusChanged();
}

void CPlcServices::OnCompileProject()
{
    if (m_context.state.IsMonitoring()) {
        m_context.prompts.Inform(tr("The project cannot be compiled while it is monitored, because the PLC runs the "
                                    "last compiled program. End monitoring first (Debug > Monitor, Ctrl+M)."));
        return;
    }
    m_context.host.CommitGridEdit();
    if (m_context.session.SaveAll())
        m_build.CompileProject(PendingOp::Compile);
}

void CPlcServices::OnDownloadFile()
{
    if (m_context.session.HasOpenProject())
        m_context.prompts.Inform(tr("Close the project first to download a compiled file."));
    else
        m_transfer.Download(DownloadKind::Chosen);
}

void CPlcServices::OnMonitor()
{
    if (m_monitor.IsMonitoring()) {
        m_monitor.StopMonitor();
        m_monitor.ReportForcesLeftInPlc(tr("Monitoring has ended."));
        return;
    }
    if (!m_context.session.SaveAll())
        return;
    const CDataCenter& dataCenter = m_context.DataCenter();
    const bool trustsLastCompile =
        CConfigPersist::ReadFlag(Setting::MonitorWithoutCompile) && g_fFileExists(dataCenter.GetUserCodePath());
    if (trustsLastCompile || !CVerifyFile(&dataCenter).IsProjectChange(m_context.session.GetProjectFileList())) {
        m_control.StartMonitoring();
        return;
    }
    m_build.CompileProject(PendingOp::StartMonitoring, [this](bool succeeded) {
        if (succeeded)
            m_control.StartMonitoring();
    });
}

void CPlcServices::OnPLCInfo()
{
    if (!ConnectPLC())
        return;
    if (const std::optional<__PLC_ReadInfo_Out_struct> information = CPlcConnection::ReadInformation())
        m_context.Run(m_context.dialogs.plcInformation, *information);
}

void CPlcServices::OnPLCClock()
{
    if (!ConnectPLC() || !m_connection.CheckPLCModel())
        return;
    __PLC_ReadClock_Out_struct clock;
    const __EnumCommResult result = CCommInterface::PLC_ReadClock(false, 0, PlcAttempts, 0, nullptr, &clock);
    if (result == __EnumCommResult::Done)
        m_context.Run(m_context.dialogs.plcClock, clock);
    else
        ReportCommResult(result, tr("Reading the PLC's clock"));
}

void CPlcServices::OnReadWriteRegisters()
{
    if (ConnectPLC())
        m_context.Run(m_context.dialogs.readWriteRegisters);
    else
        m_context.prompts.Warn(tr("The connection cannot be opened, so no registers can be read or written."));
}
