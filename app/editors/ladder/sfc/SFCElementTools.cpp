/*
 * Turns the insert, draw and property commands of a chart's view into new or changed elements. A
 * command reads the cursor or the selection, builds elements in memory and hands them to the
 * document through PlaceElements or SwapElement. An element already in the chart isn't edited in
 * place: a new stroke or property goes into a copy that then takes its place. The horizontal and
 * branch commands dereference their source line unchecked, so the matching Can function must have
 * returned true for the same cursor and selection.
 */
#include "app/editors/ladder/sfc/SFCElementTools.h"

#include "app/editors/ladder/sfc/DlgSFCInput.h"
#include "app/editors/ladder/sfc/DlgSFCTrans.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/program/sfc/SFCLine.h"
#include "datamodel/program/sfc/SFCStringChecker.h"

namespace {

using LinePtr = std::shared_ptr<CSFCLine>;

// Bit flags, so that one int describes a whole line cell: Up | Down | Right is 1 + 2 + 8 = 11.
// Parallel is no direction but a property of the cell's line.
enum Stroke { Up = 1, Down = 2, Left = 4, Right = 8, Parallel = 16 };

tagElemPosition Beside(tagElemPosition cell, int rows, int columns)
{
    return {cell.Row + rows, cell.Column + columns};
}

SFCElementPtr NewLine(tagElemPosition cell, int strokes)
{
    return std::make_shared<CSFCLine>(cell, strokes & Up, strokes & Down, strokes & Left, strokes & Right,
                                      strokes & Parallel);
}

SFCElementPtr NewTransition(tagElemPosition cell)
{
    SFCElementPtr transition = CSFCElementBase::CreateElem(SFCKind::Transition, cell);
    transition->GetLDData()->InitAsTrans();
    return transition;
}

// The first unused number may lie outside the range that the module allows for this kind. The user
// is then warned and the null result makes InsertElement place nothing.
SFCElementPtr NewStep(CSFCView& view, SFCKind kind)
{
    const CSFCDoc& document = view.Document();
    const int number = document.GetChart().GetFirstUnuseID(kind, document.GetGlobals());
    if (CSFCStringChecker::CheckIDInRange(number, kind, view.Services().module.GetHDSetQueryer()))
        return document.CreateStep(QString("S%1").arg(number), {}, view.GetCursorPos());
    const QString name = kind == SFCKind::InitialStep ? CSFCView::tr("Initial step") : CSFCView::tr("Normal step");
    view.Services().prompts.Warn(CSFCView::tr("%1: every number that this PLC has for it is in use.").arg(name));
    return nullptr;
}

// Unlike in NewStep, the number isn't checked against the module's ranges. If 3 is the first
// unused number, the block is named LAD3.
SFCElementPtr NewLadderBlock(const CSFCView& view)
{
    const int number = view.Document().GetChart().GetFirstUnuseID(SFCKind::LadderBlock, view.Document().GetGlobals());
    return CSFCElementBase::CreateElem(SFCKind::LadderBlock, view.GetCursorPos(), QString("LAD%1").arg(number));
}

// With the setting off, the element points to S0 without a question, and EditElementProperties can
// change that later. A cancelled dialog gives null, so nothing is placed.
SFCElementPtr NewJumpOrReset(CSFCView& view, SFCKind kind)
{
    QString target = "S0";
    if (CConfigPersist::ReadFlag(Setting::SFCAsksJumpTarget)) {
        CDlgSFCInput dialog(view.Document(), kind, CDlgSFCInput::Mode::New, {}, {}, &view);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        target = dialog.GetAddress();
    }
    // The dialog gives an address, but the chart may be showing symbols.
    view.Document().ConvertAddressForm(target);
    return CSFCElementBase::CreateElem(kind, view.GetCursorPos(), target);
}

/// Null when the user was refused, or cancelled.
SFCElementPtr NewElement(CSFCView& view, SFCKind kind)
{
    switch (kind) {
    case SFCKind::InitialStep:
    case SFCKind::Step:
        return NewStep(view, kind);
    case SFCKind::LadderBlock:
        return NewLadderBlock(view);
    case SFCKind::Transition:
        return NewTransition(view.GetCursorPos());
    // Whatever isn't listed above is treated as a jump or reset, which is why a line must not be
    // passed in.
    default:
        return NewJumpOrReset(view, kind);
    }
}

// Fills a block of two by two cells with `cell` at its top left. A selection has a transition in
// each branch and uses all four cells. Simultaneous branches share one transition in the left
// column, so one cell on the right stays free. With the cursor at {4, 2}, a selection divergence
// puts lines at {4, 2} and {4, 3} and transitions at {5, 2} and {5, 3}.
CSFCElemList BranchPattern(SFCBranch branch, tagElemPosition cell)
{
    const tagElemPosition right = Beside(cell, 0, 1);
    const tagElemPosition below = Beside(cell, 1, 0);
    const tagElemPosition belowRight = Beside(cell, 1, 1);
    // The left line cell passes the flow straight through and opens to the right. Its right
    // neighbour has just one vertical stroke: Down where paths split, Up where they join.
    constexpr int Fork = Up | Down | Right;
    switch (branch) {
    case SFCBranch::SelectionDivergence:
        return {NewLine(cell, Fork), NewLine(right, Down | Left), NewTransition(below), NewTransition(belowRight)};
    case SFCBranch::SelectionConvergence:
        return {NewTransition(cell), NewTransition(right), NewLine(below, Fork), NewLine(belowRight, Up | Left)};
    case SFCBranch::SimultaneousDivergence:
        return {NewTransition(cell), NewLine(below, Fork | Parallel), NewLine(belowRight, Down | Left | Parallel)};
    case SFCBranch::SimultaneousConvergence:
        return {NewLine(cell, Fork | Parallel), NewLine(right, Up | Left | Parallel), NewTransition(below)};
    }
    return {};
}

// SelectPosition ignores a cell that CanBeUsed rejects. If that happens to the cell below, the
// cursor stays on the new element.
void PlaceAndGoBelow(CSFCView& view, const SFCElementPtr& element)
{
    view.SelectPosition(element->GetCoordinate());
    view.Document().PlaceElements({element});
    view.SelectPosition(Beside(element->GetCoordinate(), 1, 0));
}

// Sets one connection, chosen by the setter passed in, and keeps the other strokes. The argument
// itself stays unchanged, because SwapElement needs both the old line and its replacement.
LinePtr Connected(const CSFCLine& line, void (CSFCLine::*connect)(bool))
{
    auto copy = std::make_shared<CSFCLine>(line);
    (*copy.*connect)(true);
    return copy;
}

LinePtr SelectedLine(const CSFCView& view)
{
    return AsSFCLine(view.Selection().GetSingleElement());
}

bool NothingSelected(const CSFCView& view)
{
    return view.Selection().GetElements().empty();
}

/// The line from which a new one goes right.
LinePtr SourceLine(const CSFCView& view)
{
    return NothingSelected(view) ? AsSFCLine(view.Document().GetChart().GetLeftElement(view.GetCursorPos()))
                                 : SelectedLine(view);
}

// An element above isn't enough; it must also be able to connect on its lower side.
bool FlowComesFromAbove(const CSFCView& view, tagElemPosition cell)
{
    const SFCElementPtr above = view.Document().GetChart().GetUpElement(cell);
    return above && above->IsDownConnectable();
}

/// Joins a line with those further strokes to the right of the source.
void ExtendRight(CSFCView& view, const CSFCLine& source, int strokes)
{
    // The new cell inherits the parallel property of its source, so a simultaneous branch stays
    // one as it grows.
    CSFCElemList lines{
        NewLine(Beside(source.GetCoordinate(), 0, 1), strokes | Left | (source.IsParallel() ? Parallel : 0))};
    // The source needs a right stroke to meet the new cell. Its altered copy goes into the same
    // PlaceElements call, so that both changes form one step.
    if (!source.IsRightConnect())
        lines.push_back(Connected(source, &CSFCLine::SetRightConnect));
    view.Document().PlaceElements(lines);
}

// An empty cell below gets a line with an upper stroke, and the cursor moves under it: from {3, 1}
// the line goes to {4, 1} and the cursor to {5, 1}. A line there without an upper stroke gains one
// and the cursor stays. Any other element is left alone.
void ContinueBelow(CSFCView& view, tagElemPosition cell)
{
    const SFCElementPtr below = view.Document().GetChart().GetDownElement(cell);
    if (!below)
        PlaceAndGoBelow(view, NewLine(Beside(cell, 1, 0), Up));
    else if (const LinePtr line = AsSFCLine(below); line && !line->IsUpConnect())
        view.Document().SwapElement(line, Connected(*line, &CSFCLine::SetUpConnect));
}

/// How the dialog ended that filled in the copy of an element.
struct tagPropertyAnswer
{
    bool changed = false;
    // Independent of `changed`: the user may go on to the ladder without having altered anything,
    // and then the original element's ladder is opened.
    bool opensLadder = false;
};

tagPropertyAnswer AskForCondition(CSFCView& view, CSFCElementBase& transition)
{
    CDlgSFCTrans dialog(transition.GetComment(), &view);
    // The comparison must run before SetComment overwrites the old text. An unchanged comment
    // doesn't count as a change, which spares the swap, and with it the closing of the ladder,
    // when the user only wants to go on to the ladder.
    const bool changed = dialog.exec() == QDialog::Accepted && dialog.GetComment() != transition.GetComment();
    transition.SetComment(dialog.GetComment());
    return {changed, dialog.WantsLadder()};
}

tagPropertyAnswer AskForAddress(CSFCView& view, CSFCElementBase& element)
{
    CDlgSFCInput dialog(view.Document(), element.GetType(), CDlgSFCInput::Mode::Modify, element.GetSoftAddr(),
                        element.GetComment(), &view);
    // Acceptance alone counts as a change here, without a comparison. After a cancel the copy is
    // filled in all the same, but the caller then doesn't swap it in.
    const bool changed = dialog.exec() == QDialog::Accepted;
    QString address = dialog.GetAddress();
    view.Document().ConvertAddressForm(address);
    element.SetSoftAddr(address);
    element.SetComment(dialog.GetComment());
    return {changed, dialog.WantsLadder()};
}

} // namespace

