/*
 * Registers on a chart view the commands it answers, each paired with a rule that says when it is
 * enabled, and opens the context menu that offers a subset of them. AddChartCommands runs one
 * helper per group. A handler reads the view's selection or cursor when it runs and passes the
 * edit on to the document. The bindings refer to the view and its document without owning them, so
 * both must live as long as the commands.
 */
#include "app/editors/ladder/sfc/SFCViewCommands.h"

#include "app/editors/ladder/sfc/SFCElementTools.h"
#include "app/editors/ladder/sfc/SFCPrintJob.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/editors/ladder/view/SharedCommands.h"
#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "app/services/commands/CommandRouter.h"
#include "platform/Archive.h"

namespace {

using enum Command;

// False when either the serializing or the clipboard fails. Cut depends on this result: it clears
// the elements only after a successful copy.
bool CopySelection(const CSFCView& view)
{
    CArchive archive = CArchive::ForStoring();
    CSFCElemList(view.Selection().GetElements()).Serialize(archive);
    return archive.Ok() && CClipboard().SetData(ClipboardFormat::Chart, archive.Bytes());
}

/// Why the elements cannot be pasted with the first of them at the cell; empty when they can.
QString PasteRefusal(const CSFCElemList& elements, tagElemPosition cell)
{
    const tagLDCellBlock block = BlockAround(elements);
    // The first element lands on the cell, and the others keep their distance from it. The block
    // may begin above or left of that element, so both ends are checked. With the first element in
    // column 3 and the block starting in column 1, a cell in column 1 is refused, because 1 < 3 -
    // 1 and the block would begin at column -1.
    const tagElemPosition first = elements.GetStartItem()->GetCoordinate();
    if (cell.Row + block.lastRow - block.firstRow > CSFCSelection::LastCell.Row ||
        cell.Row < first.Row - block.firstRow)
        return CSFCView::tr("The rows to paste do not fit into the chart here. Choose another row.");
    if (cell.Column + block.lastColumn - block.firstColumn > CSFCSelection::LastCell.Column ||
        cell.Column < first.Column - block.firstColumn)
        return CSFCView::tr("The columns to paste do not fit into the chart here. Choose another column.");
    return {};
}

void PasteAtCursor(CSFCView& view)
{
    CArchive archive = CArchive::ForLoading(CClipboard::GetData(ClipboardFormat::Chart).value_or(QByteArray()));
    CSFCElemList elements;
    elements.Serialize(archive);
    if (!archive.Ok())
        view.Services().prompts.Warn(CSFCView::tr("The elements on the clipboard cannot be read. Copy them again."));
    if (elements.empty())
        return;

    const tagElemPosition cursor = view.GetCursorPos();
    // PasteRefusal reads the start item of the list, so the test for an empty list must stay ahead
    // of it.
    if (const QString refusal = PasteRefusal(elements, cursor); !refusal.isEmpty()) {
        view.Services().prompts.Warn(refusal);
        return;
    }
    const tagElemPosition first = elements.GetStartItem()->GetCoordinate();
    // The offsets are the old position minus the new one: a first element in row 6 and a cursor in
    // row 2 give 4. The move comes before PlaceElements, which therefore receives the final
    // coordinates, and the same list then becomes the selection.
    elements.MoveAllElements(first.Row - cursor.Row, first.Column - cursor.Column);
    view.Document().PlaceElements(elements);
    view.SelectElements(elements);
}

void AddClipboardCommands(CSFCView& view)
{
    const auto hasElements = [&view] { return !view.Selection().GetElements().empty(); };
    const auto clear = [&view] { view.Document().ClearElements(view.Selection().GetElements()); };
    const auto cut = [&view, clear] {
        if (CopySelection(view))
            clear();
    };
    // Copying changes nothing, so it asks only for an unlocked view, while the commands that alter
    // the chart ask for an editable one.
    view.AddCommand(Copy, std::bind_front(CopySelection, std::cref(view)), WhenUnlocked(view, hasElements));
    view.AddCommand(Cut, cut, WhenEditable(view, hasElements));
    view.AddCommand(Clear, clear, WhenEditable(view, hasElements));
    // The rule looks only at the format on the clipboard. Whether the content can be read and fits
    // is found out when the command runs.
    view.AddCommand(Paste, std::bind_front(PasteAtCursor, std::ref(view)),
                    WhenEditable(view, [] { return CClipboard::HasData(ClipboardFormat::Chart); }));
}

void DeleteSelectedRows(CSFCView& view)
{
    // The block is taken once, before the first deletion. The same row number is deleted each time
    // because the rows below move up: rows 3 to 5 go with three calls for row 3. The first refusal
    // ends the loop and leaves the remaining rows.
    const tagLDCellBlock block = view.Selection().GetBlock();
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        if (!view.Document().DeleteRow(block.firstRow))
            return;
    }
}

