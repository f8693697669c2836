#include "app/framework/dialogs/FileDialogNT.h"

#include "platform/Files.h"

#include <QStandardPaths>

QString UnusedFilePath(const QString& folder, const QString& name, const QString& extension)
{
    QString path = QString("%1/%2.%3").arg(folder, name, extension);
    for (int copy = 1; QFileInfo::exists(path); ++copy)
        path = QString("%1/%2 (%3).%4").arg(folder, name, QString::number(copy), extension);
    return path;
}

CFileDialogNT::CFileDialogNT(AcceptMode mode, const QString& extension, const QString& proposedName,
                             const QString& filter, QWidget* parent)
    : QFileDialog(parent, QString(), QString(), filter)
{
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    setDefaultSuffix(extension);
    const QString name = proposedName.trimmed();
    if (!IsPlainFileName(name))
        return;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString folder = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
    setDirectory(folder);
    selectFile(UnusedFilePath(folder, name, extension));
}
