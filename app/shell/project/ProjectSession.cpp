#include "app/shell/project/ProjectSession.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/documents/MDIDocument.h"
#include "app/services/commands/CommandTarget.h"
#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/OperationState.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectLoader.h"
#include "app/shell/project/RecentFiles.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/units/TextFileBase.h"
#include "platform/Files.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

void Raise(const CRHVEvent& event)
{
    CRHVEventManager::Instance().RaiseEvent(nullptr, event);
}

/// A pane keeps its content to itself until it hears this.
void StorePanes()
{
    Raise(CRHVEventFloatPaneSaveData());
}

} // namespace

CProjectSession::CProjectSession(COperationState& state, CModuleContext& module, IProjectHost& host,
                                 IProjectQuestions& questions, IPrompts& prompts)
    : m_state(state), m_module(module), m_host(host), m_questions(questions), m_prompts(prompts)
{
    m_autoSaveTimer.setParent(this);
    connect(&m_autoSaveTimer, &QTimer::timeout, this, &CProjectSession::OnAutoSaveTimer);
    m_autoSaveRetryTimer.setParent(this);
    m_autoSaveRetryTimer.setObjectName("autoSaveRetry");
    m_autoSaveRetryTimer.setSingleShot(true);
    m_autoSaveRetryTimer.setInterval(std::chrono::seconds(15));
    connect(&m_autoSaveRetryTimer, &QTimer::timeout, this, &CProjectSession::OnAutoSaveTimer);
}

CProjectSession::~CProjectSession() = default;

void CProjectSession::RegisterCommands(CCommandTarget& frame)
{
    const auto idle = [this] { return m_state.IsIdle(); };
    const auto idleProject = [this] { return m_state.IsIdle() && HasOpenProject(); };
    const auto newProject = [this] {
        m_host.ForgetPLCPassword();
        NewProject();
    };
    const auto openProject = [this] { OnOpenProject(); };
    const auto closeProject = [this] {
        if (QuerySaveProject())
            CloseProject();
    };
    const auto save = [this] { SaveAll(); };
    const auto saveAs = [this] { SaveProjectAs(); };
    // A pending operation has its files in the project's folder, under the project's name.
    const auto mayMove = [this] { return HasOpenProject() && !m_state.IsActionPending(); };

    frame.AddCommand(Command::NewProject, newProject, idle);
    frame.AddCommand(Command::OpenProject, openProject, idle);
    frame.AddCommand(Command::CloseProject, closeProject, idleProject);
    frame.AddCommand(Command::SaveProject, save, idleProject);
    frame.AddCommand(Command::SaveProjectAs, saveAs, mayMove);
}

bool CProjectSession::NewProject(ProjectMode mode, const QString& series, DefaultEditor editor)
{
    // The upload is itself the operation that may be pending.
    const bool forPlc = mode == ProjectMode::ForPlc;
    if (mode == ProjectMode::Existing || m_busy || (!forPlc && RefuseWhilePending()) || RefuseDuringOnlineEdit())
        return false;
    const QScopedValueRollback busy(m_busy, true);
    if (!QuerySaveProject())
        return false;
    const std::optional<tagProjectProperties> properties =
        m_questions.AskProperties(mode, {.library = {.Name = series}, .defaultEditor = editor});
    if (!properties)
        return false;

    CloseProject(forPlc);
    if (!Adopt(CProjectLoader(m_module, m_questions, m_prompts).Create(*properties, !forPlc)))
        return false;
    if (!forPlc)
        ShowProject();
    return true;
}

bool CProjectSession::OpenProject(const QString& path)
{
    return Open(path) == Outcome::Opened;
}

