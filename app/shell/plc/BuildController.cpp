/*
 * Starts compiles and conversions and takes over their results. BeginBuild marks the operation as
 * pending and clears the compile page; the compiler or converter later reports by an event, which
 * customEvent hands to OnCompileFinished or OnConvertFinished. These take over the result and set
 * the pending operation back to None. What has to survive from start to event lies in
 * m_continuation, m_convertedId and m_targetLanguage. There is one set of these, so CanCompileUnit
 * and CanConvertTo refuse while an operation is pending.
 */
#include "app/shell/plc/BuildController.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/documents/MDIDocument.h"
#include "app/framework/documents/UnitTables.h"
#include "app/shell/plc/UserCode.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/UnitService.h"
#include "compiler/BuildFiles.h"
#include "compiler/Compiler.h"
#include "compiler/Converter.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/SystemFunctions.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "platform/Files.h"

namespace {

struct tagConversion
{
    ViewKind from;
    FileType to;
    ConversionKind kind;
    PendingOp operation;
};

// A pair that is not listed, such as ladder to ladder, cannot be converted; CanConvertTo relies on
// that.
constexpr tagConversion Conversions[] = {
    {ViewKind::LD, FileType::IL, ConversionKind::LDToIL, PendingOp::ConvertToIL},
    {ViewKind::SFC, FileType::IL, ConversionKind::SFCToIL, PendingOp::ConvertToIL},
    {ViewKind::IL, FileType::LD, ConversionKind::ILToLD, PendingOp::ConvertToLD},
    {ViewKind::SFC, FileType::LD, ConversionKind::SFCToLD, PendingOp::ConvertToLD},
    {ViewKind::IL, FileType::SFC, ConversionKind::ILToSFC, PendingOp::ConvertToSFC},
    {ViewKind::LD, FileType::SFC, ConversionKind::LDToSFC, PendingOp::ConvertToSFC},
};

const tagConversion* FindConversion(ViewKind from, FileType to)
{
    const auto found = std::ranges::find_if(
        Conversions, [=](const tagConversion& conversion) { return conversion.from == from && conversion.to == to; });
    return found != std::end(Conversions) ? found : nullptr;
}

bool ShowsProgram(ViewKind kind)
{
    return kind == ViewKind::IL || kind == ViewKind::LD || kind == ViewKind::SFC;
}

bool ShowsDerivedTable(ViewKind kind)
{
    return kind == ViewKind::CrossReference || kind == ViewKind::ElementUse || kind == ViewKind::GlobalVariables;
}

/// The ladder inside a chart's element is no unit.
bool EditsUnit(const CMDIDocument* document)
{
    return document && document->GetEditContext() == EditContext::ProgramUnit && document->GetFileProp();
}

bool HasComments(const tagFileProp& unit)
{
    // The cast gives null for any other kind of data and for none, so only a ladder can raise the
    // question about comments.
    const auto* ladder = dynamic_cast<const CLDFileData*>(unit.Data.get());
    return ladder && ladder->HaveorNoComm();
}

} // namespace

bool CBuildController::CanCompileUnit() const
{
    const ViewKind kind = m_context.windows.GetActiveFileKind();
    return !m_context.state.IsActionPending() && !m_context.state.IsMonitoring() &&
           (ShowsProgram(kind) || kind == ViewKind::DataBlock) && EditsUnit(m_context.windows.GetActiveDocument());
}

void CBuildController::CompileUnit()
{
    m_context.host.CommitGridEdit();
    // The check follows the saving, so it judges the state that saving has left. It also ensures
    // that the active document and its unit exist for the next line.
    if (!m_context.session.SaveAll() || !CanCompileUnit())
        return;
    const tagFileProp unit = *m_context.windows.GetActiveDocument()->GetFileProp();
    // The others are there so that the unit's calls can be checked.
    std::vector<tagFileProp> files{unit};
    std::ranges::copy(m_context.session.GetProjectFileList(), std::back_inserter(files));
    StartCompiler(PendingOp::Compile, std::move(files),
                  unit.FileType == FileType::DataBlock ? EnumCompilerType::DataBlock : EnumCompilerType::ProgramUnit);
}

bool CBuildController::CompileProject(PendingOp operation, Continuation continuation)
{
    // Comes before the continuation is stored, so a refused project leaves none behind for a later
    // compile to run.
    if (!m_context.units.CheckPOULimits())
        return false;
    m_continuation = std::move(continuation);
    const std::span<const tagFileProp> files = m_context.session.GetProjectFileList();
    // The compiler gets a list of its own, copied from the session's.
    StartCompiler(operation, {files.begin(), files.end()}, EnumCompilerType::Project);
    return true;
}

