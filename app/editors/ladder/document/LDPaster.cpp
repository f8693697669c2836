/*
 * Transfers the elements of a clip to a target cell, one after the other. The caller can test the
 * space with Fits, then clears or opens the rows with MakeRoom, and PasteElements does the rest
 * through a CLDInserter on the same edit. A refusal travels back as false to PasteElements, where
 * GoesOnWithout decides whether to continue. m_asking is shared by these steps: once the user has
 * chosen not to be asked, later refusals are passed over silently.
 */
#include "app/editors/ladder/document/LDPaster.h"

#include "app/editors/ladder/document/LDBlocks.h"
#include "app/editors/ladder/document/LDDoc.h"
#include "app/editors/ladder/document/LDPlacement.h"
#include "app/editors/ladder/document/LadderView.h"

namespace {

/// Only these stand without an operand. Any other element, also one without a text, is verified, since the clip may
/// come from outside.
bool NeedsVerifying(ElemKind kind)
{
    using enum ElemKind;
    return kind != HorizontalLine && kind != INV && kind != EU && kind != ED;
}

} // namespace

// m_block is computed by TargetOf, which reads m_clip and m_target, so those two must stay
// declared before it. The clip is kept by reference and must outlive the paster.
CLDPaster::CLDPaster(CLDDoc& document, const tagLDClip& clip, tagElemPosition target)
    : m_document(document), m_clip(clip), m_target(target),
      m_block(tagLDCellBlock::Between(target, TargetOf({clip.block.lastRow, clip.block.lastColumn}))),
      m_options(document.GetInsertOptions(LDInsertMode::Overwrite)), m_lastCell(target)
{}

tagElemPosition CLDPaster::TargetOf(tagElemPosition source) const
{
    // With a clip block starting at row 4, column 2 and a target of row 10, column 0, the source
    // cell (5, 3) goes to (11, 1).
    return {source.Row - m_clip.block.firstRow + m_target.Row,
            source.Column - m_clip.block.firstColumn + m_target.Column};
}

bool CLDPaster::Fits() const
{
    // At worst every row of the clip pushes the ladder's last row down.
    const int rows = m_block.lastRow - m_block.firstRow + 1;
    // The rows are counted twice because MakeRoom may open as many as the clip has, and every
    // comment line may open one more. A clip of 3 rows in a ladder whose last used row is 50 thus
    // needs row 56 to exist.
    return m_block.firstRow >= 0 && m_block.firstColumn >= 0 && m_block.lastColumn <= CLDElement::LastColumn &&
           std::max(m_block.firstRow, m_document.GetMaxElemRow()) + 2 * rows <= CLDElement::LastRow;
}

void CLDPaster::MakeRoom(CLDEdit& edit, bool openRows) const
{
    if (openRows)
        edit.OpenRows(m_block.firstRow, m_block.lastRow - m_block.firstRow + 1);
    else
        ClearBlock(edit, m_block);
}

void CLDPaster::PasteElements(CLDEdit& edit)
{
    for (const LDElementPtr& element : m_clip.elements) {
        m_lastCell = TargetOf(element->GetPosition());
        if (!PasteElement(edit, *element, m_lastCell) && !GoesOnWithout(*element))
            break;
    }
}

bool CLDPaster::PasteElement(CLDEdit& edit, const CLDElement& element, tagElemPosition cell)
{
    if (element.GetType() == ElemKind::Comment) {
        if (const std::optional<LDRefusal> refusal = FindCommentLineFault(edit.Ladder(), cell.Row))
            return Passes(refusal);
        if (edit.Ladder().RowHasElement(cell.Row))
            edit.OpenRows(cell.Row, 1);
        CLDInserter(edit).InsertCommentLine(cell.Row, element.GetText());
        return true;
    }
    if (element.GetType() != ElemKind::VerticalLine && !PasteInstruction(edit, element, cell))
        return false;
    // The line goes to the cell that was asked for, not to m_lastCell: an aligned output may have
    // moved right, and its horizontal lines begin at this cell.
    return !element.HasVLine() || Passes(CLDInserter(edit).InsertVerticalLine(cell, true));
}

bool CLDPaster::PasteInstruction(CLDEdit& edit, const CLDElement& element, tagElemPosition cell)
{
    // For kinds that need no verifying, this is already the complete result handed to the
    // inserter.
    tagCompileResult result{.Kind = element.GetType(), .Placement = PlacementClass::Ordinary};
    if (NeedsVerifying(element.GetType()) && !m_document.VerifyLine(element.GetWholeInstruction(), result))
        return false;
    if (!m_document.AcceptsInstruction(result, m_asking))
        return false;

    const tagLDInsertion insertion = CLDInserter(edit).Insert(result, cell, m_options);
    // Read back from the element, since aligning may have put an output further right than `cell`.
    if (insertion.element)
        m_lastCell = insertion.element->GetPosition();
    return Passes(insertion.refusal);
}

bool CLDPaster::Passes(std::optional<LDRefusal> refusal) const
{
    if (refusal && m_asking)
        m_document.Report(*refusal);
    return !refusal;
}

bool CLDPaster::GoesOnWithout(const CLDElement& element)
{
    // The user has already chosen to go on without being asked.
    if (!m_asking)
        return true;
    QString text = tr("\"%1\" cannot be pasted here.").arg(element.GetWholeInstruction());
    if (IsLineKind(element.GetType()))
        text = tr("A line cannot be pasted here.");
    else if (element.GetType() == ElemKind::Comment)
        text = tr("The comment line \"%1\" cannot be pasted here.").arg(element.GetText());
    ILadderView* view = m_document.GetLDView();
    // With a single element there is nothing to go on with, and without a view there is nobody to
    // put the question, so a warning has to do.
    if (m_clip.elements.size() == 1 || !view) {
        m_document.Services().prompts.Warn(text);
        return true;
    }
    const CDlgQuery::Answer answer = view->AskToGoOn(tr("Paste"), text + u'\n' + tr("Go on with the other elements?"));
    // The third choice goes on and silences both the question and the reports of Passes; Ok goes
    // on but keeps asking; any other answer ends the paste.
    m_asking = answer != CDlgQuery::Answer::ThirdChoice;
    return answer == CDlgQuery::Answer::Ok || answer == CDlgQuery::Answer::ThirdChoice;
}
