#pragma once

#include <QStringList>

/// The projects that were last open, the latest first. They are kept in the settings, one list for each language.
class CRecentFiles
{
public:
    CRecentFiles() = delete;

    static constexpr int Capacity = 4;

    static QStringList List();
    static void Add(const QString& path);
    static void Remove(const QString& path);
};
