/*
 * Keeps a short list of paths in the settings under numbered keys. Each change reads the list,
 * edits it in memory and writes every slot back.
 */
#include "app/shell/project/RecentFiles.h"

#include "datamodel/core/ConfigPersist.h"
#include "platform/Language.h"

namespace {

QString KeyOf(int index)
{
    return QString("RecentFiles/%1/File%2").arg(CurrentLanguage() == Language::Chinese ? "CHS" : "ENG").arg(index + 1);
}

void Store(const QStringList& paths)
{
    // Writes all four slots: past the end value() gives an empty string, which clears old entries,
    // and a fifth path is dropped.
    for (int index = 0; index < CRecentFiles::Capacity; ++index)
        CConfigPersist::WriteValue(KeyOf(index), paths.value(index));
}

} // namespace

QStringList CRecentFiles::List()
{
    QStringList paths;
    for (int index = 0; index < Capacity; ++index)
        paths << CConfigPersist::ReadText(KeyOf(index));
    paths.removeAll(QString());
    return paths;
}

void CRecentFiles::Add(const QString& path)
{
    QStringList paths = List();
    paths.removeAll(path);
    paths.prepend(path);
    Store(paths);
}

void CRecentFiles::Remove(const QString& path)
{
    QStringList paths = List();
    paths.removeAll(path);
    Store(paths);
}
