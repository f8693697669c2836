#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

bool Failed(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// A new name survives a power cut only once its folder is on the disk too. Not every file system can promise that.
void SyncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

bool IsResource(const QString& path)
{
    return path.startsWith(u':');
}

bool RefuseAsNotAFile(const QString& path, QString* error)
{
    return Failed(error,
                  QCoreApplication::translate("Files", "%1 is not a file but a folder, a device or a pipe.").arg(path));
}

bool RefuseAsTooLarge(const QString& path, qint64 size, qint64 limit, QString* error)
{
    return Failed(error,
                  QCoreApplication::translate("Files", "%1 has %2 bytes, more than such a file can hold (%3 bytes).")
                      .arg(path)
                      .arg(size)
                      .arg(limit));
}

bool CheckStatus(const QString& path, const struct stat& status, qint64 limit, QString* error)
{
    if (!S_ISREG(status.st_mode))
        return RefuseAsNotAFile(path, error);
    return status.st_size <= limit || RefuseAsTooLarge(path, status.st_size, limit, error);
}

// Files of the program's resources are no files of the system.
std::optional<QByteArray> ReadResource(const QString& path, qint64 limit, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Failed(error, file.errorString());
        return std::nullopt;
    }
    if (file.size() > limit) {
        RefuseAsTooLarge(path, file.size(), limit, error);
        return std::nullopt;
    }
    return file.readAll();
}

// Files such as those of /proc tell no size, and a file may grow while it is read.
std::optional<QByteArray> ReadUpTo(int file, qint64 sizeHint, const QString& path, qint64 limit, QString* error)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(sizeHint, limit)) + 1);
    constexpr qsizetype Chunk = 1 << 16;
    for (;;) {
        // What the size promised is read into the room reserved for it, which is not copied again.
        const qsizetype start = bytes.size();
        const qsizetype room = bytes.capacity() > start ? bytes.capacity() - start : Chunk;
        bytes.resize(start + room);
        const ssize_t got = ::read(file, bytes.data() + start, size_t(room));
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0) {
            Failed(error, qt_error_string(errno));
            return std::nullopt;
        }
        bytes.resize(start + got);
        if (got == 0)
            return bytes;
        if (bytes.size() > limit) {
            RefuseAsTooLarge(path, bytes.size(), limit, error);
            return std::nullopt;
        }
    }
}

// QSaveFile tells nothing after a short write, and that is how a full disk shows. The number is errno's.
int WriteAll(int file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(file, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        bytes = bytes.sliced(written);
    }
    return 0;
}

} // namespace

bool CheckReadableFile(const QString& path, qint64 limit, QString* error)
{
    if (IsResource(path)) {
        const QFileInfo file(path);
        if (!file.exists())
            return Failed(error, qt_error_string(ENOENT));
        return file.isFile() ? file.size() <= limit || RefuseAsTooLarge(path, file.size(), limit, error)
                             : RefuseAsNotAFile(path, error);
    }
    struct stat status
    {};
    if (::stat(QFile::encodeName(path), &status) != 0)
        return Failed(error, qt_error_string(errno));
    return CheckStatus(path, status, limit, error);
}

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 limit, QString* error)
{
    if (IsResource(path))
        return ReadResource(path, limit, error);
    if (!CheckReadableFile(path, limit, error))
        return std::nullopt;

    // The path may have become a pipe since it was looked at: such an open returns at once, and the second look
    // refuses it.
    const int file = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        Failed(error, qt_error_string(errno));
        return std::nullopt;
    }
    struct stat status
    {};
    std::optional<QByteArray> bytes;
    if (::fstat(file, &status) != 0)
        Failed(error, qt_error_string(errno));
    else if (CheckStatus(path, status, limit, error))
        bytes = ReadUpTo(file, status.st_size, path, limit, error);
    ::close(file);
    return bytes;
}

bool WriteFileSafely(const QString& path, QByteArrayView bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failed(error, file.errorString());
    if (const int failure = WriteAll(file.handle(), bytes); failure != 0) {
        file.cancelWriting();
        return Failed(error, qt_error_string(failure));
    }
    // QSaveFile::commit ignores a failed sync, which is where a full network disk first shows.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return Failed(error, qt_error_string(errno));
    if (!file.commit())
        return Failed(error, file.errorString());
    SyncFolderOf(path);
    return true;
}

QStringList LeftoversOf(const QString& path)
{
    // QSaveFile writes "<name>.XXXXXX", six letters or digits.
    const QFileInfo file(path);
    const QString pattern =
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}");
    const QRegularExpression temporary(pattern);
    QStringList leftovers;
    for (const QFileInfo& candidate :
         file.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time)) {
        if (temporary.match(candidate.fileName()).hasMatch())
            leftovers << candidate.filePath();
    }
    return leftovers;
}

bool RenameReplacing(const QString& from, const QString& to, QString* error)
{
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return Failed(error, qt_error_string(errno));
    SyncFolderOf(to);
    return true;
}

QString PrivateWorkFolder()
{
    // Only its owner may enter it.
    static const QTemporaryDir folder;
    return folder.isValid() ? folder.path() : QString();
}

bool IsPlainFileName(QStringView name)
{
    const auto isForbidden = [](QChar character) {
        return character < u' ' || QStringView(u"/\\:*?\"<>|").contains(character);
    };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, isForbidden);
}

bool HasExtension(QStringView path, QStringView extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}
