#include "compiler/BuildFiles.h"

#include "datamodel/core/SystemFunctions.h"
#include "platform/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr char BuildFileExtension[] = ".ql_";

QString InPrivateFolder(const QString& name)
{
    const QString folder = PrivateWorkFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

/// Gives the first file that stayed.
QString DeleteMatching(const QDir& folder, const QRegularExpression& wanted)
{
    QString firstFailure;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden).filter(wanted)) {
        if (!g_fSafeDelFile(folder.filePath(name)) && firstFailure.isEmpty())
            firstFailure = folder.filePath(name);
    }
    return firstFailure;
}

} // namespace

QString PartFilePath(const QString& folder, const QString& base, EnumHardFileType type)
{
    return folder + u'/' + base + u'~' + QString::number(int(type)) + BuildFileExtension;
}

QString UploadedPartPath(const QString& folder, EnumHardFileType type)
{
    return PartFilePath(folder, g_fGetFileNameFromPath(folder), type);
}

QString CompiledLadderPath(const QString& caption)
{
    return InPrivateFolder(caption + BuildFileExtension);
}

QString UnitFilePath(const QString& caption, FileType language)
{
    const char* const extension = language == FileType::LD ? ".LD" : language == FileType::SFC ? ".SFC" : ".IL";
    return InPrivateFolder(caption + extension);
}

QString DeleteBuildFiles(const QString& userCodePath)
{
    QString firstFailure;
    if (const QString folder = PrivateWorkFolder(); !folder.isEmpty())
        firstFailure = DeleteMatching(QDir(folder), QRegularExpression(".*\\.ql_$"));

    const QFileInfo userCode(userCodePath);
    if (userCodePath.isEmpty() || !userCode.dir().exists())
        return firstFailure;
    // The whole image and its parts "<base>.ql_", "<base>~<type>.ql_"; an upload's parts "<folder>~<type>.ql_".
    const QString base = QRegularExpression::escape(userCode.completeBaseName());
    const QString uploadBase = QRegularExpression::escape(g_fGetFileNameFromPath(userCode.path()));
    const QRegularExpression wanted(
        QRegularExpression::anchoredPattern(QString("%1(~[0-9]+)?\\.ql_|%2~[0-9]+\\.ql_").arg(base, uploadBase)));
    const QString failure = DeleteMatching(userCode.dir(), wanted);
    return firstFailure.isEmpty() ? failure : firstFailure;
}
