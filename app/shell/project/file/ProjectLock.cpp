#include "app/shell/project/file/ProjectLock.h"

#include <QFileInfo>
#include <QLockFile>

std::optional<CProjectLock> CProjectLock::Take(const QString& projectFile)
{
    const QFileInfo given(projectFile);
    const QFileInfo project(given.exists() ? given.canonicalFilePath() : projectFile);
    auto file = std::make_unique<QLockFile>(project.absolutePath() + "/." + project.fileName() + ".lock");
    file->setStaleLockTime(0);
    if (file->tryLock())
        return CProjectLock(std::move(file));
    if (file->error() != QLockFile::LockFailedError || !QFileInfo(project.absolutePath()).isWritable())
        return CProjectLock(nullptr);

    // The process that the file names may be another by now, or the folder may be a copy. The system refuses to remove
    // the file while its true owner lives, and that is the better test.
    if (file->removeStaleLockFile() && file->tryLock())
        return CProjectLock(std::move(file));
    return std::nullopt;
}

CProjectLock::CProjectLock(std::unique_ptr<QLockFile> file) : m_file(std::move(file)) {}

CProjectLock::CProjectLock(CProjectLock&&) noexcept = default;

CProjectLock& CProjectLock::operator=(CProjectLock&&) noexcept = default;

CProjectLock::~CProjectLock() = default;
