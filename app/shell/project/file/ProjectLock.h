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
    /// Nothing while another instance has the project. In a folder that cannot be written there is nothing to protect,
    /// and the lock is always given.
    static std::optional<CProjectLock> Take(const QString& projectFile);

    CProjectLock(CProjectLock&&) noexcept;
    CProjectLock& operator=(CProjectLock&&) noexcept;
    ~CProjectLock();

private:
    explicit CProjectLock(std::unique_ptr<QLockFile> file);

    std::unique_ptr<QLockFile> m_file;
};
