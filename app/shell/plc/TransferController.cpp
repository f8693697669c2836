#include "app/shell/plc/TransferController.h"

#include "app/framework/documents/UnitTables.h"
#include "app/framework/link/PlcCalls.h"
#include "app/services/Prompts.h"
#include "app/shell/monitor/MonitorService.h"
#include "app/shell/plc/BuildController.h"
#include "app/shell/plc/PlcAccess.h"
#include "app/shell/plc/PlcConnection.h"
#include "app/shell/plc/PlcControl.h"
#include "app/shell/plc/UserCode.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/RecentFiles.h"
#include "catalogue/XMLHardwareCommon.h"
#include "compiler/BuildFiles.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/core/units/POUFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QFileInfo>

namespace {

/// Keeps auto-save and closing away for as long as the result lives.
[[nodiscard]] auto MarkPending(COperationState& state, PendingOp operation)
{
    state.SetPendingOp(operation);
    return qScopeGuard([&state] { state.SetPendingOp(PendingOp::None); });
}

void Raise(const CRHVEvent& event)
{
    CRHVEventManager::Instance().RaiseEvent(nullptr, event);
}

} // namespace

CTransferController::CTransferController(const tagPlcContext& context, CPlcConnection& connection, CPlcAccess& access,
                                         CPlcControl& control, CBuildController& build, const CMonitorService& monitor)
    : m_context(context), m_connection(connection), m_access(access), m_control(control), m_build(build),
      m_monitor(monitor)
{}

void CTransferController::Download(DownloadKind kind)
{
    if (m_context.state.IsActionPending() || !m_connection.ConnectPLC())
        return;
    const std::optional<tagPlcModel> plc = m_connection.CheckPLCModel();
    if (!plc || !EndLeftoverOnlineEdit(tr("The PLC has not confirmed the end of online edit, so nothing was "
                                          "downloaded. Disconnect, and then download again.")))
        return;
    const bool onlineEdit = m_context.state.IsInOutOnline();
    m_stoppedPlc = false;
    m_stopUnconfirmed = false;
    m_transferBegun = false;
    if (!m_context.session.HasOpenProject()) {
        DownloadUserCodeFile(*plc);
        return;
    }
    if (!ModelMatchesProject(*plc) || !PreparePlc(kind))
        return;
    if (!m_context.session.SaveAll()) {
        OfferToRunStoppedPlc(Ending::NothingSent);
        return;
    }

    const PendingOp operation = kind == DownloadKind::Chosen ? PendingOp::Download : PendingOp::DownloadAndRun;
    if (ShouldCompile(kind)) {
        const bool started = m_build.CompileProject(operation, [this, kind, onlineEdit](bool succeeded) {
            if (succeeded)
                OnCompiledForDownload(kind, onlineEdit);
            else
                OfferToRunStoppedPlc(Ending::NothingSent);
        });
        if (!started)
            OfferToRunStoppedPlc(Ending::NothingSent);
    } else if (ModelMatchesUserCode(*plc, m_context.DataCenter().GetUserCodePath())) {
        const auto pending = MarkPending(m_context.state, operation);
        EndChosenDownload(ContinueDownload(false, onlineEdit));
    } else {
        OfferToRunStoppedPlc(Ending::NothingSent);
    }
}

void CTransferController::Upload()
{
    if (m_context.state.IsMonitoring()) {
        m_context.prompts.Inform(tr("An upload opens the PLC's program as a new project, which cannot be done while "
                                    "monitoring. End monitoring first (Debug > Monitor, Ctrl+M)."));
        return;
    }
    if (m_context.state.IsActionPending() || !m_connection.ConnectPLC())
        return;
    const std::optional<tagPlcModel> plc = m_connection.CheckPLCModel();
    if (!plc ||
        !EndLeftoverOnlineEdit(tr("The PLC has not confirmed the end of online edit, so nothing was uploaded. "
                                  "Disconnect, and then upload again.")) ||
        !m_context.session.NewProject(ProjectMode::ForPlc, plc->series, DefaultEditor::IL))
        return;

    m_context.state.SetPendingOp(PendingOp::Upload);
    const std::optional<tagPartChoice> parts = m_context.Run(m_context.dialogs.chooseUpload);
    if (parts && m_context.Run(m_context.dialogs.transfer, TransferMode::Upload, *parts, false))
        m_build.RebuildUpload([this](bool succeeded) { OnUploadRebuilt(succeeded); });
    else
        DiscardUploadProject();
}

bool CTransferController::EndLeftoverOnlineEdit(const QString& refusal)
{
    if (m_control.EndLeftoverOnlineEdit())
        return true;
    m_context.prompts.Warn(refusal);
    return false;
}

