#pragma once

#include "app/framework/documents/EditorView.h"
#include "app/services/commands/CommandLayout.h"
#include "app/services/commands/CommandTable.h"

#include <set>
#include <span>
#include <vector>

/// What a feature brings to the frame: its commands, its menus and its tool bars. The feature fills it while it
/// registers; the frame adds it all before it first shows, behind its own menus and bars. A menu or bar tied to view
/// kinds shows only while a window or pane of one of them is active; one tied to none always shows.
class CFeatureCommands
{
public:
    using ViewKinds = std::set<ViewKind>;

    struct tagMenu
    {
        tagMenuEntry menu;
        ViewKinds shownFor;
    };

    struct tagAddition
    {
        /// One of MenuPlace.
        const char* place;
        std::vector<tagMenuEntry> entries;
    };

    struct tagToolBar
    {
        tagToolBarLayout layout;
        ViewKinds shownFor;
    };

    /// The rows have the form of the frame's command table. The rows must outlive the program's frame.
    void AddCommands(std::span<const tagCommandInfo> rows) { m_rows.insert(m_rows.end(), rows.begin(), rows.end()); }
    /// A menu of the menu bar, among the editors' menus.
    void AddMenu(tagMenuEntry menu, ViewKinds shownFor = {})
    {
        m_menus.push_back({std::move(menu), std::move(shownFor)});
    }
    /// Entries at a named place of one of the frame's menus.
    void AddToMenu(const char* place, std::vector<tagMenuEntry> entries)
    {
        m_additions.push_back({place, std::move(entries)});
    }
    void AddToolBar(tagToolBarLayout layout, ViewKinds shownFor = {})
    {
        m_toolBars.push_back({std::move(layout), std::move(shownFor)});
    }

    const std::vector<tagCommandInfo>& Rows() const { return m_rows; }
    const std::vector<tagMenu>& Menus() const { return m_menus; }
    const std::vector<tagAddition>& Additions() const { return m_additions; }
    const std::vector<tagToolBar>& ToolBars() const { return m_toolBars; }

private:
    std::vector<tagCommandInfo> m_rows;
    std::vector<tagMenu> m_menus;
    std::vector<tagAddition> m_additions;
    std::vector<tagToolBar> m_toolBars;
};
