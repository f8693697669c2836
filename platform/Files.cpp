#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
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

// A temporary copy is named ".<name>.unsaved-" and eight letters or digits: hidden, and of a form that no person
// gives a copy of their own, so that whatever the program takes for its own leftover is its own.
constexpr char TemporaryMarker[] = ".unsaved-";
constexpr qsizetype TemporaryTagLength = 8;
constexpr int TemporaryNameTries = 100;

QString TemporaryPrefixOf(const QString& fileName)
{
    return u'.' + fileName + QLatin1StringView(TemporaryMarker);
}

bool IsTagCharacter(QChar character)
{
    return character.isDigit() || (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

bool IsTemporaryName(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix))
        return false;
    const QStringView tag = QStringView(name).sliced(prefix.size());
    return tag.size() == TemporaryTagLength && std::ranges::all_of(tag, IsTagCharacter);
}

QString RandomTag()
{
    constexpr QStringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (qsizetype index = 0; index < TemporaryTagLength; ++index)
        tag += alphabet[QRandomGenerator::global()->bounded(int(alphabet.size()))];
    return tag;
}

// A link keeps being a link: what is replaced is the file that it points to.
QString FinalTargetOf(const QString& path)
{
    constexpr int deepestLink = 128;
    QFileInfo file(path);
    for (int depth = 0; depth < deepestLink && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

mode_t ModeOf(const QString& path)
{
    struct stat status
    {};
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0666;
}

// Made as a new file would be, with the rights that the user's mask leaves.
int CreateTemporaryBeside(const QString& target, QString* temporary, QString* error)
{
    const QFileInfo file(target);
    const QString prefix = file.dir().filePath(TemporaryPrefixOf(file.fileName()));
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        *temporary = prefix + RandomTag();
        const int handle = ::open(QFile::encodeName(*temporary), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST) {
            if (handle < 0)
                Failed(error, qt_error_string(errno));
            return handle;
        }
    }
    Failed(error, qt_error_string(EEXIST));
    return -1;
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

// A short write is how a full disk shows. The number is errno's.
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

// For a file system that cannot refuse a taken name in the rename itself, such as some network disks.
int RenameUnlessTaken(const QByteArray& source, const QByteArray& target)
{
    struct stat status
    {};
    if (::lstat(target, &status) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(source, target);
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
    const QString target = FinalTargetOf(path);
    const QFileInfo existing(target);
    if (existing.isDir())
        return RefuseAsNotAFile(target, error);
    if (const std::optional<QString> why = WhyUnwritable(target))
        return Failed(error, *why);

    QString temporary;
    const int file = CreateTemporaryBeside(target, &temporary, error);
    if (file < 0)
        return false;
    const auto abandon = [&](int failure) {
        ::close(file);
        ::unlink(QFile::encodeName(temporary));
        return Failed(error, qt_error_string(failure));
    };
    if (existing.exists() && ::fchmod(file, ModeOf(target)) != 0)
        return abandon(errno);
    if (const int failure = WriteAll(file, bytes); failure != 0)
        return abandon(failure);
    // A file system that cannot sync (EINVAL) cannot be helped; any other failure is where a full network disk
    // first shows.
    if (::fsync(file) != 0 && errno != EINVAL)
        return abandon(errno);
    if (::close(file) != 0) {
        const int failure = errno;
        ::unlink(QFile::encodeName(temporary));
        return Failed(error, qt_error_string(failure));
    }
    if (std::rename(QFile::encodeName(temporary), QFile::encodeName(target)) != 0) {
        const int failure = errno;
        ::unlink(QFile::encodeName(temporary));
        return Failed(error, qt_error_string(failure));
    }
    SyncFolderOf(target);
    return true;
}

std::optional<QString> WhyUnwritable(const QString& path)
{
    const QFileInfo file(FinalTargetOf(path));
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("Files", "The folder %1 does not exist, or no longer exists.").arg(folder);
    const auto because = [&](int failure, const QString& closed) -> std::optional<QString> {
        if (failure == EROFS)
            return QCoreApplication::translate("Files", "The disk or share that holds %1 is read-only.").arg(folder);
        return failure == EACCES || failure == EPERM ? closed : qt_error_string(failure);
    };
    // The file is replaced by a new one made beside it, so the folder must take new files.
    if (::access(QFile::encodeName(folder), W_OK | X_OK) != 0) {
        const int failure = errno;
        return because(failure,
                       QCoreApplication::translate("Files", "You may not create files in the folder %1.").arg(folder));
    }
    if (file.exists() && ::access(QFile::encodeName(file.filePath()), W_OK) != 0) {
        const int failure = errno;
        return because(failure, QCoreApplication::translate("Files", "The file %1 is write-protected.")
                                    .arg(QDir::toNativeSeparators(file.filePath())));
    }
    return std::nullopt;
}

QStringList LeftoversOf(const QString& path)
{
    const QFileInfo file(FinalTargetOf(path));
    const QString prefix = TemporaryPrefixOf(file.fileName());
    QStringList leftovers;
    for (const QFileInfo& candidate :
         file.dir().entryInfoList({prefix + '*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time)) {
        if (IsTemporaryName(candidate.fileName(), prefix))
            leftovers << candidate.filePath();
    }
    return leftovers;
}

QString SavedPathOfLeftover(const QString& leftover)
{
    const QFileInfo file(leftover);
    const QString name = file.fileName();
    const qsizetype savedNameLength = name.size() - 1 - QLatin1StringView(TemporaryMarker).size() - TemporaryTagLength;
    if (savedNameLength <= 0)
        return {};
    const QString savedName = name.sliced(1, savedNameLength);
    return IsTemporaryName(name, TemporaryPrefixOf(savedName)) ? file.dir().filePath(savedName) : QString();
}

RenameResult RenameWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result = ::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))
        result = RenameUnlessTaken(source, target);
    if (result == 0) {
        SyncFolderOf(to);
        return RenameResult::Renamed;
    }
    const int failure = errno;
    Failed(error, qt_error_string(failure));
    return failure == EEXIST ? RenameResult::NameTaken : RenameResult::Failed;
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
