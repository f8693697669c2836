#pragma once

// How commands stand in menus and on tool bars.

#include "app/services/commands/Command.h"

#include <QString>

#include <functional>
#include <vector>

/// A command, a line, a submenu, or a place where the features put their own entries.
struct tagMenuEntry
{
    tagMenuEntry(Command command) : command(command) {}
    tagMenuEntry(const char* name, const char* title, std::vector<tagMenuEntry> entries = {})
        : name(name), title(title), entries(std::move(entries))
    {}

    /// A named place of a frame menu; the features' entries for it come there, in the order of their registration.
    static tagMenuEntry Place(const char* name) { return {name, nullptr}; }
    bool IsPlace() const { return name && !title; }

    Command command = Command::Separator;
    /// The submenu's objectName, or the place's name; null for a command.
    const char* name = nullptr;
    /// Untranslated; the context is "Menu". Null for a place.
    const char* title = nullptr;
    std::vector<tagMenuEntry> entries;
};

/// An entry of a context menu that is no command, such as one of the objects under the pointer or a word to find.
struct tagMenuChoice
{
    QString text;
    std::function<void()> choose;
    bool enabled = true;
};

/// The places of the frame's menus where the features put their own entries.
namespace MenuPlace {
/// On the menu bar, after the Project menu: the editors' own menus.
inline constexpr char EditorMenus[] = "editorMenus";
inline constexpr char EditExtras[] = "editExtras";
inline constexpr char ViewLines[] = "viewLines";
inline constexpr char ViewComments[] = "viewComments";
inline constexpr char ProjectAdditions[] = "projectAdditions";
inline constexpr char DebugTools[] = "debugTools";
inline constexpr char Wizards[] = "wizards";
} // namespace MenuPlace

struct tagToolBarLayout
{
    /// Tells the bars apart in the stored layout.
    int id;
    /// Untranslated; the context is "Menu".
    const char* title;
    bool startsRow;
    std::vector<Command> commands;
};
