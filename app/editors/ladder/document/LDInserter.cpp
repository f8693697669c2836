/*
 * Places one instruction, vertical line or comment line into a ladder, clearing or shifting what
 * is in its way. Checks read the ladder through m_ladder and changes go through m_edit, which
 * applies them at once to that same ladder, so each step sees the result of the one before. For
 * that reason Insert finds its faults and the missing branch lines first, then makes room, and
 * adds the element and its branch lines last. A vertical line stored at a row joins that row to
 * the one below it, at the left edge of its column.
 */
#include "app/editors/ladder/document/LDInserter.h"

#include "app/editors/ladder/document/LDPlacement.h"

namespace {

bool IsTrans(const CLDElement& element)
{
    return element.GetType() == ElemKind::Box && element.GetInstructionName() == u"TRANS";
}

/// Whether the instruction is the parallel form of what stands above it.
bool ClosesBranchUnder(const CLDElement& element, const QString& mnemonic, const CLDElement& above)
{
    if (element.GetType() == ElemKind::Compare)
        return mnemonic.contains(u"OR") && above.GetType() == ElemKind::Compare;
    return IsContactKind(element.GetType()) && mnemonic.startsWith(u"OR") && IsContactKind(above.GetType());
}

} // namespace

tagLDInsertion CLDInserter::Insert(const tagCompileResult& result, tagElemPosition position,
                                   const tagLDInsertOptions& options)
{
    const LDElementPtr element = CLDFileData::CreateCorrespondElem(result.Kind);
    if (!element || result.Kind == ElemKind::VerticalLine || result.Kind == ElemKind::Comment)
        return {nullptr, LDRefusal::NotALadderElement};

    const LDElementPtr overlapping = FindOverlappingElement(m_ladder, position);
    // Inserting into the middle of a wide element goes in front of it, so that it moves as a
    // whole. With an output the position stays, and the placement check then refuses it as right
    // of an output.
    if (options.mode == LDInsertMode::Insert && overlapping && !overlapping->IsOutput())
        position = overlapping->GetPosition();
    element->SetVerifyResult(result, options.symbols);
    element->SetPosition(position);
    // Nothing has been edited up to here, and MakeRoom also gives up before its first edit, so a
    // refusal leaves the ladder as it was.
    if (const std::optional<LDRefusal> fault = FindFault(*element, options.mode))
        return {nullptr, fault};

    std::vector<tagElemPosition> branchLines;
    // Worked out before MakeRoom, which may shift elements and lines of the row above as well.
    if (options.mode != LDInsertMode::Modify)
        branchLines = MissingBranchLines(*element, result.Name);

    if (options.mode != LDInsertMode::Insert) {
        ClearCells(position, element->GetWidth());
        // ClearCells removes only what starts in the cells; a wide element that starts further
        // left and reaches in is found here.
        TrimOverlap(position);
    } else if (!MakeRoom(*element)) {
        return {nullptr, LDRefusal::NoRoomToShift};
    }
    // Must come before AddElement, since it changes the position at which the element is added.
    if (element->IsOutput())
        AlignOutput(*element, options.alignColumns);
    m_edit.AddElement(element);

    tagLDInsertion insertion{element};
    // A refused branch line does not take the element back. If both lines are refused, the later
    // reason is the one returned.
    for (const tagElemPosition line : branchLines) {
        if (const std::optional<LDRefusal> fault = InsertVerticalLine(line))
            insertion.refusal = fault;
    }
    return insertion;
}