void AddHistoryAndRowCommands(CSFCView& view)
{
    // std::bind_front stores copies of its arguments, so the document is bound through a pointer
    // and the view through std::ref.
    CSFCDoc* document = &view.Document();
    view.AddCommand(Undo, std::bind_front(&CSFCDoc::Undo, document),
                    WhenEditable(view, std::bind_front(&CSFCDoc::CanUndo, document)));
    view.AddCommand(Redo, std::bind_front(&CSFCDoc::Redo, document),
                    WhenEditable(view, std::bind_front(&CSFCDoc::CanRedo, document)));
    view.AddCommand(
        InsertRow, [&view] { view.Document().InsertRow(view.GetCursorPos().Row); }, WhenEditable(view));
    view.AddCommand(DeleteRows, std::bind_front(DeleteSelectedRows, std::ref(view)), WhenEditable(view));
}

void AddElementCommands(CSFCView& view)
{
    constexpr std::pair<Command, SFCKind> Elements[] = {
        {SfcInitialStep, SFCKind::InitialStep}, {SfcStep, SFCKind::Step}, {SfcLadderBlock, SFCKind::LadderBlock},
        {SfcTransition, SFCKind::Transition},   {SfcJump, SFCKind::Jump}, {SfcReset, SFCKind::Reset},
    };
    constexpr std::pair<Command, SFCBranch> Branches[] = {
        {SfcSelectionDivergence, SFCBranch::SelectionDivergence},
        {SfcSelectionConvergence, SFCBranch::SelectionConvergence},
        {SfcSimultaneousDivergence, SFCBranch::SimultaneousDivergence},
        {SfcSimultaneousConvergence, SFCBranch::SimultaneousConvergence},
    };
    // The tables are local, but each binding keeps its own copy of the kind or branch, so nothing
    // refers to them after the return.
    for (const auto& [command, kind] : Elements)
        view.AddCommand(command, std::bind_front(InsertElement, std::ref(view), kind), WhenEditable(view));
    for (const auto& [command, branch] : Branches)
        view.AddCommand(command, std::bind_front(InsertBranch, std::ref(view), branch), WhenEditable(view));

    // Properties are offered for a single element that has an inner ladder or is a jump. The
    // pointer is tested first, as there may be no single element.
    view.AddCommand(SfcProperties, std::bind_front(EditElementProperties, std::ref(view)), [&view] {
        const SFCElementPtr element = view.Selection().GetSingleElement();
        return view.Document().AcceptsCommands() && element &&
               (element->HasInnerLAD() || element->GetType() == SFCKind::Jump);
    });
}

void AddLineCommands(CSFCView& view)
{
    // The rule receives only the view; the drawing function also receives the extra arguments.
    // Both branch commands therefore share one rule and differ in the flag, true for down and
    // false for up.
    const auto add = [&view](Command command, auto rule, auto draw, auto... arguments) {
        view.AddCommand(command, std::bind_front(draw, std::ref(view), arguments...),
                        WhenEditable(view, std::bind_front(rule, std::cref(view))));
    };
    add(SfcVerticalLine, CanDrawVerticalLine, DrawVerticalLine);
    add(SfcHorizontalLine, CanDrawHorizontalLine, DrawHorizontalLine);
    add(SfcBranchDown, CanDrawBranchLine, DrawBranchLine, true);
    add(SfcBranchUp, CanDrawBranchLine, DrawBranchLine, false);
}

void AddNavigationCommands(CSFCView& view)
{
    view.AddCommand(SelectAll, std::bind_front(&CSFCView::SelectAll, &view), WhenUnlocked(view));
    view.AddCommand(ContextHelp, [&view] { view.Services().help.WinHelp(HelpContext::SFCEditor); });
    // An empty answer leaves the cursor where it is. A chosen row puts it in column 0.
    view.AddCommand(GotoLine, [&view] {
        if (const std::optional<int> row = AskForRow(view, CSFCElementBase::GetMaxRows()))
            view.SelectPosition({*row, 0});
    });
}

} // namespace

void AddChartCommands(CSFCView& view)
{
    AddClipboardCommands(view);
    AddHistoryAndRowCommands(view);
    AddElementCommands(view);
    AddLineCommands(view);
    AddNavigationCommands(view);
    AddPrintJobCommands<CSFCPrintJob>(view);
}

// Lists only command identifiers. What they do and when they are enabled comes from the
// registration in AddChartCommands, so an item added here needs its handler there.
void ShowChartMenu(CSFCView& view, QPoint position)
{
    view.Services().commands.ShowMenu(view, position,
                                      {SfcProperties, Separator, SfcInitialStep, SfcStep, SfcTransition, SfcJump,
                                       SfcReset, SfcLadderBlock, Separator, Undo, Redo, Separator, Cut, Copy, Paste,
                                       Clear, Separator, InsertRow, DeleteRows});
}
