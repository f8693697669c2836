#include "app/shell/plc/TransferController.h"

#include "app/framework/documents/UnitTables.h"
#include "app/framework/link/PlcCalls.h"
#include "app/services/Prompts.h"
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
                                         CPlcControl& control, CBuildController& build)
    : m_context(context), m_connection(connection), m_access(access), m_control(control), m_build(build)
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
    if (!m_context.session.HasOpenProject()) {
        DownloadUserCodeFile(*plc);
        return;
    }
    m_stoppedUnasked = false;
    if (!ModelMatchesProject(*plc) || !PreparePlc(kind))
        return;
    if (!m_context.session.SaveAll()) {
        ReportPlcLeftStopped();
        return;
    }

    const PendingOp operation = kind == DownloadKind::Chosen ? PendingOp::Download : PendingOp::DownloadAndRun;
    if (ShouldCompile(kind)) {
        const bool started = m_build.CompileProject(operation, [this, kind, onlineEdit](bool succeeded) {
            if (succeeded)
                OnCompiledForDownload(kind, onlineEdit);
            else
                ReportPlcLeftStopped();
        });
        if (!started)
            ReportPlcLeftStopped();
    } else if (ModelMatchesUserCode(*plc, m_context.DataCenter().GetUserCodePath())) {
        const auto pending = MarkPending(m_context.state, operation);
        ContinueDownload(false, onlineEdit);
    }
}

void CTransferController::Upload()
{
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
        if (kind == DownloadKind::Chosen)
            return m_control.StopPLCIfRunning(CPlcControl::Ask::Yes);
        bool stopped = false;
        const bool prepared = m_control.StopPLCIfRunning(CPlcControl::Ask::No, &stopped);
        m_stoppedUnasked = stopped;
        if (!prepared)
            ReportPlcLeftStopped();
        return prepared;
    }
    if (m_control.StartPLCForInOut())
        return true;
    m_control.EndOnlineEdit();
    return false;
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
        ContinueDownload(false, onlineEdit);
    } else if (!onlineEdit && ContinueDownload(true, onlineEdit)) {
        m_stoppedUnasked = false;
        m_control.RunPLCAfterDownload();
        m_control.StartMonitoring();
    } else {
        ReportPlcLeftStopped();
    }
}

void CTransferController::ReportPlcLeftStopped()
{
    if (!std::exchange(m_stoppedUnasked, false))
        return;
    m_context.prompts.Warn(tr("The download did not complete, and the PLC, which was running, may now be stopped. "
                              "Check it, and run it again when its program is right."));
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
    if (!PrepareParts(path) || !m_control.StopPLCIfRunning(CPlcControl::Ask::No))
        return;
    m_context.DataCenter().SetProjectPath(path);
    SendParts(tagPartChoice::All());
    m_context.DataCenter().SetProjectPath({});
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
        return parts && m_control.StopPLCIfRunning(CPlcControl::Ask::No) && SendParts(*parts);
    }
    // Somebody may have started the PLC again during the compile or the question for the password.
    const bool sent = onlineEdit ? SendParts({.program = true}, true)
                                 : m_control.StopPLCIfRunning(CPlcControl::Ask::No) && SendParts(tagPartChoice::All());
    if (sent)
        Raise(CRHVEventUpdateMonitBuffer(false));
    return sent;
}

bool CTransferController::SendParts(tagPartChoice parts, bool noFinalStep) const
{
    const bool sent = m_context.Run(m_context.dialogs.transfer, TransferMode::Download, parts, noFinalStep);
    m_control.NoteDownload(parts, sent);
    if (sent)
        AddCommMessage(__EnumCommResult::Done, tr("Download"));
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
