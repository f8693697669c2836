#pragma once

// The names of a project's files. Beside "P.qlpj" lie the backup "^P.qlpj" and, after a recovery, the file that was not
// chosen: "old_P.qlpj" or "old_^P.qlpj".

#include <QString>

inline constexpr QStringView ProjectExtension = u".qlpj";
inline constexpr QStringView OldProjectExtension = u".proj";

/// A plain file name that is neither hidden nor taken for a backup.
bool IsValidProjectName(const QString& name);

QString BackupPathOf(const QString& projectFile);

/// The absolute path of the project file that the path stands for: its own, its backup's or an old project's.
QString ProjectPathOf(const QString& path);

/// Also by way of links.
bool IsSameFile(const QString& first, const QString& second);

/// The "old_" name of the file.
QString AsidePathOf(const QString& path);

/// Gives the file its "old_" name, in place of an earlier file of that name. True when there is no such file.
[[nodiscard]] bool SetFileAside(const QString& path, QString* error = nullptr);

/// Undoes SetFileAside.
bool TakeBackFromAside(const QString& path);
