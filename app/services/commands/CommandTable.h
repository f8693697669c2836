#pragma once

#include "app/services/commands/Command.h"

#include <QIcon>

#include <span>

struct tagCommandInfo
{
    enum Trait {
        Checkable = 1,
        /// Edits the selection. While a pane has the focus it goes no further: Delete in the project tree must
        /// never delete in the editor beside it.
        FocusOnly = 2,
        /// Refused while no project is open, and the refusal says to open one.
        NeedsProject = 4,
        /// Refused while an operation is under way or the PLC is monitored, and the refusal says which.
        WaitsForIdle = 8,
        /// Its keys act only while the focus is in a target that answers them, never through the active window:
        /// the arrows move a panel's objects only in the panel, and stay the keys of every other window. Its menu
        /// entries follow the usual route.
        KeysInFocusOnly = 16,
    };

    Command command;
    /// Untranslated; the context is "Command".
    const char* text;
    const char* icon = "";
    const char* shortcut = "";
    int traits = 0;
};

std::span<const tagCommandInfo> CommandTable();

/// Our own ":/icons/<name>.svg", or else the icon theme's icon of that name.
QIcon NamedIcon(const QString& name);

/// A menu entry's text without the mark of its key: "&Download to PLC..." and "下载到 PLC(&D)..." become
/// "Download to PLC..." and "下载到 PLC...".
QString StripMnemonic(QString text);
/// The command as a sentence, a button or a help page names it: also without the ellipsis of a menu entry.
QString PlainCommandName(QString text);
