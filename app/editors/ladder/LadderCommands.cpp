/*
 * Describes the commands of the ladder and SFC windows and arranges them in menus and tool bars.
 * Rows is the one table with each command's text, icon, keys and traits; the functions below it
 * build menus and bars that name the commands by their identifiers alone. AddLadderCommands hands
 * the table and then the finished layouts to the feature's commands. What a command does when
 * chosen is not decided here.
 */
#include "app/editors/ladder/LadderCommands.h"

#include "app/framework/documents/FeatureCommands.h"

namespace {

using enum Command;
using enum tagCommandInfo::Trait;

// Commands may share keys when no window enables both, as the ladder's and the chart's do.
constexpr tagCommandInfo Rows[] = {
    {CommentLinesNone, QT_TRANSLATE_NOOP("Command", "&No Comments"), "", "", Checkable},
    {CommentLinesTwo, QT_TRANSLATE_NOOP("Command", "&Two Comment Lines"), "", "", Checkable},
    {CommentLinesFour, QT_TRANSLATE_NOOP("Command", "&Four Comment Lines"), "", "", Checkable},
    {LadderOpenContact, QT_TRANSLATE_NOOP("Command", "Normally &Open Contact..."), "ld-open", "F5"},
    {LadderClosedContact, QT_TRANSLATE_NOOP("Command", "Normally &Closed Contact..."), "ld-closed", "F6"},
    {LadderRisingContact, QT_TRANSLATE_NOOP("Command", "&Rising-Edge Contact..."), "ld-rising-contact"},
    {LadderFallingContact, QT_TRANSLATE_NOOP("Command", "&Falling-Edge Contact..."), "ld-falling-contact"},
    {LadderParallelContact, QT_TRANSLATE_NOOP("Command", "&Parallel Contact..."), "ld-parallel", "Shift+F5"},
    {LadderCompareContact, QT_TRANSLATE_NOOP("Command", "Co&mparison..."), "ld-compare", "Shift+F6"},
    {LadderStepContact, QT_TRANSLATE_NOOP("Command", "&Step Contact..."), "ld-step"},
    {LadderCoil, QT_TRANSLATE_NOOP("Command", "Coi&l..."), "ld-coil", "F7"},
    {LadderInstruction, QT_TRANSLATE_NOOP("Command", "&Instruction..."), "ld-instruction", "F8"},
    {LadderCall, QT_TRANSLATE_NOOP("Command", "Subroutine C&all..."), "ld-call", "Shift+F8"},
    {LadderRisingEdge, QT_TRANSLATE_NOOP("Command", "Rising Edge of Power Flow (E&U)"), "ld-rising"},
    {LadderFallingEdge, QT_TRANSLATE_NOOP("Command", "Falling Edge of Power Flow (E&D)"), "ld-falling"},
    {LadderInvert, QT_TRANSLATE_NOOP("Command", "I&nvert Power Flow"), "ld-invert"},
    {LadderHorizontalLine, QT_TRANSLATE_NOOP("Command", "&Horizontal Line"), "ld-horizontal", "F9"},
    {LadderVerticalLine, QT_TRANSLATE_NOOP("Command", "&Vertical Line"), "ld-vertical", "Shift+F9"},
    {LadderInsertHorizontalLine, QT_TRANSLATE_NOOP("Command", "&Insert Horizontal Line")},
    {LadderEraseVerticalLine, QT_TRANSLATE_NOOP("Command", "&Erase Vertical Line"), "ld-erase-vertical", "Shift+Del",
     FocusOnly},
    {LadderEraseLineLeft, QT_TRANSLATE_NOOP("Command", "Erase Line to the &Left")},
    {LadderEraseLineAbove, QT_TRANSLATE_NOOP("Command", "Erase Line &Above")},
    {LadderEraseLinesMode, QT_TRANSLATE_NOOP("Command", "Erase Lines with the &Mouse"), "draw-eraser", "", Checkable},
    {LadderCommentLine, QT_TRANSLATE_NOOP("Command", "Commen&t Line..."), "edit-comment"},
    {LadderElementComment, QT_TRANSLATE_NOOP("Command", "Comment on &Elements..."), "tag-edit", "Ctrl+E"},
    {LadderMakeOpenContact, QT_TRANSLATE_NOOP("Command", "Normally &Open"), "ld-open"},
    {LadderMakeClosedContact, QT_TRANSLATE_NOOP("Command", "Normally &Closed"), "ld-closed"},
    {LadderMakeRisingContact, QT_TRANSLATE_NOOP("Command", "&Rising Edge"), "ld-rising-contact"},
    {LadderMakeFallingContact, QT_TRANSLATE_NOOP("Command", "&Falling Edge"), "ld-falling-contact"},
    {LadderShowComment, QT_TRANSLATE_NOOP("Command", "Show Element as Comment")},
    {LadderHideComment, QT_TRANSLATE_NOOP("Command", "Show Element Normally")},
    {LadderShowComments, QT_TRANSLATE_NOOP("Command", "Show Selection as Comment")},
    {LadderHideComments, QT_TRANSLATE_NOOP("Command", "Show Selection Normally")},
    {LadderToggleOverwrite, QT_TRANSLATE_NOOP("Command", "Overwrite Mode"), "", "", Checkable},
    {LadderAutoFormat, QT_TRANSLATE_NOOP("Command", "Align Outputs Automatically"), "format-justify-right", "",
     Checkable},
    {LadderFormatRemovesEmptyRows, QT_TRANSLATE_NOOP("Command", "Remove Empty Rows When Aligning"), "", "", Checkable},
    {SfcInitialStep, QT_TRANSLATE_NOOP("Command", "&Initial Step"), "sfc-initial-step", "Shift+F5"},
    {SfcStep, QT_TRANSLATE_NOOP("Command", "&Step"), "sfc-step", "F5"},
    {SfcTransition, QT_TRANSLATE_NOOP("Command", "&Transition"), "sfc-transition", "F6"},
    {SfcJump, QT_TRANSLATE_NOOP("Command", "&Jump"), "sfc-jump", "F7"},
    {SfcReset, QT_TRANSLATE_NOOP("Command", "&Reset"), "sfc-reset", "Shift+F7"},
    {SfcLadderBlock, QT_TRANSLATE_NOOP("Command", "&Ladder Block"), "sfc-ladder-block", "F8"},
    {SfcSelectionDivergence, QT_TRANSLATE_NOOP("Command", "Selection &Divergence"), "sfc-selection-divergence"},
    {SfcSelectionConvergence, QT_TRANSLATE_NOOP("Command", "Selection &Convergence"), "sfc-selection-convergence"},
    {SfcSimultaneousDivergence, QT_TRANSLATE_NOOP("Command", "Si&multaneous Divergence"),
     "sfc-simultaneous-divergence"},
    {SfcSimultaneousConvergence, QT_TRANSLATE_NOOP("Command", "Simultaneous C&onvergence"),
     "sfc-simultaneous-convergence"},
    {SfcVerticalLine, QT_TRANSLATE_NOOP("Command", "&Vertical Line"), "sfc-vertical", "Shift+F9"},
    {SfcHorizontalLine, QT_TRANSLATE_NOOP("Command", "&Horizontal Line"), "sfc-horizontal", "F9"},
    {SfcBranchDown, QT_TRANSLATE_NOOP("Command", "Branch Do&wnward"), "sfc-branch-down"},
    {SfcBranchUp, QT_TRANSLATE_NOOP("Command", "Branch &Upward"), "sfc-branch-up"},
    {SfcProperties, QT_TRANSLATE_NOOP("Command", "Element &Properties..."), "document-properties", "Ctrl+E"},
};

// clang-format off
tagMenuEntry LadderMenu()
{
    // Among the entries of this level each letter marked with & occurs once (O, C, R, F, P, M, S,
    // L, I, A, U, D, N, E and G), so a new entry needs another letter or none. The submenus start
    // afresh: "Normally &Open" can use O again because it stands in the contact submenu.
    // QT_TRANSLATE_NOOP only marks a title for the translators and leaves the English text in
    // place, so the title has to be looked up later under the same context, "Menu".
    return {"ladderMenu", QT_TRANSLATE_NOOP("Menu", "&Ladder"), {
        LadderOpenContact, LadderClosedContact, LadderRisingContact, LadderFallingContact, LadderParallelContact,
        LadderCompareContact, LadderStepContact, Separator,
        LadderCoil, LadderInstruction, LadderCall, Separator,
        LadderRisingEdge, LadderFallingEdge, LadderInvert, Separator,
        {"linesMenu", QT_TRANSLATE_NOOP("Menu", "Lin&es"), {
            LadderHorizontalLine, LadderInsertHorizontalLine, LadderVerticalLine, Separator,
            LadderEraseVerticalLine, LadderEraseLineLeft, LadderEraseLineAbove, LadderEraseLinesMode,
        }},
        {"contactKindMenu", QT_TRANSLATE_NOOP("Menu", "Chan&ge Contact To"), {
            LadderMakeOpenContact, LadderMakeClosedContact, LadderMakeRisingContact, LadderMakeFallingContact,
        }},
        {"ladderCommentsMenu", QT_TRANSLATE_NOOP("Menu", "Comments"), {
            LadderCommentLine, LadderElementComment, Separator,
            LadderShowComment, LadderHideComment, LadderShowComments, LadderHideComments,
        }},
        Separator,
        LadderAutoFormat, LadderFormatRemovesEmptyRows,
    }};
}

// The counterpart of LadderMenu for the other view. Several keys mean something else here: F5 is
// the step instead of the open contact, and Shift+F5 the initial step instead of the parallel
// contact. A key changed in one group of rows therefore has to be compared with the rest of its
// own group, not with the other one.
tagMenuEntry SfcMenu()
{
    // The marked letters differ throughout this menu as well, which is why some stand inside a
    // word: "Si&multaneous Divergence" takes M because S belongs to the step, and "Do&wnward"
    // takes W because D belongs to the selection divergence.
    return {"sfcMenu", QT_TRANSLATE_NOOP("Menu", "&SFC"), {
        SfcInitialStep, SfcStep, SfcTransition, SfcJump, SfcReset, SfcLadderBlock, Separator,
        SfcSelectionDivergence, SfcSelectionConvergence, SfcSimultaneousDivergence, SfcSimultaneousConvergence,
        Separator,
        SfcVerticalLine, SfcHorizontalLine, SfcBranchDown, SfcBranchUp, Separator,
        SfcProperties,
    }};
}

// A submenu for a place in an existing menu, not a menu of its own. Its three rows are Checkable,
// so the current number of comment lines can be shown with a mark.
tagMenuEntry CommentsMenu()
{
    return {"commentsMenu", QT_TRANSLATE_NOOP("Menu", "Element &Comments"), {
        CommentLinesNone, CommentLinesTwo, CommentLinesFour,
    }};
}

// A selection from LadderMenu in the same order, without separators. Each command here has an icon
// name in Rows; one without, such as LadderInsertHorizontalLine, is left to the menu.
tagToolBarLayout LadderBar()
{
    return {10520, QT_TRANSLATE_NOOP("Menu", "Ladder"), false,
            {LadderOpenContact, LadderClosedContact, LadderRisingContact, LadderFallingContact, LadderParallelContact,
             LadderCompareContact, LadderCoil, LadderInstruction, LadderCall, LadderRisingEdge, LadderFallingEdge,
             LadderInvert, LadderHorizontalLine, LadderVerticalLine, LadderEraseVerticalLine}};
}

// Takes the menu's commands up to the horizontal line. The two branch commands and the properties
// are reached through SfcMenu, although they have icons too.
tagToolBarLayout SfcBar()
{
    return {10538, QT_TRANSLATE_NOOP("Menu", "SFC"), false,
            {SfcInitialStep, SfcStep, SfcTransition, SfcJump, SfcReset, SfcLadderBlock, SfcSelectionDivergence,
             SfcSelectionConvergence, SfcSimultaneousDivergence, SfcSimultaneousConvergence, SfcVerticalLine,
             SfcHorizontalLine}};
}
// clang-format on

} // namespace

// A new command needs its row in Rows first, as the text, icon and keys are written nowhere else
// here, and then a place in a menu or bar if it is to be seen there. LadderToggleOverwrite shows
// that a row may do without either.
void AddLadderCommands(CFeatureCommands& commands)
{
    commands.AddCommands(Rows);
    // Each of the two menus is tied to one kind of view, so the ladder's entries and the SFC
    // entries don't share a menu.
    commands.AddMenu(LadderMenu(), {ViewKind::LD});
    commands.AddMenu(SfcMenu(), {ViewKind::SFC});
    // The comment choices name no view kind; they go to the place that MenuPlace::ViewComments
    // stands for.
    commands.AddToMenu(MenuPlace::ViewComments, {CommentsMenu()});
    // Unlike the menus, the bars are handed over without a view kind.
    commands.AddToolBar(LadderBar());
    commands.AddToolBar(SfcBar());
}