CProjectSession::Outcome CProjectSession::Open(const QString& path)
{
    const QString projectFile = ProjectPathOf(path);
    const bool isOldProject = HasExtension(path, OldProjectExtension);
    if (m_busy || (!isOldProject && IsOpen(projectFile)) || RefuseWhilePending() || RefuseDuringOnlineEdit())
        return Outcome::Declined;
    // "^^P.qlpj" would make the backup of P the project, which another instance may be writing.
    if (QFileInfo(projectFile).fileName().startsWith(u'^')) {
        m_prompts.Warn(tr("%1 is a backup of a backup, and no project. Rename it first.").arg(path));
        return Outcome::Failed;
    }
    const QScopedValueRollback busy(m_busy, true);
    if (!QuerySaveProject() || (isOldProject && !MayOverwrite(projectFile)))
        return Outcome::Declined;

    CloseProject();
    CProjectLoader loader(m_module, m_questions, m_prompts);
    if (!Adopt(isOldProject ? loader.ImportOldProject(path) : loader.Load(projectFile)))
        return loader.WasCancelled() || loader.WasInUse() ? Outcome::Declined : Outcome::Failed;
    m_partialLeftovers = loader.PartialLeftovers();
    ShowProject();
    TellIfUnwritable();
    return Outcome::Opened;
}

// Better now than after an hour's work, when Save would refuse.
void CProjectSession::TellIfUnwritable()
{
    const QString projectFile = m_project->GetProjectPath();
    if (const std::optional<QString> why = WhyUnwritable(projectFile))
        m_prompts.Warn(tr("The project %1 can be changed here, but not saved where it is:\n\n%2\n\nTo keep your "
                          "changes, save the project in another folder with Save Project As.")
                           .arg(projectFile, *why));
}

bool CProjectSession::OnOpenProject()
{
    const QString filter = tr("Projects (*.qlpj);;Projects of the old form (*.proj);;All files (*)");
    const QString path = m_prompts.ChooseFileToOpen(tr("Open Project"), CRecentFiles::List().value(0), filter);
    if (path.isEmpty())
        return false;
    if (HasExtension(path, ProjectExtension) || HasExtension(path, OldProjectExtension))
        return OpenProject(path);
    m_prompts.Warn(tr("%1 is not a project. Choose a file that ends in .qlpj or .proj.").arg(path));
    return false;
}

void CProjectSession::OfferKeptChanges()
{
    const QStringList projects = ProjectsWithKeptCopies();
    if (m_project || projects.isEmpty())
        return;
    if (m_prompts.AskYesNo(tr("When the program last ended, the changes to the project %1 could not be written beside "
                              "it, and were kept in the program's own folder. Open the project now to recover them?")
                               .arg(QDir::toNativeSeparators(projects.front()))))
        OpenProject(projects.front());
}

bool CProjectSession::CanOpenRecentFile() const
{
    return !m_state.IsActionPending() && !m_state.IsMonitoring();
}

bool CProjectSession::OnRecentFile(const QString& path)
{
    const Outcome outcome = CanOpenRecentFile() ? Open(path) : Outcome::Declined;
    if (outcome == Outcome::Failed)
        CRecentFiles::Remove(path);
    return outcome == Outcome::Opened;
}

bool CProjectSession::IsOpen(const QString& projectFile) const
{
    return m_project && IsSameFile(m_project->GetProjectPath(), projectFile);
}

bool CProjectSession::RefuseWhilePending()
{
    if (!m_state.IsActionPending())
        return false;
    m_prompts.Warn(tr("A compile or a transfer is under way. Wait until it has finished."));
    return true;
}

// The next download would go into the running PLC as a change of the program that it runs.
bool CProjectSession::RefuseDuringOnlineEdit()
{
    if (!m_state.IsInOutOnline() || m_state.IsMonitoring()) // QuerySaveProject refuses the latter.
        return false;
    m_prompts.Warn(
        tr("The PLC's program is open for online edit. End online edit, or choose PLC > Disconnect, first."));
    return true;
}

bool CProjectSession::MayOverwrite(const QString& projectFile)
{
    return !QFileInfo::exists(projectFile) ||
           m_prompts.AskYesNo(tr("The project %1 already exists. Replace it with the imported one?").arg(projectFile));
}

