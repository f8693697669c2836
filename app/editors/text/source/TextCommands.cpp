/*
 * Registers the bookmark and line number commands and places them in the menus and on a tool bar.
 * What they do is not decided here: CTextBaseView adds the handlers under the same command names.
 */
#include "app/editors/text/source/TextCommands.h"

#include "app/framework/documents/FeatureCommands.h"

namespace {

using enum Command;
using enum tagCommandInfo::Trait;

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it unchanged, which lets the
// table be constexpr. The checkable row needs a state, for which the view passes WantsLineNumbers.
constexpr tagCommandInfo Rows[] = {
    {ToggleBookmark, QT_TRANSLATE_NOOP("Command", "&Toggle Bookmark"), "bookmark-new", "Ctrl+K"},
    {NextBookmark, QT_TRANSLATE_NOOP("Command", "&Next Bookmark"), "go-down-search", "F3"},
    {PreviousBookmark, QT_TRANSLATE_NOOP("Command", "&Previous Bookmark"), "go-up-search", "Shift+F3"},
    {ClearBookmarks, QT_TRANSLATE_NOOP("Command", "&Clear Bookmarks"), "bookmark-remove"},
    {ShowLineNumbers, QT_TRANSLATE_NOOP("Command", "Line &Numbers"), "format-list-ordered", "", Checkable},
};

} // namespace

void AddTextCommands(CFeatureCommands& commands)
{
    commands.AddCommands(Rows);
    commands.AddToMenu(MenuPlace::EditExtras, {{"bookmarksMenu",
                                                QT_TRANSLATE_NOOP("Menu", "Boo&kmarks"),
                                                {ToggleBookmark, NextBookmark, PreviousBookmark, ClearBookmarks}}});
    commands.AddToMenu(MenuPlace::ViewLines, {ShowLineNumbers});
    commands.AddToolBar(
        {10513, QT_TRANSLATE_NOOP("Menu", "Bookmarks"), false, {ToggleBookmark, NextBookmark, PreviousBookmark}});
}
