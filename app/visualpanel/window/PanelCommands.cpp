/*
 * Defines the commands of the visual panel and arranges them into its menus and tool bars. Rows
 * gives each command its text, icon, keys and traits, while three smaller tables tie commands to
 * the object type, alignment or zoom they stand for. The command lists for menus and bars are
 * derived from those tables at compile time, and small builder functions assemble them with
 * separators. AddVisualPanelCommands registers the rows, the frame menu and the layout bar; the
 * context menu and the pane's bar are returned to whoever asks for them.
 */
#include "app/visualpanel/window/PanelCommands.h"

#include "app/framework/documents/FeatureCommands.h"

#include <algorithm>
#include <array>

namespace {

using namespace PanelCommand;
using enum tagCommandInfo::Trait;

// The arrows and Backspace act only in the panel: everywhere else they stay the keys of the window.
constexpr tagCommandInfo Rows[] = {
    {Select, QT_TRANSLATE_NOOP("Command", "Select"), "edit-select", "", Checkable},
    {StaticText, QT_TRANSLATE_NOOP("Command", "Static Text"), "draw-text", "", Checkable},
    {StaticImage, QT_TRANSLATE_NOOP("Command", "Static Image"), "insert-image", "", Checkable},
    {BitLamp, QT_TRANSLATE_NOOP("Command", "Bit Lamp"), "panel-bit-lamp", "", Checkable},
    {WordLamp, QT_TRANSLATE_NOOP("Command", "Word Lamp"), "panel-word-lamp", "", Checkable},
    {ToggleSwitch, QT_TRANSLATE_NOOP("Command", "Toggle Switch"), "panel-toggle-switch", "", Checkable},
    {Numeric, QT_TRANSLATE_NOOP("Command", "Numeric"), "panel-numeric", "", Checkable},
    {BarGraph, QT_TRANSLATE_NOOP("Command", "Bar Graph"), "panel-bar-graph", "", Checkable},
    {Line, QT_TRANSLATE_NOOP("Command", "Line"), "draw-line", "", Checkable},
    {FreeLine, QT_TRANSLATE_NOOP("Command", "Freehand Line"), "draw-freehand", "", Checkable},
    {LinkedLine, QT_TRANSLATE_NOOP("Command", "Polyline"), "panel-linked-line", "", Checkable},
    {Arc, QT_TRANSLATE_NOOP("Command", "Arc"), "panel-arc", "", Checkable},
    {Ellipse, QT_TRANSLATE_NOOP("Command", "Ellipse"), "draw-ellipse", "", Checkable},
    {Pie, QT_TRANSLATE_NOOP("Command", "Pie"), "panel-pie", "", Checkable},
    {Rectangle, QT_TRANSLATE_NOOP("Command", "Rectangle"), "draw-rectangle", "", Checkable},
    {Polygon, QT_TRANSLATE_NOOP("Command", "Polygon"), "draw-polygon", "", Checkable},
    {Translate, QT_TRANSLATE_NOOP("Command", "Translate"), "panel-translate", "", Checkable},
    {RemoveLastPoint, QT_TRANSLATE_NOOP("Command", "Remove Last &Point"), "edit-undo", "Backspace", KeysInFocusOnly},

    {AlignLeft, QT_TRANSLATE_NOOP("Command", "Align Left Edges"), "align-horizontal-left"},
    {AlignHorizontalCentre, QT_TRANSLATE_NOOP("Command", "Align Horizontal Centres"), "align-horizontal-center"},
    {AlignRight, QT_TRANSLATE_NOOP("Command", "Align Right Edges"), "align-horizontal-right"},
    {AlignTop, QT_TRANSLATE_NOOP("Command", "Align Top Edges"), "align-vertical-top"},
    {AlignVerticalCentre, QT_TRANSLATE_NOOP("Command", "Align Vertical Centres"), "align-vertical-center"},
    {AlignBottom, QT_TRANSLATE_NOOP("Command", "Align Bottom Edges"), "align-vertical-bottom"},
    {SameWidth, QT_TRANSLATE_NOOP("Command", "Same Width"), "distribute-horizontal-equal"},
    {SameHeight, QT_TRANSLATE_NOOP("Command", "Same Height"), "distribute-vertical-equal"},
    {SameSize, QT_TRANSLATE_NOOP("Command", "Same Size"), "zoom-fit-best"},
    {DistributeHorizontally, QT_TRANSLATE_NOOP("Command", "Distribute Horizontally"), "distribute-horizontal-center"},
    {DistributeVertically, QT_TRANSLATE_NOOP("Command", "Distribute Vertically"), "distribute-vertical-center"},

    {BringToFront, QT_TRANSLATE_NOOP("Command", "Bring to Front"), "object-order-front"},
    {SendToBack, QT_TRANSLATE_NOOP("Command", "Send to Back"), "object-order-back"},
    {BringForward, QT_TRANSLATE_NOOP("Command", "Bring Forward"), "object-order-raise"},
    {SendBackward, QT_TRANSLATE_NOOP("Command", "Send Backward"), "object-order-lower"},

    {NudgeUp, QT_TRANSLATE_NOOP("Command", "Nudge Up"), "", "Up", KeysInFocusOnly},
    {NudgeDown, QT_TRANSLATE_NOOP("Command", "Nudge Down"), "", "Down", KeysInFocusOnly},
    {NudgeLeft, QT_TRANSLATE_NOOP("Command", "Nudge Left"), "", "Left", KeysInFocusOnly},
    {NudgeRight, QT_TRANSLATE_NOOP("Command", "Nudge Right"), "", "Right", KeysInFocusOnly},
    {BottomEdgeUp, QT_TRANSLATE_NOOP("Command", "Bottom Edge Up"), "", "Shift+Up", KeysInFocusOnly},
    {BottomEdgeDown, QT_TRANSLATE_NOOP("Command", "Bottom Edge Down"), "", "Shift+Down", KeysInFocusOnly},
    {RightEdgeLeft, QT_TRANSLATE_NOOP("Command", "Right Edge Left"), "", "Shift+Left", KeysInFocusOnly},
    {RightEdgeRight, QT_TRANSLATE_NOOP("Command", "Right Edge Right"), "", "Shift+Right", KeysInFocusOnly},

    {ShowGrid, QT_TRANSLATE_NOOP("Command", "Show &Grid"), "view-grid", "", Checkable},
    {SnapToGrid, QT_TRANSLATE_NOOP("Command", "S&nap to Grid"), "snap-nodes-cusp", "", Checkable},
    {ShowObjectFrames, QT_TRANSLATE_NOOP("Command", "Show Object &Frames"), "select-rectangular", "", Checkable},
    {EditPanel, QT_TRANSLATE_NOOP("Command", "&Edit Panel"), "panel-edit-mode", "", Checkable},
    {PanelProperties, QT_TRANSLATE_NOOP("Command", "Panel &Properties..."), "document-properties"},
    {ImageLibraries, QT_TRANSLATE_NOOP("Command", "Image &Libraries..."), "folder-pictures"},

    {Zoom400, QT_TRANSLATE_NOOP("Command", "400 %"), "", "", Checkable},
    {Zoom300, QT_TRANSLATE_NOOP("Command", "300 %"), "", "", Checkable},
    {Zoom200, QT_TRANSLATE_NOOP("Command", "200 %"), "", "", Checkable},
    {Zoom150, QT_TRANSLATE_NOOP("Command", "150 %"), "", "", Checkable},
    {Zoom100, QT_TRANSLATE_NOOP("Command", "100 %"), "", "", Checkable},
    {Zoom75, QT_TRANSLATE_NOOP("Command", "75 %"), "", "", Checkable},
    {Zoom50, QT_TRANSLATE_NOOP("Command", "50 %"), "", "", Checkable},
    {Zoom25, QT_TRANSLATE_NOOP("Command", "25 %"), "", "", Checkable},
};

// Pairs each drawing tool with the type of object it stands for; Select has the type None. The
// order here is also the order of the Draw menu and of the tools in the pane's bar.
constexpr tagToolCommand ToolRows[] = {
    {Select, ObjectType::None},
    {StaticText, ObjectType::StaticText},
    {StaticImage, ObjectType::StaticImage},
    {BitLamp, ObjectType::BitLamp},
    {WordLamp, ObjectType::WordLamp},
    {ToggleSwitch, ObjectType::ToggleSwitch},
    {Numeric, ObjectType::Numeric},
    {BarGraph, ObjectType::BarGraph},
    {Line, ObjectType::Line},
    {FreeLine, ObjectType::FreeLine},
    {LinkedLine, ObjectType::LinkedLine},
    {Arc, ObjectType::Arc},
    {Ellipse, ObjectType::Ellipse},
    {Pie, ObjectType::Pie},
    {Rectangle, ObjectType::Rectangle},
    {Polygon, ObjectType::Polygon},
    {Translate, ObjectType::Translate},
};

// Holds the commands that map to one Align value, the three size commands included. The two
// distribute commands have no such value here and are listed apart in Distributions.
constexpr tagAlignCommand AlignRows[] = {
    {AlignLeft, CPanelArranger::Align::Left},
    {AlignHorizontalCentre, CPanelArranger::Align::HorizontalCentre},
    {AlignRight, CPanelArranger::Align::Right},
    {AlignTop, CPanelArranger::Align::Top},
    {AlignVerticalCentre, CPanelArranger::Align::VerticalCentre},
    {AlignBottom, CPanelArranger::Align::Bottom},
    {SameWidth, CPanelArranger::Align::SameWidth},
    {SameHeight, CPanelArranger::Align::SameHeight},
    {SameSize, CPanelArranger::Align::SameSize},
};

// The zoom is given in tenths of a percent: 75 % is 750 and 400 % is 4000. The table runs from the
// largest to the smallest, and the Zoom menu shows it in that order.
constexpr tagZoomCommand ZoomRows[] = {
    {Zoom400, 4000}, {Zoom300, 3000}, {Zoom200, 2000}, {Zoom150, 1500},
    {Zoom100, 1000}, {Zoom75, 750},   {Zoom50, 500},   {Zoom25, 250},
};

// Pulls the command column out of a table. It takes any row type with a command member, and the
// array length follows from the table, so ToolRows with its 17 rows gives an array of 17 commands.
template <typename Row, size_t N>
constexpr std::array<Command, N> CommandsOf(const Row (&rows)[N])
{
    std::array<Command, N> commands{};
    std::ranges::transform(rows, commands.begin(), &Row::command);
    return commands;
}

// Because these lists come from the tables, a new row in ToolRows appears in the Draw menu and the
// pane's bar without another edit. It still needs its own entry in Rows for its text and icon. The
// arrays live as long as the program, so spans over them stay valid.
constexpr auto Tools = CommandsOf(ToolRows);
constexpr auto Alignments = CommandsOf(AlignRows);
constexpr Command Distributions[] = {DistributeHorizontally, DistributeVertically};
constexpr Command Orders[] = {BringToFront, SendToBack, BringForward, SendBackward};
constexpr auto Zooms = CommandsOf(ZoomRows);

// Works for both kinds of list: a vector of commands takes the values as they are, and a vector of
// menu entries builds one entry from each command.
template <typename Entry>
void Append(std::vector<Entry>& entries, std::span<const Command> commands)
{
    entries.insert(entries.end(), commands.begin(), commands.end());
}

// Makes menu entries unless told otherwise; the layout bar asks for plain commands with
// Entries<Command>.
template <typename Entry = tagMenuEntry>
std::vector<Entry> Entries(std::span<const Command> commands)
{
    std::vector<Entry> entries;
    Append(entries, commands);
    return entries;
}

// Gives the nine alignments and sizes, a separator and the two distributions, 12 entries in all.
// The frame's menu and the context menu both call this, so a change here shows in both.
tagMenuEntry AlignMenu()
{
    std::vector<tagMenuEntry> entries = Entries(Alignments);
    entries.emplace_back(Command::Separator);
    Append(entries, Distributions);
    return {"panelAlignMenu", QT_TRANSLATE_NOOP("Menu", "&Align"), std::move(entries)};
}

tagMenuEntry OrderMenu()
{
    return {"panelOrderMenu", QT_TRANSLATE_NOOP("Menu", "&Order"), Entries(Orders)};
}

/// The frame's menu parts the nudges from the edges; the context menu keeps them in one run.
tagMenuEntry NudgeMenu(bool parted)
{
    // The first four commands move the object and the last four shift its bottom or right edge.
    // With the separator the menu has nine entries, without it eight.
    std::vector<tagMenuEntry> entries = {NudgeUp, NudgeDown, NudgeLeft, NudgeRight};
    if (parted)
        entries.emplace_back(Command::Separator);
    entries.insert(entries.end(), {BottomEdgeUp, BottomEdgeDown, RightEdgeLeft, RightEdgeRight});
    return {"panelNudgeMenu", QT_TRANSLATE_NOOP("Menu", "&Nudge and Size"), std::move(entries)};
}

// clang-format off
tagMenuEntry PanelMenu()
{
    // Inside the braces a bare command becomes a plain entry, while a braced group of name, title
    // and entries becomes a submenu. The layout is kept by hand, which is why the formatter is
    // switched off around it.
    return {"visualPanelMenu", QT_TRANSLATE_NOOP("Menu", "P&anel"), {
        EditPanel, Command::Separator,
        {"panelToolsMenu", QT_TRANSLATE_NOOP("Menu", "&Draw"), Entries(Tools)},
        RemoveLastPoint, Command::Separator,
        AlignMenu(),
        OrderMenu(),
        NudgeMenu(true),
        Command::Separator,
        ShowGrid, SnapToGrid, ShowObjectFrames,
        {"panelZoomMenu", QT_TRANSLATE_NOOP("Menu", "&Zoom"), Entries(Zooms)},
        Command::Separator,
        PanelProperties, ImageLibraries,
    }};
}
// clang-format on

tagToolBarLayout PanelLayoutBar()
{
    // Starts from the alignments as plain commands and appends the other groups, each after a
    // separator: 9 + 1 + 2 + 1 + 4 = 17 entries.
    std::vector<Command> commands = Entries<Command>(Alignments);
    commands.push_back(Command::Separator);
    Append(commands, Distributions);
    commands.push_back(Command::Separator);
    Append(commands, Orders);
    return {444, QT_TRANSLATE_NOOP("Menu", "Panel Layout"), false, std::move(commands)};
}

} // namespace

