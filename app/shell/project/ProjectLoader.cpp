#include "app/shell/project/ProjectLoader.h"

#include "app/services/Prompts.h"
#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/file/OldProjectReader.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

// Projects of the old form name no model: all were made for this one.
constexpr char OldProjectSeries[] = "RI2D";
constexpr quint16 OldProjectModel = 0x8C44;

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
    AdoptLeftovers(projectFile);
    if (!Recover(projectFile))
        return nullptr;
    if (!Read(*project) ||
        !LoadSeries(project->GetMainModuleName(), project->GetModuleConfigFile(), tr("The project was not opened."))) {
        UndoRecovery(projectFile);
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
    const bool hadOthersBackup = QFileInfo::exists(othersBackup);
    if (SetFileAside(othersBackup, &reason)) {
        if (project->Save(&reason))
            return project;
        if (hadOthersBackup)
            TakeBackFromAside(othersBackup);
    }
    Fail(tr("The project file %1 could not be created.").arg(project->GetProjectPath()) + "\n\n" + reason);
    return nullptr;
}

// A save that was stopped before its last rename leaves its whole new content under a temporary name. The lock keeps
// every other writer away by now, so no such file is still being written.
void CProjectLoader::AdoptLeftovers(const QString& projectFile)
{
    const QString backup = BackupPathOf(projectFile);
    QStringList leftovers = LeftoversOf(projectFile) + LeftoversOf(backup);
    if (leftovers.isEmpty())
        return;
    const auto modified = [](const QString& path) { return QFileInfo(path).lastModified(); };
    std::ranges::sort(leftovers, std::greater(), modified);
    // The newest becomes the backup, which the next step offers, unless what is there already is newer.
    const QDateTime newestKept = std::max(modified(projectFile), modified(backup));
    // One that cannot be renamed stays for the next open.
    if (!newestKept.isValid() || modified(leftovers.front()) > newestKept) {
        (void)RenameReplacing(leftovers.front(), backup);
        leftovers.removeFirst();
    }
    for (const QString& leftover : leftovers)
        QFile::remove(leftover);
}

bool CProjectLoader::Recover(const QString& projectFile)
{
    const QString backup = BackupPathOf(projectFile);
    if (!QFileInfo::exists(backup))
        return true;
    const std::optional<RecoveryChoice> choice =
        QFileInfo::exists(projectFile) ? m_questions.ChooseRecovery(projectFile, backup) : RecoveryChoice::Backup;
    m_cancelled = !choice;
    if (m_cancelled)
        return false;

    QString reason;
    m_hadProjectFile = QFileInfo::exists(projectFile);
    if (choice == RecoveryChoice::Backup ? RestoreBackup(projectFile, &reason) : SetFileAside(backup, &reason)) {
        m_recovered = choice;
        return true;
    }
    return Fail(tr("The project %1 was not opened, because it or its backup could not be renamed. Both files are "
                   "unchanged; copy them to a folder that you may write to.")
                    .arg(projectFile) +
                "\n\n" + reason);
}

// A file that was chosen and could not be opened would otherwise stand in the place of the other one, and the next
// open would offer no choice.
void CProjectLoader::UndoRecovery(const QString& projectFile)
{
    if (m_recovered == RecoveryChoice::Backup)
        ReturnBackup(projectFile, m_hadProjectFile);
    else if (m_recovered == RecoveryChoice::ProjectFile)
        TakeBackFromAside(BackupPathOf(projectFile));
    m_recovered.reset();
}

bool CProjectLoader::Read(CProjectCenter& project)
{
    const QString path = project.GetProjectPath();
    // A chosen backup stands in the project's place by now, but it is the backup that the user must look at.
    const bool isBackup = m_recovered == RecoveryChoice::Backup;
    const auto notOpened = [&](const QString& reason) {
        const QString what =
            isBackup ? tr("The auto-saved copy %1 of the project %2 could not be opened.").arg(BackupPathOf(path), path)
                     : tr("The project %1 could not be opened.").arg(path);
        return Fail(what + "\n\n" + reason);
    };
    QString reason;
    switch (project.Open(&reason)) {
    case CProjectCenter::OpenResult::Unreadable:
        return Fail((isBackup
                         ? tr("The auto-saved copy %1 of the project %2 cannot be read.").arg(BackupPathOf(path), path)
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
    return !m_cancelled || notOpened(tr("Its password was not entered."));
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
