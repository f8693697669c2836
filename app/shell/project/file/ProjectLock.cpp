#include "app/shell/project/file/ProjectLock.h"

#include "app/shell/project/file/ProjectPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString CProjectLock::LockFilePath(const QString& projectFile)
{
    const QFileInfo given(projectFile);
    const QFileInfo project(given.exists() ? given.canonicalFilePath() : projectFile);
    return project.absolutePath() + "/." + project.fileName() + ".lock";
}

std::optional<CProjectLock> CProjectLock::Take(const QString& projectFile, Refusal* refusal)
{
    std::optional<CProjectLock> lock = TakeFile(LockFilePath(projectFile), refusal);
    if (!lock || lock->m_file)
        return lock;
    // The project cannot be written where it is, but the copy of its changes that the data folder keeps can, and only
    // one instance may write that.
    const QString keptLock = KeptCopyPathOf(projectFile) + ".lock";
    QDir().mkpath(QFileInfo(keptLock).absolutePath());
    Refusal why = Refusal::InUse;
    lock = TakeFile(keptLock, &why);
    if (lock || why == Refusal::InUse) {
        if (!lock && refusal)
            *refusal = why;
        return lock;
    }
    // A data folder that takes no lock file takes no copy either: there is nothing to protect.
    return CProjectLock(nullptr);
}

std::optional<CProjectLock> CProjectLock::TakeFile(const QString& lockFile, Refusal* refusal)
{
    auto file = std::make_unique<QLockFile>(lockFile);
    file->setStaleLockTime(0);
    if (file->tryLock())
        return CProjectLock(std::move(file));
    const auto refuse = [refusal](Refusal why) {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    if (!QFileInfo(QFileInfo(lockFile).absolutePath()).isWritable())
        return CProjectLock(nullptr);
    if (file->error() != QLockFile::LockFailedError)
        return refuse(Refusal::Unwritable);

    // The process that the file names may be another by now, or the folder may be a copy. The system refuses to remove
    // the file while its true owner lives, and that is the better test.
    if (file->removeStaleLockFile() && file->tryLock())
        return CProjectLock(std::move(file));
    return refuse(file->error() == QLockFile::LockFailedError ? Refusal::InUse : Refusal::Unwritable);
}

CProjectLock::CProjectLock(std::unique_ptr<QLockFile> file) : m_file(std::move(file)) {}

CProjectLock::CProjectLock(CProjectLock&&) noexcept = default;

CProjectLock& CProjectLock::operator=(CProjectLock&&) noexcept = default;

CProjectLock::~CProjectLock() = default;