std::span<const tagCommandInfo> PanelCommandRows()
{
    // The span refers to the static table itself, so callers may keep it for the whole run. The
    // same holds for the three functions below.
    return Rows;
}

std::span<const tagToolCommand> PanelToolCommands()
{
    return ToolRows;
}

std::span<const tagAlignCommand> PanelAlignCommands()
{
    return AlignRows;
}

std::span<const tagZoomCommand> PanelZoomCommands()
{
    return ZoomRows;
}

void AddVisualPanelCommands(CFeatureCommands& commands)
{
    // The menu and the bar hold only command values; their texts, icons and keys are in these
    // rows. Both are registered for the visual panel's kind of view.
    commands.AddCommands(Rows);
    commands.AddMenu(PanelMenu(), {ViewKind::VisualPanel});
    commands.AddToolBar(PanelLayoutBar(), {ViewKind::VisualPanel});
}

// clang-format off
tagMenuEntry PanelContextMenu()
{
    using Command::Separator;
    // The title is null, unlike that of the frame's menu, though both have the same name. The
    // editing commands at the top are general ones that have no entry in Rows. Switching the edit
    // mode, the drawing tools, removing a point and the zoom are left to the frame's menu.
    return {"visualPanelMenu", nullptr, {
        Command::Undo, Command::Redo, Separator,
        Command::Cut, Command::Copy, Command::Paste, Command::Clear, Command::SelectAll, Separator,
        AlignMenu(), OrderMenu(), NudgeMenu(false), Separator,
        ShowGrid, SnapToGrid, ShowObjectFrames, PanelProperties, ImageLibraries,
    }};
}
// clang-format on

std::vector<Command> PanelPaneBar()
{
    std::vector<Command> commands = {EditPanel, Command::Separator};
    Append(commands, Tools);
    commands.push_back(Command::Separator);
    // The three lists are arrays of different types and lengths, so each is turned into a span to
    // let one loop run over them. They follow each other without separators, 15 commands in a row,
    // unlike in the layout bar.
    for (const std::span<const Command> group :
         {std::span<const Command>(Alignments), std::span<const Command>(Distributions),
          std::span<const Command>(Orders)})
        Append(commands, group);
    // The closing separator makes the list end on a group boundary, so commands appended to the
    // result start a group of their own.
    commands.insert(commands.end(), {ShowGrid, SnapToGrid, ShowObjectFrames, Command::Separator});
    return commands;
}
