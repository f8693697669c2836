#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Nothing when the file cannot be read to its end; `error` then tells the user why.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error = nullptr);

/// Creates or replaces the file. The bytes reach the disk under another name first, so a failure, a kill or a power
/// cut at any moment leaves the old file or the new one, whole.
[[nodiscard]] bool WriteFileSafely(const QString& path, QByteArrayView bytes, QString* error = nullptr);

/// Gives the file a new name in one step, replacing a file that has it.
[[nodiscard]] bool RenameReplacing(const QString& from, const QString& to, QString* error = nullptr);

/// Whether the name, joined to a folder, names a file directly inside it, on this and on other systems.
/// Every name that comes from a file, a PLC or a user is checked with this before it becomes part of a path.
bool IsPlainFileName(QStringView name);

/// Whether the path ends in the extension (".qlpj"), in any case.
bool HasExtension(QStringView path, QStringView extension);
