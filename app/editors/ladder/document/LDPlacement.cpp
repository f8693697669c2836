/*
 * Answers whether an element, a vertical line or a comment line may stand at a place, and which
 * kinds may replace each other. The functions only read the ladder, so they have to be called
 * before an edit changes it. The central rule is that an output ends its row: FindPlacementFault
 * checks it from both sides, for what would stand right of an output and for an output that would
 * have something to its right.
 */
#include "app/editors/ladder/document/LDPlacement.h"

namespace {

bool HasOutputLeftOf(const CLDFileData& ladder, int row, int column)
{
    return std::ranges::any_of(ladder.GetCells(row, 0, column - 1), &CLDElement::IsOutput);
}

bool CanEndRow(const CLDFileData& ladder, tagElemPosition position, bool overwrite)
{
    const auto [row, column] = position;
    const LDElementPtr occupant = ladder.GetElemByCoor(position);
    // A cell that holds just a vertical line is free, since the line runs along its left edge.
    const bool cellIsFree = overwrite || !occupant || occupant->GetType() == ElemKind::VerticalLine;
    // Lines coming down from the row above are stored in that row, so the cells of this row alone
    // would not show them.
    return cellIsFree && ladder.GetCells(row, column + 1, CLDElement::LastColumn).empty() &&
           std::ranges::none_of(ladder.GetCells(row - 1, column + 1, CLDElement::LastColumn), &CLDElement::HasVLine);
}

} // namespace

LDCategory GetElemCategory(ElemKind kind)
{
    if (IsOutputKind(kind))
        return LDCategory::Output;
    if (kind == ElemKind::Compare)
        return LDCategory::Compare;
    // Depends on the order of ElemKind: a kind added after LDF falls under Other unless it is an
    // output kind.
    const bool isOther = kind == ElemKind::VerticalLine || kind == ElemKind::Comment || kind > ElemKind::LDF;
    return isOther ? LDCategory::Other : LDCategory::Contact;
}

std::optional<LDRefusal> FindReplacementFault(ElemKind newKind, ElemKind existingKind)
{
    const LDCategory wanted = GetElemCategory(newKind);
    const LDCategory existing = GetElemCategory(existingKind);
    // Tested first, so that Other is refused even over Other, while an existing Other gives way to
    // a contact, compare or output.
    if (wanted == LDCategory::Other)
        return LDRefusal::CannotReplace;
    if (wanted == existing || existing == LDCategory::Other)
        return std::nullopt;
    const bool involvesOutput = wanted == LDCategory::Output || existing == LDCategory::Output;
    return involvesOutput ? LDRefusal::OutputAgainstContact : LDRefusal::CompareAgainstContact;
}

std::optional<LDRefusal> FindPlacementFault(const CLDFileData& ladder, ElemKind kind, tagElemPosition position,
                                            bool overwrite)
{
    const auto [row, column] = position;
    // A vertical line also touches the row below, so an output there stands in its way just as
    // well.
    if (HasOutputLeftOf(ladder, row, column) ||
        (kind == ElemKind::VerticalLine && HasOutputLeftOf(ladder, row + 1, column)))
        return LDRefusal::RightOfOutput;
    if (IsOutputKind(kind) && !CanEndRow(ladder, position, overwrite))
        return LDRefusal::OutputNotLast;
    return std::nullopt;
}

bool SplitsRung(const CLDFileData& ladder, int row)
{
    return ladder.RowHasElement(row) && ladder.RowHasVerticalLine(row - 1);
}

std::optional<LDRefusal> FindCommentLineFault(const CLDFileData& ladder, int row)
{
    // An empty row is taken as it is, so neither the rung nor the number of rows left matters.
    if (!ladder.RowHasElement(row))
        return std::nullopt;
    if (SplitsRung(ladder, row))
        return LDRefusal::CommentInsideRung;
    // A row past the last could not be stored.
    if (ladder.GetMaxElemRow() >= CLDElement::LastRow)
        return LDRefusal::NoRowLeft;
    return std::nullopt;
}

LDElementPtr FindOverlappingElement(const CLDFileData& ladder, tagElemPosition position)
{
    const LDElementPtr element = ladder.FindCoveringElem(position);
    // For an element in columns 2 to 4, cells 3 and 4 give the element, but cell 2 gives null,
    // because it starts there.
    return element && element->GetCol() < position.Column ? element : nullptr;
}