// Joins the cell's row to the next one. A line that exists already, or one in column 0, counts as
// success. All checks come before the first removal. `mayTrimBelow` concerns the lower row only: a
// wide element reaching over the cell in the upper row is removed in either case.
std::optional<LDRefusal> CLDInserter::InsertVerticalLine(tagElemPosition position, bool mayTrimBelow)
{
    if (position.Column <= 0 || m_ladder.HasVerticalLine(position))
        return std::nullopt;
    const tagElemPosition below{position.Row + 1, position.Column};
    if (position.Column > CLDElement::LastColumn)
        return LDRefusal::PastLastColumn;
    if (!mayTrimBelow && FindOverlappingElement(m_ladder, below))
        return LDRefusal::LineEndsInsideElement;
    if (const std::optional<LDRefusal> fault = FindPlacementFault(m_ladder, ElemKind::VerticalLine, position, true))
        return fault;
    TrimOverlap(position);
    TrimOverlap(below);
    m_edit.AddVerticalLine(position);
    return std::nullopt;
}

void CLDInserter::InsertCommentLine(int row, const QString& text)
{
    // In an empty row this takes away the vertical lines that lead into it from above, which would
    // otherwise run into the comment.
    ClearCells({row, 0}, CLDElement::ColumnCount);
    m_edit.AddCommentLine(std::make_shared<CLDElement>(ElemKind::Comment, tagElemPosition{row, 0}, text));
}

std::optional<LDRefusal> CLDInserter::FindFault(const CLDElement& element, LDInsertMode mode) const
{
    // An output is checked in every mode, because AlignOutput relies on the rest of its row being
    // empty.
    if (mode != LDInsertMode::Modify || element.IsOutput()) {
        if (const std::optional<LDRefusal> fault =
                FindPlacementFault(m_ladder, element.GetType(), element.GetPosition(), mode != LDInsertMode::Insert))
            return fault;
    }
    if (element.GetEndCol() > CLDElement::ColumnCount)
        return LDRefusal::PastLastColumn;
    if (IsTrans(element) && HasOtherTrans(element, mode))
        return LDRefusal::SecondTrans;
    return std::nullopt;
}

bool CLDInserter::HasOtherTrans(const CLDElement& element, LDInsertMode mode) const
{
    return std::ranges::any_of(m_ladder.GetElements(), [&](const LDElementPtr& other) {
        // When inserting, a TRANS in the same cell is pushed to the right and remains, so it
        // counts. In the other modes it is replaced by the new one and does not.
        return IsTrans(*other) && (mode == LDInsertMode::Insert || other->GetPosition() != element.GetPosition());
    });
}

std::vector<tagElemPosition> CLDInserter::MissingBranchLines(const CLDElement& element, const QString& mnemonic) const
{
    const LDElementPtr above = m_ladder.GetUpElement(element.GetPosition());
    if (!above || !ClosesBranchUnder(element, mnemonic, *above))
        return {};
    std::vector<tagElemPosition> lines;
    // A new element over columns 2 and 3 in row 5, under one in row 4, needs lines at columns 2
    // and 4 of row 4. Column 0 may get into the list; InsertVerticalLine passes over it.
    for (const int column : {element.GetCol(), element.GetEndCol()}) {
        if (column <= CLDElement::LastColumn && !m_ladder.HasVerticalLine({above->GetRow(), column}))
            lines.push_back({above->GetRow(), column});
    }
    return lines;
}

// Shifts what is in the way by the new element's width. Returns false, with nothing changed, if
// one of the elements would end past the last column.
bool CLDInserter::MakeRoom(const CLDElement& element)
{
    const tagElemPosition origin = element.GetPosition();
    const int distance = element.GetWidth();
    const std::vector<LDElementPtr> moving = ElementsInTheWay(origin);
    std::vector<tagElemPosition> cells;
    for (const LDElementPtr& other : moving) {
        if (other->GetEndCol() + distance > CLDElement::ColumnCount)
            return false;
        cells.push_back(other->GetPosition());
    }

    // Must be read before the move, while connectors and elements are still at their old columns.
    const std::set<tagElemPosition> gaps = GapsLeftBehind(moving, origin);
    const bool keepsLine = m_ladder.HasVerticalLine(origin);
    // The line at the left edge of the cell belongs in front of the new element. It is taken out
    // so that it does not travel with the occupant, and put back after the move.
    m_edit.RemoveVerticalLine(origin);
    m_edit.MoveRight(std::move(cells), distance);
    for (const tagElemPosition gap : gaps)
        m_edit.AddHorizontalLines(gap, distance);
    if (keepsLine)
        m_edit.AddVerticalLine(origin);
    return true;
}

