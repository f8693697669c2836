#pragma once

// Where each command stands in the menus and on the tool bars.

#include "app/services/commands/Command.h"

#include <vector>

/// A command, a line, or a submenu.
struct tagMenuEntry
{
    tagMenuEntry(Command command) : command(command) {}
    tagMenuEntry(const char* name, const char* title, std::vector<tagMenuEntry> entries = {})
        : name(name), title(title), entries(std::move(entries))
    {}

    Command command = Command::Separator;
    /// The submenu's objectName; null for a command.
    const char* name = nullptr;
    /// Untranslated; the context is "Menu".
    const char* title = nullptr;
    std::vector<tagMenuEntry> entries;
};

struct tagToolBarLayout
{
    /// Tells the bars apart in the stored layout.
    int id;
    const char* title;
    bool startsRow;
    std::vector<Command> commands;
};

std::vector<tagMenuEntry> MenuBarLayout();
/// In the order in which they are docked.
std::vector<tagToolBarLayout> ToolBarLayouts();
