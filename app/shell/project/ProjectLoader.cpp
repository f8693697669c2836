#include "app/shell/project/ProjectLoader.h"

#include "app/services/Prompts.h"
#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/file/OldProjectReader.h"
#include "app/shell/project/file/ProjectCodec.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <ranges>

namespace {

// Projects of the old form name no model: all were made for this one.
constexpr char OldProjectSeries[] = "RI2D";
constexpr quint16 OldProjectModel = 0x8C44;

std::optional<tagProjectHead> HeadOf(const QString& path)
{
    QByteArray bytes;
    return CCrypter::DecryptProjectCenter(path, bytes) ? DecodeProjectHead(bytes) : std::nullopt;
}

// The writer's temporary copies, left by saves that were stopped, and a copy that was kept in the data folder count
// only when they unseal as versions of the project file. A save keeps the moment of the project's making, its series
// and its description; projects made in one second, as a build makes its samples, differ in those. So no file of the
// user's, nor another project's, is ever taken.
bool IsVersionOf(const tagProjectHead& copy, const std::optional<tagProjectHead>& project)
{
    return !project || (copy.creationTime == project->creationTime && copy.mainModuleName == project->mainModuleName &&
                        copy.description == project->description);
}

QDateTime ModifiedOf(const QString& path)
{
    return QFileInfo(path).lastModified();
}

} // namespace

CProjectLoader::CProjectLoader(CModuleContext& module, IProjectQuestions& questions, IPrompts& prompts)
    : m_module(module), m_questions(questions), m_prompts(prompts)
{}

CProjectLoader::Project CProjectLoader::Create(const tagProjectProperties& properties, bool withPrograms)
{
    Project project = Begin(properties.path);
    if (!project || !LoadSeries(properties.library.Name, properties.library.Path, tr("The project was not created.")))
        return nullptr;
    Furnish(*project, properties, withPrograms);
    return WriteFirstTime(std::move(project));
}

CProjectLoader::Project CProjectLoader::Load(const QString& projectFile)
{
    // The lock comes first: the backup may be that of another instance, which is still at work on it.
    Project project = Begin(projectFile);
    if (!project || !CheckReadable(projectFile))
        return nullptr;
    if (!Recover(projectFile))
        return nullptr;
    if (!Read(*project, m_readFrom) ||
        !LoadSeries(project->GetMainModuleName(), project->GetModuleConfigFile(), tr("The project was not opened."))) {
        UndoRecovery();
        return nullptr;
    }
    InitializeSystemElements(true);
    return project;
}

CProjectLoader::Project CProjectLoader::ImportOldProject(const QString& descriptionFile)
{
    tagProjectProperties properties{.library = g_FindModuleLib(OldProjectSeries).value_or(tagModuleLib())};
    Project project = Begin(ProjectPathOf(descriptionFile));
    if (!project || !CheckReadable(descriptionFile) ||
        !LoadSeries(OldProjectSeries, properties.library.Path, tr("The project was not created.")))
        return nullptr;
    const std::optional<tagModule> model = m_module.GetHDSetQueryer()->GetMainModuleProByNO(OldProjectModel);
    if (!model) {
        Fail(tr("The description of the series %1 lacks the model that old projects need.").arg(OldProjectSeries));
        return nullptr;
    }

    // The defaults go in first, so that the imported settings overwrite them.
    properties.mainModule = *model;
    Furnish(*project, properties, false);
    COldProjectReader reader(*project, descriptionFile);
    if (!reader.ImportXmlProject()) {
        Fail(tr("The project %1 could not be opened.").arg(descriptionFile) + "\n\n" + reader.Error());
        return nullptr;
    }
    return WriteFirstTime(std::move(project));
}

std::optional<CProjectLock> CProjectLoader::Lock(const QString& projectFile, IPrompts& prompts)
{
    CProjectLock::Refusal refusal = CProjectLock::Refusal::InUse;
    std::optional<CProjectLock> lock = CProjectLock::Take(projectFile, &refusal);
    if (lock)
        return lock;
    if (refusal == CProjectLock::Refusal::InUse)
        prompts.ShowError(tr("The project %1 is open in another window. Close it there first.").arg(projectFile));
    else
        prompts.ShowError(tr("The project %1 cannot be kept from other windows, because its lock file %2 cannot be "
                             "written, and so it is not opened for writing. Make room on the disk, or copy the "
                             "project to a folder that you may write to, and then try again.")
                              .arg(projectFile, CProjectLock::LockFilePath(projectFile)));
    return lock;
}