void CBuildController::RebuildUpload(Continuation continuation)
{
    m_continuation = std::move(continuation);
    // Bypasses StartCompiler, and with it the removal of build files that comes before an ordinary
    // compile.
    BeginBuild(PendingOp::Upload);
    (new CCompiler({}, this, EnumCompilerType::Rebuild, m_context.DataCenter()))->ExecuteCompile();
}

bool CBuildController::IsActiveLanguage(FileType language) const
{
    // The three languages have the same numbers as views and as files.
    return m_context.windows.GetActiveFileKind() == static_cast<ViewKind>(language);
}

bool CBuildController::CanConvertTo(FileType language) const
{
    const CMDIDocument* document = m_context.windows.GetActiveDocument();
    // Besides needing a listed pair, a conversion is refused for an encrypted program, while
    // monitoring or while another operation is pending. Only the main program can become a chart.
    return FindConversion(m_context.windows.GetActiveFileKind(), language) && EditsUnit(document) &&
           !document->IsCrypted() && !m_context.state.IsMonitoring() && !m_context.state.IsActionPending() &&
           (language != FileType::SFC || document->GetProgType() == ProgType::Main);
}

void CBuildController::ConvertProgram(FileType language)
{
    if (!CanConvertTo(language))
        return;
    m_context.host.CommitGridEdit();
    CMDIDocument& document = *m_context.windows.GetActiveDocument();
    const tagConversion& conversion = *FindConversion(m_context.windows.GetActiveFileKind(), language);
    const tagFileProp unit = *document.GetFileProp();
    // LoadConverted reads the result from a file named after the caption, so the caption must be
    // usable as a file name.
    if (!IsPlainFileName(unit.Caption)) {
        m_context.prompts.Warn(tr("\"%1\" cannot be the name of a file. Rename the program first.").arg(unit.Caption));
        return;
    }
    if (HasComments(unit) &&
        !m_context.prompts.AskOkCancel(tr("The ladder's comments may be lost in the conversion. Convert it?")))
        return;
    if (document.IsModified() && !document.DoFileSave())
        return;

    // From here on the operation is pending until OnConvertFinished resets it, so every refusal
    // has to stand above this line.
    BeginBuild(conversion.operation);
    // The id is kept rather than the document; OnConvertFinished looks the unit up again and copes
    // if it has gone.
    m_convertedId = unit.id;
    m_targetLanguage = language;
    // Holds for this conversion only; OnConvertFinished sets it back to null.
    m_context.DataCenter().SetLVTDataForCompile(document.GetLVTData());
    auto* converter = new CConverter(this, m_context.DataCenter(), conversion.kind, IsShowingSymbols());
    converter->SetFileProperty(unit);
    converter->ExecuteCompile();
}

void CBuildController::customEvent(QEvent* event)
{
    // From() tells the two kinds of event apart; an event that is neither is ignored.
    if (const auto* compiled = CCompileFinishedEvent::From(event))
        OnCompileFinished(compiled->Scope(), compiled->Succeeded());
    else if (const auto* converted = CConvertFinishedEvent::From(event))
        OnConvertFinished(converted->Succeeded());
}

void CBuildController::BeginBuild(PendingOp operation)
{
    m_context.state.SetPendingOp(operation);
    m_context.windows.ShowOutputPane();
    CErrorCenter::ClearMessage(MessagePage::Compile);
    m_context.DataCenter().SetQueryer(m_context.module.GetHDSetQueryer(), m_context.module.GetInsQueryer());
}

void CBuildController::StartCompiler(PendingOp operation, std::vector<tagFileProp> files, EnumCompilerType type)
{
    // Has to precede the message below, because it clears the page on which that message appears.
    BeginBuild(operation);
    CDataCenter& dataCenter = m_context.DataCenter();
    // A compiled ladder that a crash left behind would be taken for this compile's, and replace the user's.
    RemoveBuildFiles(dataCenter.GetUserCodePath());
    if (const QString name = dataCenter.GetProjectName(); !name.isEmpty())
        CErrorCenter::AddMessage({.Text = tr("Compiling %1...").arg(name), .Page = MessagePage::Compile});
    (new CCompiler(std::move(files), this, type, dataCenter))->ExecuteCompile();
}

