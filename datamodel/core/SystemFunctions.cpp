/*
 * Wraps file, folder and resource access and supplies a paint device for measuring pages. The
 * functions keep no state of their own and report failure through their results. Deleting by
 * pattern goes through g_fSafeDelFile for each match.
 */
#include "datamodel/core/SystemFunctions.h"

#include "catalogue/Almanac.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/files/Crypter.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>

#include <thread>

void InitQLResourceDLL()
{
    CConfigPersist::SetDefalutValue(CCrypter::KeySetting, CCrypter::DefaultKey);
}

QString g_fGetConfigPath()
{
    return g_ModulesFolder();
}

bool g_fFileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool g_fDirExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

QString g_fGetFileNameFromPath(const QString& path)
{
    // Without a separator both searches give -1, so the name starts at 0. Only the last extension
    // goes: "a/b.tar.gz" gives "b.tar".
    const QString name = path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    const qsizetype point = name.lastIndexOf('.');
    return point < 0 ? name : name.first(point);
}

QString g_fDeleteFiles(const QString& pattern)
{
    // Without an open project the folder is empty, which must not come to mean the root or the working folder.
    const qsizetype slash = pattern.lastIndexOf('/');
    // "name" gives -1 and "/name" gives 0, so both are turned away here.
    if (slash <= 0)
        return {};

    // Brackets are ordinary characters in a project's name, so Qt's own wildcards would match too much.
    const QString expression =
        QRegularExpression::escape(pattern.mid(slash + 1)).replace("\\*", ".*").replace("\\?", ".");
    // Escaping comes first, then the escaped wildcards are turned back: "a[1]*" becomes
    // "a\[1\].*". The anchors make the whole name match, so "*.tmp" leaves "x.tmp2" alone.
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(expression),
                                    QRegularExpression::CaseInsensitiveOption);
    const QDir folder(pattern.first(slash));
    QString firstFailure;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden).filter(wanted)) {
        // A failure does not end the loop; the remaining matches are still tried.
        if (!g_fSafeDelFile(folder.filePath(name)) && firstFailure.isEmpty())
            firstFailure = folder.filePath(name);
    }
    return firstFailure;
}

bool g_fSafeDelFile(const QString& path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool GetFileDataFromFile(const QString& path, QByteArray& data)
{
    const QByteArray bytes = ReadWholeFile(path, FileBound::Document).value_or(QByteArray());
    if (bytes.isEmpty())
        return false;
    // The zero byte counts in the size, so a file of 10 bytes gives 11. On failure the caller's
    // data is left as it was.
    data = bytes + '\0';
    return true;
}

bool GetFileDataFromResource(const QString& name, const QString& type, QByteArray& data)
{
    QFile resource(":/" + type + '/' + name);
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    // No zero byte is added here, and an empty resource counts as success.
    data = resource.readAll();
    return true;
}

void g_Delay(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::unique_ptr<QPagedPaintDevice> g_fSimulatePrintDC(const QPageLayout& layout, int dotsPerInch)
{
    if (!layout.isValid() || dotsPerInch <= 0)
        return nullptr;
    auto* const scratch = new QBuffer;
    scratch->open(QIODevice::WriteOnly);
    auto device = std::make_unique<QPdfWriter>(scratch);
    // The writer needs the buffer until it has finished its document. As a child, the buffer is
    // deleted by the QObject base destructor, which runs after the writer's own.
    scratch->setParent(device.get());
    device->setResolution(dotsPerInch);
    device->setPageLayout(layout);
    return device;
}
