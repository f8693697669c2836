/*
 * Works out the names of the files that belong to a project, and moves or removes some of them.
 * Backups and files set aside stay in the project's folder, while kept copies go to the data
 * folder, each with a note that leads back to its project. The paths are computed afresh on each
 * call and no state is held, so a changed naming rule would lose sight of files already written.
 */
#include "app/shell/project/file/ProjectPaths.h"

#include "platform/Files.h"

#include "platform/Program.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace {

constexpr QChar BackupMark = u'^';
constexpr int MostAsideNames = 1000;

// "old_" and the name, with what tells the copies apart before the extension: "old_P (interrupted save) (2).qlpj".
QString AsidePathOf(const QString& path, int number)
{
    QString savedPath = SavedPathOfLeftover(path);
    const bool isLeftover = !savedPath.isEmpty();
    const QFileInfo file(isLeftover ? savedPath : path);
    QString name = "old_" + file.completeBaseName();
    if (isLeftover)
        name += " (" + QCoreApplication::translate("ProjectPaths", "interrupted save") + u')';
    // The first try carries no number: "old_P.qlpj" comes before "old_P (2).qlpj". The suffix is
    // put back last, so the copy keeps the extension of the project.
    if (number > 1)
        name += QString(" (%1)").arg(number);
    if (!file.suffix().isEmpty())
        name += u'.' + file.suffix();
    return file.dir().filePath(name);
}

QString WithPrefix(const QString& path, const QString& prefix)
{
    const QFileInfo file(path);
    return file.dir().filePath(prefix + file.fileName());
}

QString KeptCopiesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + ProductName + "/Recovery";
}

QString NoteOf(const QString& keptCopy)
{
    // The note's name ends in ".project", so the search for "*.qlpj" in ProjectsWithKeptCopies
    // does not take it for a copy.
    return keptCopy + ".project";
}

} // namespace

QString KeptCopyPathOf(const QString& projectFile)
{
    const QFileInfo file(projectFile);
    // The path is made absolute and cleaned first, so that different spellings such as
    // "a/../P.qlpj" and "P.qlpj" give the same tag. Links are not resolved.
    const QByteArray where = QFile::encodeName(QDir::cleanPath(file.absoluteFilePath()));
    const QString tag = QCryptographicHash::hash(where, QCryptographicHash::Sha1).toHex().left(16);
    // The tag tells the project; the name is for the eye. A folder takes names of 255 bytes at most, and the note and
    // the writer's temporary names add to this one: so many characters fit in any script.
    constexpr qsizetype shownCharacters = 40;
    QString shown = file.completeBaseName().left(shownCharacters);
    // The cut at 40 may fall between the two halves of a surrogate pair, and a lone half is no
    // valid character for a file name.
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    return KeptCopiesFolder() + '/' + shown + '-' + tag + ProjectExtension.toString();
}

bool NoteProjectOfKeptCopy(const QString& keptCopy, const QString& projectFile)
{
    return WriteFileSafely(NoteOf(keptCopy), QFileInfo(projectFile).absoluteFilePath().toUtf8());
}

void RemoveKeptCopy(const QString& keptCopy)
{
    // The copy goes first. If the note stays behind, it does no harm to the listing, which starts
    // from the copies.
    QFile::remove(keptCopy);
    QFile::remove(NoteOf(keptCopy));
}

QStringList ProjectsWithKeptCopies()
{
    QStringList projects;
    const QDir folder(KeptCopiesFolder());
    for (const QFileInfo& copy : folder.entryInfoList({'*' + ProjectExtension.toString()}, QDir::Files, QDir::Time)) {
        constexpr qint64 longestPath = 4096;
        const std::optional<QByteArray> note = ReadWholeFile(NoteOf(copy.filePath()), longestPath);
        const QString project = note ? QString::fromUtf8(*note) : QString();
        // A note counts when its project leads back to this very copy. One that is damaged or
        // belongs elsewhere gives another path and is passed over.
        if (!project.isEmpty() && KeptCopyPathOf(project) == copy.filePath())
            projects << project;
    }
    return projects;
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
    // The mark is taken off before the extension is exchanged, so "^P.proj" becomes "P.qlpj".
    if (name.startsWith(BackupMark))
        name.remove(0, 1);
    if (HasExtension(name, OldProjectExtension))
        name = name.chopped(OldProjectExtension.size()).append(ProjectExtension);
    return QDir::cleanPath(file.absoluteDir().filePath(name));
}

bool IsSameFile(const QString& first, const QString& second)
{
    const QString target = QFileInfo(first).canonicalFilePath();
    // The canonical path of a missing file is empty. Without the test for that, two different
    // missing files would count as the same.
    return first == second || (!target.isEmpty() && target == QFileInfo(second).canonicalFilePath());
}

std::optional<QString> SetFileAside(const QString& path, QString* error)
{
    const QFileInfo file(path);
    // For a link whose target is gone exists() is false, but the link still occupies the name, so
    // it is moved too.
    if (!file.exists() && !file.isSymLink())
        return QString();
    for (int number = 1; number <= MostAsideNames; ++number) {
        const QString aside = AsidePathOf(path, number);
        // The rename itself reports a taken name, so there is no gap between a check and the move
        // in which another program could take it. A real failure ends the search at once, and so
        // does the last of the 1000 names.
        switch (RenameWithoutReplacing(path, aside, error)) {
        case RenameResult::Renamed:
            return aside;
        case RenameResult::NameTaken:
            continue;
        case RenameResult::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool TakeBackFromAside(const QString& aside, const QString& path)
{
    return aside.isEmpty() || RenameWithoutReplacing(aside, path) == RenameResult::Renamed;
}