void CBuildController::OnCompileFinished(CompileScope scope, bool succeeded)
{
    // Lives to the end of the method, so the build files are still there while the ladders are
    // reloaded and the continuation runs.
    const CBuildFilesCleanUp cleanUp(m_context.DataCenter().GetUserCodePath());
    // Without a project there is nothing to reload or show, but the continuation and the reset of
    // the state still follow.
    if (CProjectCenter* project = m_context.session.GetProjectCenter()) {
        project->ReloadCompiledLadders();
        ShowCompileResult(scope, succeeded);
    }
    // Emptied before the call. CompileUnit sets no continuation, so one left here would run again
    // after the next single compile.
    if (const Continuation continuation = std::exchange(m_continuation, {}))
        continuation(succeeded);
    // Comes after the continuation, so that a new compile or conversion of a unit is refused while
    // it runs.
    m_context.state.SetPendingOp(PendingOp::None);
}

void CBuildController::ShowCompileResult(CompileScope scope, bool succeeded)
{
    CMDIDocument* const active = m_context.windows.GetActiveDocument();
    for (const CMDIDocument* document : m_context.host.GetOpenDocuments()) {
        CEditorView* view = document->GetMainView();
        const ViewKind kind = view ? view->GetViewKind() : ViewKind::Other;
        // A project compile concerns every open ladder, a unit compile only the active one. The
        // view is told whether the compile failed, hence the negation. The derived tables are
        // refreshed after either, even a failed one.
        if (kind == ViewKind::LD && (scope == CompileScope::Project || document == active))
            view->OnCompileFinished(scope, !succeeded);
        else if (ShowsDerivedTable(kind))
            view->Refresh();
    }
    if (active && ShowsProgram(m_context.windows.GetActiveFileKind()))
        m_context.DataCenter().SetLVTData(active->GetLVTData());
}

void CBuildController::OnConvertFinished(bool succeeded)
{
    m_context.DataCenter().SetLVTDataForCompile(nullptr);
    const std::optional<tagFileProp> unit = m_context.session.GetFileProp(m_convertedId);
    // Null if the conversion failed, the unit has gone or the file cannot be read. The program
    // then stays as it is, and only the pending state is reset.
    const std::shared_ptr<CProFileData> converted = succeeded && unit ? LoadConverted(*unit) : nullptr;
    if (converted)
        ReplaceByConverted(*unit, converted);
    m_context.state.SetPendingOp(PendingOp::None);
}

std::shared_ptr<CProFileData> CBuildController::LoadConverted(const tagFileProp& unit)
{
    const QString path = UnitFilePath(unit.Caption, m_targetLanguage);
    const std::shared_ptr<CProFileData> converted = CreateFileData(m_targetLanguage, m_context.DataCenter());
    QString error;
    const bool loaded = converted->OpenFile(path, &error);
    // The file only carries the result over, so it goes whether or not it could be read.
    g_fSafeDelFile(path);
    if (!loaded) {
        m_context.prompts.ShowError(
            tr("The converted program cannot be read, so \"%1\" stays as it is.\n%2").arg(unit.Caption, error));
        return nullptr;
    }
    // Password, encryption flag and program type come from the old unit, so that converting does
    // not drop its protection or its role.
    converted->SetPassword(unit.Data->GetPassword());
    converted->SetDataCrypted(unit.Data->IsDataCrypted());
    converted->SetFileHeadPrgType(unit.ProgType);
    return converted;
}

// Works on its own copy of the unit, in which only the language and the data change. The id stays,
// so the new form can be opened by it below.
void CBuildController::ReplaceByConverted(tagFileProp unit, std::shared_ptr<CProFileData> converted)
{
    // The editor closes before its unit is replaced, and the data centre lets go of the LVT data,
    // so neither goes on working with the old form.
    m_context.host.CloseProjectItem(unit.id);
    m_context.DataCenter().SetLVTData(nullptr);
    unit.FileType = m_targetLanguage;
    unit.Data = std::move(converted);
    m_context.units.ReplaceUnit(unit);
    RebuildCrossReferences(unit, m_context.module);
    const bool saved = m_context.session.SaveProjectFile();
    m_context.host.RefreshWorkspace();

    CMDIDocument* document = m_context.host.OpenFileById(unit.id);
    // After a failed save the flags are left alone, so that the new form is not passed off as
    // saved.
    if (saved && document) {
        unit.Data->SetDataModified(false);
        document->SetModifiedFlag(false);
    }
}