bool CTransferController::ModelMatches(const tagPlcModel& plc, const tagPlcModel& program) const
{
    if (plc.series == program.series && g_IsSameMainModule(plc.number, program.number))
        return true;
    const CXMLHardwareCommon& models = CXMLHardwareCommon::Instance();
    if (const std::optional<QString> plcName = models.GetMainModuleName(plc.number)) {
        m_context.prompts.Warn(tr("The connected PLC is the model %1, but the program is for the model %2. Change the "
                                  "project's model and compile it again, or connect the right PLC.")
                                   .arg(*plcName, models.GetMainModuleName(program.number).value_or(program.series)));
    } else {
        m_context.prompts.Warn(tr("The connected PLC is a model that this program does not know (number 16#%1).")
                                   .arg(FormatDigits(plc.number, 16, 4)));
    }
    return false;
}

bool CTransferController::ModelMatchesProject(const tagPlcModel& plc) const
{
    const std::span<const tagModule> modules = m_context.DataCenter().GetModules();
    const quint16 number = modules.empty() ? 0 : modules.front().TypeNo;
    return ModelMatches(plc, {number, m_context.session.GetMainModuleName()});
}

bool CTransferController::ModelMatchesUserCode(const tagPlcModel& plc, const QString& path) const
{
    const std::optional<quint16> number = ReadUserCodeModel(path);
    if (!number) {
        m_context.prompts.Warn(DescribeUnreadableUserCode(path));
        return false;
    }
    const std::optional<tagPlcModel> program = m_connection.FindModuleLib(*number);
    return program && ModelMatches(plc, *program);
}

bool CTransferController::PreparePlc(DownloadKind kind)
{
    if (!m_context.state.IsInOutOnline()) {
        const bool prepared = StopPLCIfRunning(kind == DownloadKind::Chosen);
        if (!prepared)
            OfferToRunStoppedPlc(Ending::StopFailed);
        return prepared;
    }
    if (m_control.StartPLCForInOut())
        return true;
    m_control.EndOnlineEdit();
    return false;
}

bool CTransferController::StopPLCIfRunning(bool ask)
{
    bool stopped = false;
    const bool prepared = m_control.StopPLCIfRunning(ask ? CPlcControl::Ask::Yes : CPlcControl::Ask::No, &stopped);
    m_stoppedPlc = m_stoppedPlc || stopped;
    m_stopUnconfirmed = m_stopUnconfirmed || (stopped && !prepared);
    return prepared;
}

bool CTransferController::ShouldCompile(DownloadKind kind) const
{
    if (kind != DownloadKind::Chosen || m_context.state.IsInOutOnline() ||
        !g_fFileExists(m_context.DataCenter().GetUserCodePath()))
        return true;
    return m_context.prompts.AskYesNo(tr("Compile the project again before the download?\n"
                                         "No downloads it as it was last compiled, without any later changes."));
}

void CTransferController::OnCompiledForDownload(DownloadKind kind, bool onlineEdit)
{
    if (kind == DownloadKind::Chosen) {
        if (onlineEdit)
            m_context.DataCenter().SetIsInOutOnline(true);
        EndChosenDownload(ContinueDownload(false, onlineEdit));
    } else if (!onlineEdit && ContinueDownload(true, onlineEdit)) {
        m_stoppedPlc = false;
        m_control.RunPLCAfterDownload();
        m_control.StartMonitoring();
    } else {
        OfferToRunStoppedPlc(m_transferBegun ? Ending::Incomplete : Ending::NothingSent);
    }
}

void CTransferController::EndChosenDownload(bool complete)
{
    OfferToRunStoppedPlc(complete ? Ending::Complete : m_transferBegun ? Ending::Incomplete : Ending::NothingSent);
}

void CTransferController::OfferToRunStoppedPlc(Ending ending)
{
    if (!std::exchange(m_stoppedPlc, false))
        return;
    if (std::exchange(m_stopUnconfirmed, false))
        ending = Ending::StopFailed;
    // In the order of Ending.
    const QString situations[] = {
        tr("The PLC did not confirm the stop, so nothing was downloaded. It may now be stopped."),
        tr("Nothing was downloaded, and the PLC, which was running, is now stopped."),
        tr("The download did not complete, and the PLC, which was running, is now stopped."),
        tr("The download is complete. The PLC was running before it, and is now stopped."),
    };
    m_control.RunPLC(situations[static_cast<int>(ending)]);
}

void CTransferController::DownloadUserCodeFile(const tagPlcModel& plc)
{
    const auto pending = MarkPending(m_context.state, PendingOp::Download);
    const QString path =
        m_context.prompts.ChooseFileToOpen(tr("Download Compiled File"), {}, tr("Compiled programs (*.ucd)"));
    if (path.isEmpty())
        return;
    m_context.session.SetDefaultPath(path);
    if (!ModelMatchesUserCode(plc, path))
        return;

    const CBuildFilesCleanUp cleanUp(path);
    if (!PrepareParts(path))
        return;
    if (!StopPLCIfRunning(false)) {
        OfferToRunStoppedPlc(Ending::StopFailed);
        return;
    }
    m_context.DataCenter().SetProjectPath(path);
    const bool complete = SendParts(tagPartChoice::All());
    m_context.DataCenter().SetProjectPath({});
    OfferToRunStoppedPlc(complete ? Ending::Complete : Ending::Incomplete);
}

