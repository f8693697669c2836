#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

/// Keeps other instances of the program away from a project file and its backup for as long as it lives.
/// A lock that a crash left behind does not count.
class CProjectLock
{
public:
    enum class Refusal {
        /// Another instance has the project.
        InUse,
        /// The folder can be written, but the lock file cannot (a full disk, for one), so nothing would keep another
        /// instance from writing the project too.
        Unwritable,
    };

    /// Nothing, and why in `refusal`, when the project cannot be kept for this instance alone. In a folder that cannot
    /// be written, the lock lies beside the copy of the changes in the program's data folder; where no lock can be
    /// written there either, there is nothing to protect, and the lock is always given.
    static std::optional<CProjectLock> Take(const QString& projectFile, Refusal* refusal = nullptr);

    /// The file whose existence keeps other instances away.
    static QString LockFilePath(const QString& projectFile);

    CProjectLock(CProjectLock&&) noexcept;
    CProjectLock& operator=(CProjectLock&&) noexcept;
    ~CProjectLock();

private:
    explicit CProjectLock(std::unique_ptr<QLockFile> file);
    /// Nothing is held when the folder of the lock file takes no files.
    static std::optional<CProjectLock> TakeFile(const QString& lockFile, Refusal* refusal);

    std::unique_ptr<QLockFile> m_file;
};