CProjectLoader::Project CProjectLoader::Begin(const QString& projectFile)
{
    std::optional<CProjectLock> lock = Lock(projectFile, m_prompts);
    m_inUse = !lock;
    return lock ? std::make_unique<CProjectCenter>(m_module, projectFile, std::move(*lock)) : nullptr;
}

bool CProjectLoader::CheckReadable(const QString& path)
{
    const QFileInfo file(path);
    return !file.exists() || file.isReadable() || Fail(tr("You have no permission to read %1.").arg(path));
}

bool CProjectLoader::LoadSeries(const QString& name, const QString& configFile, const QString& consequence)
{
    return m_module.CreateQueryers(configFile) ||
           Fail(tr("The description of the PLC series %1 is missing or damaged. %2").arg(name, consequence));
}

void CProjectLoader::Furnish(CProjectCenter& project, const tagProjectProperties& properties, bool withPrograms)
{
    project.SetModule(properties.library.Name, properties.description, properties.library.Path,
                      properties.defaultEditor);
    project.CreateDefaultFiles(withPrograms);
    CHDSetData& hardware = *m_module.GetDataCenter().GetHDSetDataPtr();
    hardware.SetMainModule(properties.mainModule, m_module.GetHDSetQueryer(), true);
    hardware.InitialProjectSet(m_module.GetHDSetQueryer());
}

CProjectLoader::Project CProjectLoader::WriteFirstTime(Project project)
{
    InitializeSystemElements(false);
    // A backup of that name is some earlier project's, and closing this one would delete it.
    QString reason;
    const QString othersBackup = BackupPathOf(project->GetProjectPath());
    if (const std::optional<QString> aside = SetFileAside(othersBackup, &reason)) {
        if (project->Save(&reason))
            return project;
        TakeBackFromAside(*aside, othersBackup);
    }
    Fail(tr("The project file %1 could not be created.").arg(project->GetProjectPath()) + "\n\n" + reason);
    return nullptr;
}

std::vector<tagRecoveryCopy> CProjectLoader::FindCopies(const QString& projectFile)
{
    using Kind = tagRecoveryCopy::Kind;
    const QString backup = BackupPathOf(projectFile);
    const QString kept = KeptCopyPathOf(projectFile);
    const std::optional<tagProjectHead> project = HeadOf(projectFile);
    std::vector<tagRecoveryCopy> copies;
    if (QFileInfo(backup).isFile())
        copies.push_back({backup, Kind::AutoSaved});
    if (const std::optional<tagProjectHead> head = QFileInfo::exists(kept) ? HeadOf(kept) : std::nullopt;
        head && IsVersionOf(*head, project))
        copies.push_back({kept, Kind::KeptElsewhere});
    for (const QString& leftover : LeftoversOf(projectFile) + LeftoversOf(backup) + LeftoversOf(kept)) {
        const std::optional<tagProjectHead> head = HeadOf(leftover);
        if (!head)
            m_partialLeftovers << leftover;
        else if (IsVersionOf(*head, project))
            copies.push_back({leftover, Kind::InterruptedSave});
    }
    std::ranges::stable_sort(copies, std::greater(), [](const tagRecoveryCopy& copy) { return ModifiedOf(copy.path); });
    return copies;
}

bool CProjectLoader::Recover(const QString& projectFile)
{
    const std::vector<tagRecoveryCopy> copies = FindCopies(projectFile);
    if (copies.empty())
        return true;
    const bool alone = !QFileInfo::exists(projectFile) && copies.size() == 1;
    const std::optional<QString> choice = alone ? copies.front().path : m_questions.ChooseRecovery(projectFile, copies);
    m_cancelled = !choice;
    if (m_cancelled)
        return false;
    m_copy = *choice;
    m_recovered = m_copy.isEmpty() ? RecoveryChoice::ProjectFile : RecoveryChoice::Backup;
    const auto chosen = std::ranges::find(copies, m_copy, &tagRecoveryCopy::path);
    const auto kept = std::ranges::find(copies, tagRecoveryCopy::Kind::KeptElsewhere, &tagRecoveryCopy::kind);

    // The copy in the data folder goes with the project's backup, unless it is set aside there.
    QString reason;
    if (kept != copies.end() && kept != chosen && !SetAside(kept->path, &reason)) {
        UndoRecovery();
        return Fail(tr("The project %1 was not opened, because the copy %2 could not be renamed.")
                        .arg(projectFile, kept->path) +
                    "\n\n" + reason);
    }
    // Where nothing can be renamed, and for the copy in the data folder, the copy is read where it is, and the project
    // file is replaced only by the user's next save.
    if (WhyUnwritable(projectFile) || (kept != copies.end() && chosen == kept)) {
        m_readFrom = m_copy;
        return true;
    }
    if (TakeCopy(projectFile, copies, &reason))
        return true;
    UndoRecovery();
    return Fail(tr("The project %1 was not opened, because it or its backup could not be renamed. Both files are "
                   "unchanged; copy them to a folder that you may write to.")
                    .arg(projectFile) +
                "\n\n" + reason);
}

