/*
 * Registers the commands of a ladder view: what a command runs, when it is enabled and, for a
 * toggle, whether it is checked. AddLadderCommands calls one function per group, and the closures
 * registered there run later, when a command is picked or its state is asked for. AddEdit closes
 * the input line before an edit and refreshes the cursor after it, and AddTool also leaves the
 * eraser mode. The closures keep references to the view, its helpers and the services, so those
 * have to outlive the commands.
 */
#include "app/editors/ladder/view/LDViewCommands.h"

#include "app/editors/ladder/view/LDPrintJob.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/editors/ladder/view/SharedCommands.h"
#include "app/framework/SettingDefaults.h"
#include "comm/link/CommRecords.h"
#include "datamodel/core/ConfigPersist.h"

namespace {

using enum Command;
using Rule = CCommandTarget::Rule;

void PasteAtCursor(CLDView& view, bool insertRows)
{
    IEditorEnvironment& environment = view.Services().environment;
    const bool overwrite = environment.GetOverwriteMode();
    // Inserting rows must not overwrite, so the mode is switched off around the paste and put back
    // below. A plain paste keeps the user's mode and starts from the lesser of the selection's two
    // corners.
    environment.SetOverwriteMode(overwrite && !insertRows);
    view.Document().Paste(insertRows ? view.GetCursorPos() : std::min(view.GetCursorPos(), view.Selection().GetEnd()),
                          insertRows);
    environment.SetOverwriteMode(overwrite);
}

void AddClipboardCommands(CLDView& view)
{
    const auto hasElements = [&view] { return view.Selection().SelectionHasElements(); };
    const auto copy = [&view] { return view.Document().CopyBlock(view.Selection().GetBlock()); };
    const auto cut = [&view, copy] {
        // Deletes only once the copy has succeeded, so a failed copy leaves the ladder as it was.
        if (copy())
            view.DeleteSelection();
    };
    const Rule canPaste = WhenEditable(view, CLDDoc::ClipboardHoldsLadder);
    view.AddCommand(Copy, copy, WhenUnlocked(view, hasElements));
    view.AddCommand(Cut, cut, WhenEditable(view, hasElements));
    view.AddCommand(Clear, std::bind_front(&CLDView::DeleteSelection, &view), WhenEditable(view, hasElements));
    view.AddCommand(Paste, std::bind_front(PasteAtCursor, std::ref(view), false), canPaste);
    view.AddCommand(PasteInsertingRows, std::bind_front(PasteAtCursor, std::ref(view), true), canPaste);
}

/// A command that edits around the cursor and shows the result at once.
void AddEdit(CLDView& view, Command command, std::function<void()> edit, Rule rule = {})
{
    // The edit is captured by value, since this function has returned by the time the command
    // runs. The final refresh ends the selection, so an edit that needs the block has to read it
    // itself, as the one for DeleteRows does.
    const auto run = [&view, edit] {
        view.Entry().CloseInputLine();
        edit();
        view.RefreshCursor(true, true, false);
    };
    view.AddCommand(command, run, WhenEditable(view, std::move(rule)));
}

/// An edit that chooses another tool than the eraser.
void AddTool(CLDView& view, Command command, std::function<void()> edit)
{
    AddEdit(view, command, [&view, edit] {
        view.Mouse().SetErasingLines(false);
        edit();
    });
}

void AddHistoryAndRowCommands(CLDView& view)
{
    CLDDoc& document = view.Document();
    AddEdit(view, Undo, std::bind_front(&CLDDoc::Undo, &document), std::bind_front(&CLDDoc::CanUndo, &document));
    AddEdit(view, Redo, std::bind_front(&CLDDoc::Redo, &document), std::bind_front(&CLDDoc::CanRedo, &document));
    AddEdit(view, InsertRow, [&] { document.InsertRow(view.GetCursorPos().Row); });
    AddEdit(view, DeleteRows, [&] {
        // The block is read before its rows go. On success the cursor moves to the first of them
        // in its old column: with rows 2 to 4 selected it lands in row 2, or in the end row if
        // that is now higher up. No redraw is asked for, since AddEdit refreshes afterwards.
        const tagLDCellBlock block = view.Selection().GetBlock();
        if (document.DeleteRows(block.firstRow, block.lastRow))
            view.SetCursorPos({block.firstRow, view.GetCursorPos().Column}, false);
    });
}

void AddElementCommands(CLDView& view)
{
    constexpr std::pair<Command, ElemKind> Elements[] = {
        {LadderOpenContact, ElemKind::LD},
        {LadderClosedContact, ElemKind::LDI},
        {LadderRisingContact, ElemKind::LDP},
        {LadderFallingContact, ElemKind::LDF},
        {LadderParallelContact, ElemKind::OrContact},
        {LadderCompareContact, ElemKind::Compare},
        {LadderStepContact, ElemKind::STL},
        {LadderCoil, ElemKind::Out},
        {LadderInstruction, ElemKind::Box},
        {LadderRisingEdge, ElemKind::EU},
        {LadderFallingEdge, ElemKind::ED},
        {LadderInvert, ElemKind::INV},
        {LadderHorizontalLine, ElemKind::HorizontalLine},
        {LadderVerticalLine, ElemKind::VerticalLine},
    };
    CLDEntry& entry = view.Entry();
    // The kind is bound by value, so the commands do not depend on the table, which is gone after
    // this function.
    for (const auto& [command, kind] : Elements)
        AddTool(view, command, std::bind_front(&CLDEntry::InsertElement, &entry, kind));
    AddTool(view, LadderCall, [&] { entry.InsertCall(); });
    // Added as an edit and not as a tool, so the eraser mode stays as it is.
    AddEdit(view, LadderCommentLine, std::bind_front(&CLDEntry::InsertCommentLine, &entry),
            std::bind_front(&CLDEntry::HasRoomForCommentLine, &entry));
    view.AddCommand(LadderElementComment, std::bind_front(&CLDEntry::EditElementComments, &entry),
                    std::bind_front(&CLDEntry::CanEditElementComments, &entry));
}

void AddContactKindCommands(CLDView& view)
{
    constexpr std::pair<Command, ElemKind> Contacts[] = {{LadderMakeOpenContact, ElemKind::LD},
                                                         {LadderMakeClosedContact, ElemKind::LDI},
                                                         {LadderMakeRisingContact, ElemKind::LDP},
                                                         {LadderMakeFallingContact, ElemKind::LDF}};
    for (const auto& [command, kind] : Contacts) {
        AddEdit(view, command, std::bind_front(&CLDDoc::ChangeContactKind, &view.Document(), kind),
                [&view, wanted = kind] {
                    const LDElementPtr contact = view.Selection().ContactAtCursor();
                    return contact && contact->GetType() != wanted;
                });
    }
}

void AddLineCommands(CLDView& view)
{
    CLDDoc& document = view.Document();
    CLDMouse& mouse = view.Mouse();
    // SetCursorPos clamps, so the position is read back rather than computed. From {3, 5}, erasing
    // to the left moves to {3, 4} and deletes there, which leaves the cursor ready for the next
    // line to the left. The closures below copy this local function, as it ends with the scope.
    const auto moveBy = [&view](int rows, int columns) {
        view.SetCursorPos({view.GetCursorPos().Row + rows, view.GetCursorPos().Column + columns}, false);
        return view.GetCursorPos();
    };
    AddEdit(view, LadderInsertHorizontalLine,
            [&] { document.InsertAtCursor({.Kind = ElemKind::HorizontalLine}, LDInsertMode::Insert); });
    AddTool(view, LadderEraseVerticalLine, [&] { document.DeleteVerticalLine(view.GetCursorPos()); });
    AddEdit(view, LadderEraseLineLeft, [&document, moveBy] { document.DeleteHorizontalLine(moveBy(0, -1)); });
    AddEdit(view, LadderEraseLineAbove, [&document, moveBy] { document.DeleteVerticalLine(moveBy(-1, 0)); });
    view.AddCommand(
        LadderEraseLinesMode, [&] { mouse.SetErasingLines(!mouse.IsErasingLines()); }, WhenEditable(view),
        [&] { return mouse.IsErasingLines(); });
}

void SetCommentFlags(CLDView& view, bool shown)
{
    // The list is empty on a locked unit, so there nothing changes and the document is not marked
    // as modified.
    for (const LDElementPtr& element : view.Selection().GetElements()) {
        element->SetCommentFlag(shown);
        view.Document().SetModifiedFlag(true);
    }
    view.PostWatchListRebuild();
}

void AddCommentFlagCommands(CLDView& view)
{
    const CLDSelection& selection = view.Selection();
    for (const bool shown : {true, false}) {
        const auto run = [&view, shown] { SetCommentFlags(view, shown); };
        // For a lone cursor GetBlock covers the whole element beneath it, so the shared function
        // also works from the middle of a wide element. The command for one element needs an
        // instruction name and a flag that would really change; the command for a block asks for
        // neither.
        view.AddCommand(shown ? LadderShowComment : LadderHideComment, run, [&selection, shown] {
            const LDElementPtr element = selection.IsSingle() ? selection.ElementAtCursor() : nullptr;
            return element && !element->GetInstructionName().isEmpty() && element->GetCommentFlag() != shown;
        });
        view.AddCommand(shown ? LadderShowComments : LadderHideComments, run,
                        WhenUnlocked(view, [&selection] { return !selection.IsSingle(); }));
    }
}

void AddDisplayCommands(CLDView& view)
{
    constexpr std::pair<Command, quint32> CommentLines[] = {
        {CommentLinesNone, 0}, {CommentLinesTwo, 2}, {CommentLinesFour, 4}};
    for (const auto& [command, lines] : CommentLines) {
        view.AddCommand(command, std::bind_front(&CLDView::SetCommentLines, &view, lines), WhenUnlocked(view),
                        [count = lines] { return CConfigPersist::ReadNumber(Setting::ElemCommentLines) == count; });
    }

    const auto formats = [] { return CConfigPersist::ReadFlag(Setting::LDAutoFormat); };
    const auto toggleFormat = [&view, formats] {
        // The setting is written first, because AutoFormat reads it: switching on can format at
        // once, and switching off leaves the ladder as it is.
        CConfigPersist::WriteValue(Setting::LDAutoFormat, !formats());
        view.AutoFormat(CLDDoc::FormatKind::Requested);
    };
    view.AddCommand(LadderAutoFormat, toggleFormat, WhenUnlocked(view), formats);

    IEditorEnvironment& environment = view.Services().environment;
    view.AddCommand(
        LadderToggleOverwrite, [&] { environment.ToggleOverwriteMode(); }, {},
        [&] { return environment.GetOverwriteMode(); });
}

void GoToLine(CLDView& view)
{
    // AskForRow gets the number of rows, which is the end row + 1, and its answer is used as a row
    // counted from 0. No answer leaves the cursor where it is.
    if (const std::optional<int> row = AskForRow(view, view.Document().GetEndRow() + 1))
        view.SetCursorPos({*row, 0}, true);
}

void ShowHelp(CLDView& view)
{
    IHelp& help = view.Services().help;
    // Null in an empty cell and on a locked unit alike, so both get the general page. The order of
    // the tests below matters: the instruction's own help is reached by an element that has a name
    // and matched none of the earlier cases.
    const LDElementPtr element = view.Selection().ElementAtCursor();
    if (!element)
        help.WinHelp(HelpContext::LadderEditor);
    else if (element->GetType() == ElemKind::Comment)
        help.WinHelp(HelpContext::LadderComment);
    else if (IsLineKind(element->GetType()) || element->GetCommentFlag())
        help.WinHelp(HelpContext::LadderLines);
    else if (element->GetInstructionName().isEmpty())
        help.WinHelp(HelpContext::Contents);
    else
        help.ShowInstructionHelp(element->GetInstructionName());
}

void AddNavigationCommands(CLDView& view)
{
    IToolWindows& tools = view.Services().tools;
    const auto selectAll = [&view] {
        view.Entry().CloseInputLine();
        view.Selection().SelectAll();
        // Recomputing would reduce the selection to the cursor again, so it is off. Scrolling is
        // off too, and the view stays where it is.
        view.RefreshCursor(false, false, false);
    };
    view.AddCommand(SelectAll, selectAll, WhenUnlocked(view));
    view.AddCommand(Find, [&] { tools.ShowFindReplaceDlg(FindPage::Find); });
    view.AddCommand(Replace, [&] { tools.ShowFindReplaceDlg(FindPage::Replace); });
    view.AddCommand(GotoLine, [&] { GoToLine(view); });
    view.AddCommand(ContextHelp, [&] { ShowHelp(view); });
}

void AddOnlineCommands(CLDView& view)
{
    CLDOnline* online = &view.Online();
    const tagServices& services = view.Services();
    const Rule monitoring = std::bind_front(&CLDOnline::IsMonitoring, online);
    const Rule canWriteBit = std::bind_front(&CLDOnline::CanWriteBit, online);
    const Rule canWriteEdge = std::bind_front(&CLDOnline::CanWriteEdge, online);
    // These three build closures that hold the pointer and the argument by value, so they stay
    // valid after the builder and this function have returned.
    const auto dialog = [online](DebugMonitorMode mode) { return [=] { online->ShowWriteDialog(mode); }; };
    const auto bit = [online](bool on) { return [=] { online->WriteBit(on); }; };
    const auto edge = [online](ElementEdge kind) { return [=] { online->WriteEdge(kind); }; };

    view.AddCommand(WriteOn, bit(true), canWriteBit);
    view.AddCommand(WriteOff, bit(false), canWriteBit);
    view.AddCommand(WriteRisingEdge, edge(ElementEdge::Rising), canWriteEdge);
    view.AddCommand(WriteFallingEdge, edge(ElementEdge::Falling), canWriteEdge);
    view.AddCommand(WriteValues, dialog(DebugMonitorMode::Write), monitoring);
    view.AddCommand(Force, dialog(DebugMonitorMode::Force), monitoring);
    view.AddCommand(FreeForce, dialog(DebugMonitorMode::Free), std::bind_front(&CLDOnline::CanFreeForce, online));
    // Bound to the monitor itself, so neither cursor nor selection plays a part.
    view.AddCommand(FreeAllForces, std::bind_front(&IMonitor::FreeAllForcedElements, &services.monitor), monitoring);
    view.AddCommand(ShowForces, [&] { services.tools.ShowDebugMonitorDlg(); });
}

void AddPrintCommands(CLDView& view)
{
    // The same rule is passed for the setup and for the print job, to keep them off while the view
    // monitors.
    const auto offline = [&view] { return !view.Online().IsMonitoring(); };
    view.AddCommand(PrintSetup, std::bind_front(ShowPrintSetup, &view), offline);
    AddPrintJobCommands<CLDPrintJob>(view, offline);
}

} // namespace

void AddLadderCommands(CLDView& view)
{
    AddClipboardCommands(view);
    AddHistoryAndRowCommands(view);
    AddElementCommands(view);
    AddContactKindCommands(view);
    AddLineCommands(view);
    AddCommentFlagCommands(view);
    AddDisplayCommands(view);
    AddNavigationCommands(view);
    AddOnlineCommands(view);
    AddPrintCommands(view);
}
