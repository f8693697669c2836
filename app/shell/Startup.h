#pragma once

#include <QStringList>

/// Prepares the process before any window or command exists: language, default settings, look and the link's thread.
class CStartup
{
public:
    CStartup();
    ~CStartup();
    Q_DISABLE_COPY_MOVE(CStartup)
};

struct tagCommandLine
{
    /// Empty unless the command is to open a file. Printing and the like are ignored, with their files.
    QString project;
    bool showSplash = true;

    /// The arguments without the program's name.
    static tagCommandLine Parse(const QStringList& arguments);
};