// The copy that the user chose takes the project's place. Every other file that stood there, the user has seen, and
// keeps under an "old_" name; no file is replaced: neither a copy nor an earlier "old_" one.
bool CProjectLoader::TakeCopy(const QString& projectFile, const std::vector<tagRecoveryCopy>& copies, QString* reason)
{
    if (!m_copy.isEmpty() && !SetAside(projectFile, reason))
        return false;
    for (const tagRecoveryCopy& copy : copies) {
        if (copy.path != m_copy && copy.kind != tagRecoveryCopy::Kind::KeptElsewhere && !SetAside(copy.path, reason))
            return false;
    }
    return m_copy.isEmpty() || Move(m_copy, projectFile, reason);
}

bool CProjectLoader::SetAside(const QString& path, QString* reason)
{
    const std::optional<QString> aside = SetFileAside(path, reason);
    if (aside && !aside->isEmpty())
        m_moves.emplace_back(path, *aside);
    return aside.has_value();
}

bool CProjectLoader::Move(const QString& from, const QString& to, QString* reason)
{
    if (RenameWithoutReplacing(from, to, reason) != RenameResult::Renamed)
        return false;
    m_moves.emplace_back(from, to);
    return true;
}

// A file that was chosen and could not be opened would otherwise stand in the place of the other one, and the next
// open would offer no choice.
void CProjectLoader::UndoRecovery()
{
    for (const auto& [from, to] : m_moves | std::views::reverse)
        (void)RenameWithoutReplacing(to, from);
    m_moves.clear();
    m_recovered.reset();
    m_readFrom.clear();
}

bool CProjectLoader::Read(CProjectCenter& project, const QString& from)
{
    const QString path = project.GetProjectPath();
    // A chosen backup stands in the project's place by now, but it is the backup that the user must look at.
    const bool isBackup = m_recovered == RecoveryChoice::Backup;
    const auto notOpened = [&](const QString& reason) {
        const QString what = isBackup
                                 ? tr("The auto-saved copy %1 of the project %2 could not be opened.").arg(m_copy, path)
                                 : tr("The project %1 could not be opened.").arg(path);
        return Fail(what + "\n\n" + reason);
    };
    QString reason;
    switch (project.Open(&reason, from)) {
    case CProjectCenter::OpenResult::Unreadable:
        return Fail((isBackup ? tr("The auto-saved copy %1 of the project %2 cannot be read.").arg(m_copy, path)
                              : tr("The project file %1 cannot be read.").arg(path)) +
                    "\n\n" + reason);
    case CProjectCenter::OpenResult::TooNew:
        return notOpened(tr("It was saved by a newer version of this program. Update the program to open it."));
    case CProjectCenter::OpenResult::Damaged:
        return notOpened(tr("The file is damaged, or is no project."));
    case CProjectCenter::OpenResult::Opened:
        break;
    }
    const QString password = project.GetProjectPassword();
    m_cancelled = !password.isEmpty() && !m_questions.AskPassword(QFileInfo(path).fileName(), password);
    if (m_cancelled)
        return notOpened(tr("Its password was not entered."));
    // The project file lacks what was read, and the next save writes it.
    if (!from.isEmpty())
        project.SetModifiedFlag();
    return true;
}

void CProjectLoader::InitializeSystemElements(bool onlyEmptyLists)
{
    CGVTFileData& globals = *m_module.GetDataCenter().GetGVTData();
    const auto isDue = [&](ElemClass list) { return !onlyEmptyLists || globals.GetSize(list) == 0; };
    if (isDue(ElemClass::SM))
        globals.InitializeSMElem();
    if (isDue(ElemClass::SD))
        globals.InitializeSDElem();
    if (isDue(ElemClass::U))
        globals.InitializeUElem();
}

bool CProjectLoader::Fail(const QString& message)
{
    m_prompts.ShowError(message);
    return false;
}