std::optional<quint16> CTransferController::PrepareParts(const QString& userCodePath)
{
    const std::optional<tagImageSettings> image =
        SplitUserCode(userCodePath, !m_context.session.GetProjectPassword().isEmpty());
    if (!image) {
        m_context.prompts.Warn(DescribeUnreadableUserCode(userCodePath));
        return std::nullopt;
    }
    m_access.SetPLCPassword(image->downloadPassword);
    return m_access.VerifyPLCPassword() ? std::optional(image->options) : std::nullopt;
}

bool CTransferController::ContinueDownload(bool allParts, bool onlineEdit)
{
    const CBuildFilesCleanUp cleanUp(m_context.DataCenter().GetUserCodePath());
    const std::optional<quint16> options = PrepareParts(m_context.DataCenter().GetUserCodePath());
    if (!options)
        return false;

    // Going on as a plain download would stop a machine that the user expects to keep running.
    if (onlineEdit && !(m_context.state.IsInOutOnline() && m_context.state.IsMonitoring())) {
        m_context.prompts.Warn(tr("Online edit has ended in the meantime, so nothing was downloaded."));
        return false;
    }
    if (!onlineEdit && !allParts) {
        const std::optional<tagPartChoice> parts = m_context.Run(m_context.dialogs.chooseDownload, *options);
        return parts && StopPLCIfRunning(false) && SendParts(*parts);
    }
    // Somebody may have started the PLC again during the compile or the question for the password.
    const bool sent =
        onlineEdit ? SendParts({.program = true}, true) : StopPLCIfRunning(false) && SendParts(tagPartChoice::All());
    if (sent)
        Raise(CRHVEventUpdateMonitBuffer(false));
    return sent;
}

bool CTransferController::SendParts(tagPartChoice parts, bool noFinalStep)
{
    m_transferBegun = true;
    const bool sent = m_context.Run(m_context.dialogs.transfer, TransferMode::Download, parts, noFinalStep);
    m_control.NoteDownload(parts, sent);
    if (sent) {
        AddCommMessage(__EnumCommResult::Done, tr("Download"));
        m_monitor.ReportForcesLeftInPlc(tr("The download does not change what is forced."));
    }
    return sent;
}

// The project file is new and holds nothing of the user's. Other files of its name are not ours to delete.
void CTransferController::DiscardUploadProject(bool keepMessages)
{
    const QString projectFile = m_context.session.GetProjectFilePath();
    RemoveBuildFiles(m_context.DataCenter().GetUserCodePath());
    m_context.state.SetPendingOp(PendingOp::None);
    m_context.session.CloseProject(false, !keepMessages);
    g_fSafeDelFile(projectFile);
}

void CTransferController::OnUploadRebuilt(bool succeeded)
{
    if (succeeded)
        TakeUploadedUnits();
    else
        DiscardUploadProject(true);
}

void CTransferController::TakeUploadedUnits()
{
    Raise(CRHVEventFloatPaneSaveData());
    m_context.host.CloseAllWindows();

    CDataCenter& dataCenter = m_context.DataCenter();
    QStringList lost;
    for (const tagPOURecord& record : std::vector(dataCenter.GetPouData()->GetPOUList())) {
        if (!TakeUploadedUnit(record))
            lost << record.name;
    }
    dataCenter.GetPouData()->ReleaseAll();
    m_context.session.GetProjectCenter()->RegisterProgramUnits();

    CGVTFileData& globals = *dataCenter.GetGVTData();
    globals.InitializeOtherElem();
    globals.InitializeSDElem();
    globals.InitializeSMElem();
    globals.InitializeUElem();
    Raise(CRHVEventGVTChanged());

    // The hardware, the data block and the variables were loaded behind the project's back.
    m_context.session.SetModifiedFlag(true);
    m_context.host.ClearWorkspace();
    m_context.host.RefreshWorkspace();
    CRecentFiles::Add(m_context.session.GetProjectFilePath());
    m_context.session.SaveAll();
    m_context.host.OpenFileById(UnitId::FirstMainProgram);
    if (!lost.isEmpty())
        m_context.prompts.ShowError(tr("The project lacks these programs of the PLC, because they could not be read or "
                                       "their names or numbers cannot be used: %1")
                                        .arg(lost.join(", ")));
}

bool CTransferController::TakeUploadedUnit(const tagPOURecord& record)
{
    if (!IsPlainFileName(record.name))
        return false;
    const QString path = UnitFilePath(record.name, FileType::IL);
    const tagFileProp unit{.Data = CreateFileData(FileType::IL, m_context.DataCenter()),
                           .FileType = FileType::IL,
                           .ProgType = record.progType,
                           .Caption = record.name,
                           .POUID = record.number};
    const bool loaded = unit.Data->OpenFile(path);
    g_fSafeDelFile(path);
    if (!loaded || !m_context.session.GetProjectCenter()->InsertFileProp(unit))
        return false;
    unit.Data->SetFileHeadPrgType(unit.ProgType);
    if (!unit.Data->IsDataCrypted())
        RebuildCrossReferences(unit, m_context.module);
    return true;
}