bool CProjectSession::Adopt(std::unique_ptr<CProjectCenter> project)
{
    m_project = std::move(project);
    if (!m_project) {
        m_module.ReleaseQueryers();
        return false;
    }
    connect(m_project.get(), &CProjectCenter::unitsRenumbered, this,
            [this](const std::map<int, int>& newIds) { m_host.RenumberProjectItems(newIds); });
    m_project->RegisterProgramUnits();
    Raise(CRHVEventGVTChanged());
    emit projectChanged();
    return true;
}

void CProjectSession::ShowProject()
{
    CRecentFiles::Add(m_project->GetProjectPath());
    m_host.RefreshWorkspace();
    m_host.OpenFileById(UnitId::FirstMainProgram);
}

bool CProjectSession::QuerySaveProject()
{
    if (!m_project)
        return true;
    const QScopedValueRollback busy(m_busy, true);
    if (m_state.IsMonitoring()) {
        m_prompts.Warn(tr("The PLC is being monitored. Stop monitoring first."));
        return false;
    }
    m_host.CommitGridEdit();
    StorePanes();
    if (!IsModified())
        return true;

    const QString name = QFileInfo(m_project->GetProjectPath()).fileName();
    const Answer answer = m_prompts.AskYesNoCancel(tr("Save the changes to the project %1?").arg(name));
    return answer == Answer::Yes ? SaveAll() : answer == Answer::No;
}

void CProjectSession::CloseProject(bool keepLink, bool clearMessages)
{
    if (!m_project)
        return;
    const QScopedValueRollback busy(m_busy, true);
    if (clearMessages)
        CErrorCenter::ClearAllMessage();
    StorePanes();
    m_host.CloseAllWindows();
    m_host.ClearWorkspace();

    // While the lock is still ours: afterwards the backup could be another instance's.
    RemoveBackups(m_project->GetProjectPath());
    m_project.reset();
    m_partialLeftovers.clear();
    m_module.ReleaseQueryers();
    m_enteredProtectionPassword.clear();
    if (!keepLink)
        m_host.CloseLink();
    emit projectChanged();
}

bool CProjectSession::SaveAll()
{
    if (!m_project)
        return false;
    const QScopedValueRollback busy(m_busy, true);
    m_host.CommitGridEdit();
    return StoreDocumentsFor(m_project->GetProjectPath()) && SaveProjectFile();
}

bool CProjectSession::SaveProjectFile()
{
    if (!m_project)
        return false;
    StorePanes();
    if (IsModified())
        m_project->SetModifiedFlag();
    QString reason;
    if (!m_project->Save(&reason))
        return ReportSaveFailure(m_project->GetProjectPath(), reason);
    // A document that is still modified may have gone into the file as it stands, and no undo takes it out of there.
    if (IsModified())
        m_project->SetModifiedFlag();
    else
        RemoveBackups(m_project->GetProjectPath());
    RemovePartialLeftovers();
    m_host.RefreshWorkspace();
    return true;
}

void CProjectSession::RemoveBackups(const QString& projectFile)
{
    QFile::remove(BackupPathOf(projectFile));
    RemoveKeptCopy(KeptCopyPathOf(projectFile));
}

// The project file is whole, and the lock keeps every other writer of these names away.
void CProjectSession::RemovePartialLeftovers()
{
    for (const QString& leftover : std::exchange(m_partialLeftovers, {}))
        QFile::remove(leftover);
}

bool CProjectSession::AutoSave()
{
    if (!m_project)
        return false;
    const std::optional<QString> failure = WriteBackup();
    return !failure || ReportSaveFailure(BackupPathOf(m_project->GetProjectPath()), *failure);
}

