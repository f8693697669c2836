#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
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

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    Failed(error, file.errorString());
    return std::nullopt;
}

bool WriteFileSafely(const QString& path, QByteArrayView bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        return Failed(error, file.errorString());
    // QSaveFile::commit ignores a failed sync, which is where a full network disk first shows.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return Failed(error, qt_error_string(errno));
    if (!file.commit())
        return Failed(error, file.errorString());
    SyncFolderOf(path);
    return true;
}

bool RenameReplacing(const QString& from, const QString& to, QString* error)
{
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return Failed(error, qt_error_string(errno));
    SyncFolderOf(to);
    return true;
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
