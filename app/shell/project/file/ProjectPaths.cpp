#include "app/shell/project/file/ProjectPaths.h"

#include "platform/Files.h"

#include <QDir>

namespace {

constexpr QChar BackupMark = u'^';

QString WithPrefix(const QString& path, const QString& prefix)
{
    const QFileInfo file(path);
    return file.dir().filePath(prefix + file.fileName());
}

} // namespace

QString AsidePathOf(const QString& path)
{
    return WithPrefix(path, "old_");
}

bool IsValidProjectName(const QString& name)
{
    return IsPlainFileName(name) && !name.startsWith(BackupMark) && !name.startsWith(u'.');
}

QString BackupPathOf(const QString& projectFile)
{
    return WithPrefix(projectFile, BackupMark);
}

QString ProjectPathOf(const QString& path)
{
    const QFileInfo file(path);
    QString name = file.fileName();
    if (name.startsWith(BackupMark))
        name.remove(0, 1);
    if (HasExtension(name, OldProjectExtension))
        name = name.chopped(OldProjectExtension.size()).append(ProjectExtension);
    return QDir::cleanPath(file.absoluteDir().filePath(name));
}

bool IsSameFile(const QString& first, const QString& second)
{
    const QString target = QFileInfo(first).canonicalFilePath();
    return first == second || (!target.isEmpty() && target == QFileInfo(second).canonicalFilePath());
}

bool SetFileAside(const QString& path, QString* error)
{
    return !QFileInfo::exists(path) || RenameReplacing(path, AsidePathOf(path), error);
}

bool TakeBackFromAside(const QString& path)
{
    return RenameReplacing(AsidePathOf(path), path);
}