void InsertElement(CSFCView& view, SFCKind kind)
{
    // Must come first, since NewElement takes its cell from GetCursorPos(). After a right click
    // inside a selected block, the context cell can differ from the cursor.
    view.SelectContextCell();
    if (const SFCElementPtr element = NewElement(view, kind))
        PlaceAndGoBelow(view, element);
}

void InsertBranch(CSFCView& view, SFCBranch branch)
{
    const tagElemPosition cell = view.GetCursorPos();
    view.Document().PlaceElements(BranchPattern(branch, cell));
    // The patterns are two rows high, so the cursor goes two rows down. Without the clamp, a
    // branch near the last row would give a cell outside the chart.
    view.SelectPosition(CSFCSelection::Clamped(Beside(cell, 2, 0)));
}

bool CanDrawVerticalLine(const CSFCView& view)
{
    if (view.GetCursorPos().Row == 0)
        return false;
    // A selected line qualifies while its lower side is open, or when flow reaches it from above.
    // An empty cell needs that flow, and a selection of anything else is refused.
    if (const LinePtr line = SelectedLine(view))
        return !line->IsDownConnect() || FlowComesFromAbove(view, line->GetCoordinate());
    return NothingSelected(view) && FlowComesFromAbove(view, view.GetCursorPos());
}

