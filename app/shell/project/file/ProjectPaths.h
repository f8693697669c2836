#pragma once

// The names of a project's files. Beside "P.qlpj" lie the backup "^P.qlpj" and, after a recovery, the file that was not
// chosen: "old_P.qlpj" or "old_^P.qlpj", or "old_P (2).qlpj" and so on where such a name is taken.

#include <QString>

#include <optional>

inline constexpr QStringView ProjectExtension = u".qlpj";
inline constexpr QStringView OldProjectExtension = u".proj";

/// A plain file name that is neither hidden nor taken for a backup.
bool IsValidProjectName(const QString& name);

QString BackupPathOf(const QString& projectFile);

/// The absolute path of the project file that the path stands for: its own, its backup's or an old project's.
QString ProjectPathOf(const QString& path);

/// Where the copy of a project's unsaved changes goes when it cannot be written beside the project (a full disk, a
/// read-only folder, a folder that is gone): the program's own data folder, under a name made of the project's path.
QString KeptCopyPathOf(const QString& projectFile);
/// Writes beside the kept copy which project it belongs to.
[[nodiscard]] bool NoteProjectOfKeptCopy(const QString& keptCopy, const QString& projectFile);
/// Removes the kept copy and its note.
void RemoveKeptCopy(const QString& keptCopy);
/// The project file of each kept copy in the data folder, the newest copy first.
QStringList ProjectsWithKeptCopies();

/// Also by way of links.
bool IsSameFile(const QString& first, const QString& second);

/// Gives the file the first free name of "old_P.qlpj", "old_P (2).qlpj", "old_P (3).qlpj" and so on, or, when a stopped
/// save of "P.qlpj" left it, of "old_P (interrupted save).qlpj" and so on. No file of any name is replaced.
/// The file's new path; empty when there is no such file; nothing when it could not be renamed, and `error` tells why.
[[nodiscard]] std::optional<QString> SetFileAside(const QString& path, QString* error = nullptr);

/// Gives the file that SetFileAside moved to `aside` its name again, unless another file has taken it meanwhile.
/// True when `aside` is empty.
bool TakeBackFromAside(const QString& aside, const QString& path);