void CProjectSession::SaveForTermination()
{
    // A pending operation saved everything before it began, and works on the units as they were stored. Anything else
    // that is under way waits in a dialog, never in the middle of storing a document, and gives up once this returns.
    if (!m_project || m_state.IsActionPending())
        return;
    m_host.CommitGridEdit();
    WriteBackup();
}

std::optional<QString> CProjectSession::WriteBackup()
{
    const QScopedValueRollback busy(m_busy, true);
    const QString backup = BackupPathOf(m_project->GetProjectPath());
    // Storing cleans the documents, so the project's own flag has to remember their changes.
    if (IsModified())
        m_project->SetModifiedFlag();
    if (!SaveAllDocuments())
        return tr("An editor could not store its content.");
    if (!m_project->IsModified())
        return std::nullopt;

    QString reason;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_project->SaveTo(backup, &reason);
    if (!saved)
        KeepCopyElsewhere(&reason);
    QGuiApplication::restoreOverrideCursor();
    return saved ? std::nullopt : std::optional(reason);
}

// The folder may be full, read-only or gone. The changes still go somewhere, and the next open of the project finds
// them there; the user still hears why the backup failed.
void CProjectSession::KeepCopyElsewhere(QString* reason)
{
    const QString projectFile = m_project->GetProjectPath();
    const QString kept = KeptCopyPathOf(projectFile);
    if (QDir().mkpath(QFileInfo(kept).absolutePath()) && m_project->SaveTo(kept) &&
        NoteProjectOfKeptCopy(kept, projectFile))
        *reason += "\n\n" + tr("A copy of your changes was kept in %1 instead. When the project is opened next, "
                               "Recover Project offers it.")
                                .arg(QDir::toNativeSeparators(kept));
}

bool CProjectSession::SaveProjectAs()
{
    if (!m_project)
        return false;
    const QScopedValueRollback busy(m_busy, true);
    m_host.CommitGridEdit();
    const QString oldPath = m_project->GetProjectPath();
    const QString parentFolder = QFileInfo(QFileInfo(oldPath).absolutePath()).absolutePath();
    const std::optional<QString> path = m_questions.ChooseSaveAsPath(parentFolder);
    if (!path)
        return false;
    if (IsOpen(*path))
        return SaveAll();

    std::optional<CProjectLock> lock = CProjectLoader::Lock(*path, m_prompts);
    if (!lock || !StoreDocumentsFor(*path))
        return false;
    // A backup of the new name is some earlier project's. Ours goes once its changes are safe in the new file.
    QString reason;
    const QString othersBackup = BackupPathOf(*path);
    const std::optional<QString> aside = SetFileAside(othersBackup, &reason);
    if (!aside)
        return ReportSaveFailure(*path, reason);
    if (!m_project->SaveAs(*path, std::move(*lock), &reason)) {
        // The file that it belongs to is still there, and its next open should still offer it.
        TakeBackFromAside(*aside, othersBackup);
        return ReportSaveFailure(*path, reason);
    }
    RemoveBackups(oldPath);
    m_partialLeftovers.clear();

    CRecentFiles::Add(*path);
    m_host.RefreshWorkspace();
    emit projectChanged();
    return true;
}

bool CProjectSession::SaveAllDocuments()
{
    std::vector<QPointer<CMDIDocument>> documents;
    for (CMDIDocument* document : m_host.GetOpenDocuments())
        documents.emplace_back(document);
    // A ladder inside a chart stores itself in the chart, which has to come after it.
    std::ranges::stable_partition(documents, [](const CMDIDocument* document) { return !document->GetFileProp(); });

    // Storing checks the calls of other units, so all of them are registered first.
    for (CMDIDocument* document : documents) {
        if (document->IsModified())
            document->RegisterPOU();
    }
    for (const QPointer<CMDIDocument>& document : documents) {
        if (document && document->IsModified() && !document->DoFileSave())
            return false;
    }
    StorePanes();
    return true;
}