void DrawVerticalLine(CSFCView& view)
{
    CSFCDoc& document = view.Document();
    const LinePtr line = SelectedLine(view);
    // Once the rule has been checked, no line means an empty cell. It gets an upper stroke and the
    // cursor stays on it, so that a further call with this line selected adds the lower stroke and
    // moves on.
    if (!line) {
        view.SelectPosition(view.GetCursorPos());
        document.PlaceElements({NewLine(view.GetCursorPos(), Up)});
        return;
    }
    const tagElemPosition cell = line->GetCoordinate();
    // The strokes already there decide the step. Only a lower one: continue in the cell below. No
    // lower one either, but flow from above: join that first. Otherwise add the lower stroke if it
    // is missing and move down, so a line at {3, 1} with just an upper stroke leaves the cursor at
    // {4, 1}.
    if (!line->IsUpConnect() && line->IsDownConnect()) {
        ContinueBelow(view, cell);
    } else if (!line->IsUpConnect() && FlowComesFromAbove(view, cell)) {
        document.SwapElement(line, Connected(*line, &CSFCLine::SetUpConnect));
    } else {
        if (!line->IsDownConnect())
            document.SwapElement(line, Connected(*line, &CSFCLine::SetDownConnect));
        view.SelectPosition(Beside(cell, 1, 0));
    }
}

