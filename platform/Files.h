#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// The most bytes that a reader takes from one file of a kind, each far above what that kind can hold.
namespace FileBound {
/// An image part: its head counts its length in 16 bits.
inline constexpr qint64 ImagePart = 1 << 20;
/// A compiled program: five image parts, enciphered.
inline constexpr qint64 UserCode = 16 << 20;
/// A program unit or a library unit.
inline constexpr qint64 Unit = 64 << 20;
/// A project, with every unit, table and picture in it.
inline constexpr qint64 Project = qint64(1) << 30;
/// A description or another XML document; a list of register values; a help page; a system table.
inline constexpr qint64 Document = 64 << 20;
/// A picture or a library of pictures.
inline constexpr qint64 Picture = 256 << 20;
/// A workbook: a sheet of 65,536 rows of long texts.
inline constexpr qint64 Workbook = 256 << 20;
} // namespace FileBound

/// Whether the path names a regular file (or a link to one) of at most `limit` bytes; `error` tells the user why not.
/// A device, a pipe or a folder is refused without being opened, since opening one can block or act on a device.
bool CheckReadableFile(const QString& path, qint64 limit, QString* error = nullptr);

/// Nothing when the file is not one that CheckReadableFile takes, or cannot be read to its end; `error` then tells the
/// user why. Never reads more than `limit` bytes, even from a file that grows while it is read.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 limit, QString* error = nullptr);

/// Creates or replaces the file, or the file that a link points to, keeping its rights. The bytes reach the disk under
/// a temporary name in the same folder first, so a failure, a kill or a power cut at any moment leaves the old file or
/// the new one, whole. That name is hidden and has a form that LeftoversOf alone takes for its own.
[[nodiscard]] bool WriteFileSafely(const QString& path, QByteArrayView bytes, QString* error = nullptr);

/// Why WriteFileSafely could not write the path now, in words for the user: a read-only file system, a folder that is
/// gone or closed to the user, a write-protected file. Nothing when it could, as far as the rights tell; a full disk
/// shows only in the write. Writes nothing.
std::optional<QString> WhyUnwritable(const QString& path);

/// What WriteFileSafely leaves of the path when it is stopped before the bytes got their name: whole or partial copies
/// under its temporary names in the same folder, the newest first. No file of any other name is among them.
QStringList LeftoversOf(const QString& path);

/// The path whose save was stopped when it left the file, if LeftoversOf takes the file for a leftover; else empty.
QString SavedPathOfLeftover(const QString& leftover);

enum class RenameResult { Renamed, NameTaken, Failed };

/// Gives the file a new name in one step, unless a file, a folder or a link, even a broken one, has that name: that is
/// never replaced. A file system that cannot refuse in the same step is looked at first, which leaves a moment in which
/// another program could take the name. `error` tells why it was not renamed.
[[nodiscard]] RenameResult RenameWithoutReplacing(const QString& from, const QString& to, QString* error = nullptr);

/// A folder of this process alone, made on first use and removed when the program ends. Files that one part of the
/// program hands to another go there, where they can meet nothing of the user's. Empty when it cannot be made.
QString PrivateWorkFolder();

/// Whether the name, joined to a folder, names a file directly inside it, on this and on other systems.
/// Every name that comes from a file, a PLC or a user is checked with this before it becomes part of a path.
bool IsPlainFileName(QStringView name);

/// Whether the path ends in the extension (".qlpj"), in any case.
bool HasExtension(QStringView path, QStringView extension);