void CProjectSession::SyncTextDocuments()
{
    for (CMDIDocument* document : m_host.GetOpenDocuments()) {
        if (document->IsModified() && dynamic_cast<CTextFileBase*>(document->GetFileData()))
            document->UpdateFileData();
    }
}

bool CProjectSession::StoreDocumentsFor(const QString& path)
{
    return SaveAllDocuments() || ReportSaveFailure(path, tr("An editor could not store its content."));
}

bool CProjectSession::ReportSaveFailure(const QString& path, const QString& reason)
{
    const QScopedValueRollback busy(m_busy, true);
    m_prompts.ShowError(tr("The project could not be saved to %1.\n\n%2\n\nYour changes are still here. Save again, or "
                           "save the project in another folder.")
                            .arg(path, reason));
    return false;
}

std::chrono::minutes CProjectSession::AutoSaveInterval()
{
    constexpr quint32 usualMinutes = 5;
    constexpr quint32 mostMinutes = 24 * 60;
    const quint32 mode = CConfigPersist::ReadNumber(Setting::AutoSave, 1);
    const quint32 minutes = std::min(CConfigPersist::ReadNumber(Setting::AutoSaveMinutes), mostMinutes);
    if (mode == 0)
        return {};
    return std::chrono::minutes(mode == 1 && minutes == 0 ? usualMinutes : minutes);
}

void CProjectSession::RestartAutoSaveTimer()
{
    m_autoSaveTimer.stop();
    m_autoSaveRetryTimer.stop();
    if (const std::chrono::minutes interval = AutoSaveInterval(); interval.count() > 0)
        m_autoSaveTimer.start(interval);
}

void CProjectSession::OnAutoSaveTimer()
{
    // A dialog may be in the middle of an edit, which storing the documents would take apart; and a pending operation
    // works on the units as they were stored.
    if (m_busy || m_state.IsActionPending() || QGuiApplication::modalWindow()) {
        if (m_autoSaveTimer.isActive())
            m_autoSaveRetryTimer.start();
        return;
    }
    m_autoSaveRetryTimer.stop();
    AutoSave();
}

bool CProjectSession::IsModified() const
{
    return m_project &&
           (m_project->IsModified() || std::ranges::any_of(m_host.GetOpenDocuments(), &CMDIDocument::IsModified));
}

tagProjectProperties CProjectSession::GetProperties() const
{
    if (!m_project)
        return {};
    const std::span<const tagModule> modules = m_module.GetDataCenter().GetModules();
    return {.library = {.Name = m_project->GetMainModuleName(), .Path = m_project->GetModuleConfigFile()},
            .mainModule = modules.empty() ? tagModule() : modules.front(),
            .defaultEditor = m_project->GetDefaultEditor(),
            .description = m_project->GetDescription(),
            .path = m_project->GetProjectPath()};
}

std::optional<tagFileProp> CProjectSession::GetFileProp(int id) const
{
    return m_project ? m_project->GetFileProp(id) : std::nullopt;
}

std::span<const tagFileProp> CProjectSession::GetProjectFileList() const
{
    return m_project ? m_project->GetFileList() : std::span<const tagFileProp>();
}

bool CProjectSession::IsFileNameUsed(const QString& caption) const
{
    return m_project && m_project->IsFileNameUsed(caption);
}

QString CProjectSession::GetProjectFilePath() const
{
    return m_project ? m_project->GetProjectPath() : m_defaultPath;
}

QString CProjectSession::GetMainModuleName() const
{
    return m_project ? m_project->GetMainModuleName() : QString();
}

QString CProjectSession::GetProjectPassword() const
{
    return m_project ? m_project->GetProjectPassword() : QString();
}

void CProjectSession::SetProjectPassword(const QString& password)
{
    if (m_project)
        m_project->SetProjectPassword(password);
}

void CProjectSession::SetModifiedFlag(bool modified)
{
    if (m_project)
        m_project->SetModifiedFlag(modified);
}