bool CanDrawHorizontalLine(const CSFCView& view)
{
    const LinePtr source = SourceLine(view);
    // From an empty cell, the left neighbour may already reach right, because the new cell is
    // still to be drawn. A selected line must lack its right stroke, as adding that is all the
    // command would do.
    return view.GetCursorPos().Row > 0 && source && (NothingSelected(view) || !source->IsRightConnect());
}

void DrawHorizontalLine(CSFCView& view)
{
    const LinePtr source = SourceLine(view);
    if (!NothingSelected(view))
        view.Document().SwapElement(source, Connected(*source, &CSFCLine::SetRightConnect));
    else if (source->IsLeftConnect() || source->IsRightConnect())
        ExtendRight(view, *source, 0);
    view.SelectPosition(Beside(source->GetCoordinate(), 0, 1));
}

bool CanDrawBranchLine(const CSFCView& view)
{
    const LinePtr source = SourceLine(view);
    // A right stroke on a selected source is no obstacle here, since ExtendRight adds it only
    // where it is missing. What counts is that the cell to the right can be used.
    return view.GetCursorPos().Row > 0 && source && CSFCElemMap::CanBeUsed(Beside(source->GetCoordinate(), 0, 1));
}

void DrawBranchLine(CSFCView& view, bool downward)
{
    const LinePtr source = SourceLine(view);
    ExtendRight(view, *source, downward ? Down : Up);
    // Goes to the cell at the open end of the new line: from a source at {3, 1}, that is {4, 2}
    // downward and {2, 2} upward.
    view.SelectPosition(CSFCSelection::Clamped(Beside(source->GetCoordinate(), downward ? 1 : -1, 1)));
}

void EditElementProperties(CSFCView& view)
{
    const SFCElementPtr element = view.Selection().GetSingleElement();
    if (!element || element->GetType() == SFCKind::Line || !view.Document().AcceptsCommands())
        return;
    // The dialog's answers are written into this clone, so cancelling leaves the chart's element
    // untouched.
    const SFCElementPtr copy = CSFCElementBase::CloneElem(element);
    const tagPropertyAnswer answer =
        element->GetType() == SFCKind::Transition ? AskForCondition(view, *copy) : AskForAddress(view, *copy);
    // The swap closes the element's ladder, so it comes first.
    const bool swapped = answer.changed && view.Document().SwapElement(element, copy);
    // After a swap the chart holds the copy, so the ladder to open is the copy's. Without one, the
    // original is still in place.
    if (answer.opensLadder)
        view.EditLadderOf(swapped ? copy : element);
}