/// The rest of the row, and of every row that joins it, or one of those, further right.
std::vector<LDElementPtr> CLDInserter::ElementsInTheWay(tagElemPosition position) const
{
    std::vector<LDElementPtr> elements;
    const LDElementPtr occupant = m_ladder.GetElemByCoor(position);
    if (occupant && occupant->GetType() != ElemKind::VerticalLine)
        elements.push_back(occupant);

    int top = position.Row;
    int bottom = position.Row;
    // The range of rows only grows from left to right. Starting in row 2, a line at row 1, column
    // 4 brings in row 1 from column 4 on; what stands before that column in row 1 stays.
    for (int column = position.Column + 1; column <= CLDElement::LastColumn; ++column) {
        while (m_ladder.HasVerticalLine({top - 1, column}))
            --top;
        while (m_ladder.HasVerticalLine({bottom, column}))
            ++bottom;
        for (int row = top; row <= bottom; ++row) {
            if (LDElementPtr element = m_ladder.GetElemByCoor(row, column))
                elements.push_back(std::move(element));
        }
    }
    return elements;
}

/// Where a connector moves away from an element that stays.
std::set<tagElemPosition> CLDInserter::GapsLeftBehind(const std::vector<LDElementPtr>& moving,
                                                      tagElemPosition origin) const
{
    const std::set<LDElementPtr> moves(moving.begin(), moving.end());
    std::set<tagElemPosition> gaps;
    for (const LDElementPtr& element : moving) {
        const auto [row, column] = element->GetPosition();
        // Picks the topmost line of a connector, so that each connector is looked at once. The
        // line at the origin is left out because MakeRoom puts it back where it was.
        const bool startsConnector = element->HasVLine() && !m_ladder.HasVerticalLine({row - 1, column});
        if (!startsConnector || element->GetPosition() == origin)
            continue;
        const std::optional<CLDConnector> connector = m_ladder.GetConnector(element->GetPosition());
        for (const LDElementPtr& tail : connector->Tails) {
            // If a connector at column 5 moves by 2, an element in row 3 that ends there and stays
            // needs horizontal lines in columns 5 and 6 to reach it again.
            if (!moves.contains(tail))
                gaps.insert({tail->GetRow(), column});
        }
    }
    return gaps;
}

/// The vertical lines at the left edge of the first cell stay: they are no part of what is covered.
void CLDInserter::ClearCells(tagElemPosition position, int width)
{
    const auto [row, first] = position;
    m_edit.RemoveElement(position);
    // Starts one column in. For a first column of 3 and a width of 3, lines at columns 4 and 5 go,
    // both those leading down and those coming from above, while lines at 3 and 6 stay.
    for (int column = first + 1; column < first + width; ++column) {
        m_edit.RemoveVerticalLine({row, column});
        m_edit.RemoveElement({row, column});
        m_edit.RemoveVerticalLine({row - 1, column});
    }
}

void CLDInserter::TrimOverlap(tagElemPosition position)
{
    if (const LDElementPtr element = FindOverlappingElement(m_ladder, position))
        m_edit.RemoveElement(element->GetPosition());
}

void CLDInserter::AlignOutput(CLDElement& element, int columns)
{
    // With `columns` 10, an output in column 4 that is one wide ends at 5, so the distance is 5:
    // horizontal lines fill columns 4 to 8 and the output moves to 9. With `columns` 0 the
    // distance is negative and it stays.
    const int distance = std::min(columns, CLDElement::ColumnCount) - element.GetEndCol();
    if (distance <= 0)
        return;
    m_edit.AddHorizontalLines(element.GetPosition(), distance);
    element.SetPosition({element.GetRow(), element.GetCol() + distance});
}
