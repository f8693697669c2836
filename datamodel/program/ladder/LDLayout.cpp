/*
 * Packs a ladder to the left, one rung at a time, and pushes the outputs at the row ends to the
 * right. A rung's rows are cut at the vertical lines into stretches, and each stretch into
 * conducting pieces. The joints then get new columns from the least widths, after which the rows
 * are erased and filled again. Until that erasure the ladder is only read, so a rung that cannot
 * be cut up stays as it was.
 */
#include "datamodel/program/ladder/LDLayout.h"

#include "datamodel/program/ladder/LDFileData.h"

#include <algorithm>
#include <numeric>

namespace {

/// A run of vertical lines: it ties the rows from `top` to `bottom` together, so they must move as one.
struct tagJoint
{
    // The lines themselves stand in rows top to bottom - 1; the row at bottom is the one in which
    // the last line ends.
    int column = 0;
    int top = 0;
    int bottom = 0;
    int newColumn = 0;
};

/// Cells that conduct one into the next.
struct tagPiece
{
    /// Without the wires between them.
    std::vector<LDElementPtr> instructions;
    // An empty cell breaks the connection, so it must survive the packing, though a gap of several
    // cells shrinks to one.
    bool gapBefore = false;
    bool hasWire = false;

    int LeastWidth() const
    {
        const auto addWidth = [](int sum, const LDElementPtr& element) { return sum + element->GetWidth(); };
        // Wires are left out of the sum since they can be drawn anew, but a piece made of wires
        // alone still needs one cell to conduct.
        return std::max(1, std::accumulate(instructions.begin(), instructions.end(), 0, addWidth));
    }
};

/// The part of a row from the rail or a joint to the next joint or the row's end.
struct tagStretch
{
    int row = 0;
    // Null stands for the rail here and for the row's end in the next field. Both point into
    // m_joints, which must not grow or be sorted once stretches exist.
    const tagJoint* from = nullptr;
    tagJoint* to = nullptr;
    std::vector<tagPiece> pieces;
    bool gapAtEnd = false;

    int Start() const { return from ? from->newColumn : 0; }

    int LeastWidth() const
    {
        const auto addWidth = [](int sum, const tagPiece& piece) { return sum + piece.gapBefore + piece.LeastWidth(); };
        return std::accumulate(pieces.begin(), pieces.end(), gapAtEnd ? 1 : 0, addWidth);
    }
};

/// Lays out rows that vertical lines tie together.
class CRungLayout
{
public:
    CRungLayout(CLDFileData& ladder, int top, int bottom) : m_ladder(ladder), m_top(top), m_bottom(bottom) {}

    void Apply(int columns)
    {
        FindJoints();
        for (int row = m_top; row <= m_bottom; ++row) {
            if (!CutIntoStretches(row))
                return;
        }
        PackJoints();
        // The stretches hold shared pointers to the instructions, which keep them alive while the
        // map lets go of them.
        m_ladder.EraseRows(m_top, m_bottom);
        for (const tagStretch& stretch : m_stretches)
            PlaceStretch(stretch, columns);
        // The vertical lines go in last, because placing an element replaces what is in its cell
        // and clears its own line.
        for (const tagJoint& joint : m_joints) {
            for (int row = joint.top; row < joint.bottom; ++row)
                m_ladder.AddVerticalLine({row, joint.newColumn});
        }
    }

private:
    void FindJoints()
    {
        for (const LDElementPtr& element : m_ladder.GetRows(m_top, m_bottom)) {
            const auto [row, column] = element->GetPosition();
            // A line with another directly above it belongs to a joint that starts higher up.
            if (!element->HasVLine() || m_ladder.HasVerticalLine({row - 1, column}))
                continue;
            int bottom = row + 1;
            while (m_ladder.HasVerticalLine({bottom, column}))
                ++bottom;
            m_joints.push_back({column, row, bottom});
        }
        // Each row is cut from left to right, which needs the joints in column order.
        std::ranges::sort(m_joints, {}, &tagJoint::column);
    }

    /// False when elements overlap or a joint ends inside one. No layout is sure to keep the meaning of such a rung.
    bool CutIntoStretches(int row)
    {
        const tagJoint* from = nullptr;
        for (tagJoint& joint : m_joints) {
            if (row < joint.top || row > joint.bottom)
                continue;
            if (!AddStretch(row, from, &joint))
                return false;
            from = &joint;
        }
        return AddStretch(row, from, nullptr);
    }

    bool AddStretch(int row, const tagJoint* from, tagJoint* to)
    {
        const int first = from ? from->column : 0;
        const int end = to ? to->column : CLDElement::ColumnCount;
        tagStretch& stretch = m_stretches.emplace_back(row, from, to);
        int reached = first;
        for (const LDElementPtr& element : m_ladder.GetCells(row, first, end - 1)) {
            if (element->GetType() == ElemKind::VerticalLine)
                continue;
            // An element at column 2 with width 3 ends at 5 and so fails against a joint at column
            // 4.
            if (element->GetCol() < reached || element->GetEndCol() > end)
                return false;
            const bool gap = element->GetCol() > reached;
            // A gap starts a new piece: with a wire at 0, a contact at 1 and a box at 3, the first
            // two form one piece and the box another.
            if (gap || stretch.pieces.empty())
                stretch.pieces.emplace_back().gapBefore = gap;
            if (element->GetType() == ElemKind::HorizontalLine)
                stretch.pieces.back().hasWire = true;
            else
                stretch.pieces.back().instructions.push_back(element);
            reached = element->GetEndCol();
        }
        stretch.gapAtEnd = reached < end;
        return true;
    }

    /// Going from left to right, a joint's place is settled before any stretch that starts at it is measured.
    void PackJoints()
    {
        // A stretch that starts at a joint ends further right, so sorting by the end puts it after
        // those that settle that joint's column.
        std::ranges::stable_sort(m_stretches, {}, [](const tagStretch& stretch) {
            return stretch.to ? stretch.to->column : CLDElement::ColumnCount;
        });
        for (const tagStretch& stretch : m_stretches) {
            // The widest stretch decides: least widths of 2 and 5 from the rail put the joint at
            // column 5, and the shorter row is wired through columns 2 to 4.
            if (stretch.to)
                stretch.to->newColumn = std::max(stretch.to->newColumn, stretch.Start() + stretch.LeastWidth());
        }
    }

    void PlaceStretch(const tagStretch& stretch, int columns)
    {
        int column = stretch.Start();
        for (const tagPiece& piece : stretch.pieces) {
            const bool endsRow = !stretch.to && &piece == &stretch.pieces.back();
            column = PlacePiece(piece, {stretch.row, column + piece.gapBefore}, endsRow ? columns : 0);
        }
        // A stretch that ended in a gap gets no wire, since that would connect it to the joint.
        if (stretch.to && !stretch.gapAtEnd)
            Wire(stretch.row, column, stretch.to->newColumn);
    }

    /// Gives the column that follows the piece. An output at the piece's end is pushed right to `outputEnd`.
    int PlacePiece(const tagPiece& piece, tagElemPosition start, int outputEnd)
    {
        auto [row, column] = start;
        if (piece.instructions.empty())
            return Wire(row, column, column + 1);

        // An output on its own after a gap has nothing feeding it from the left, so it moves right
        // without a wire being drawn to it.
        const bool standsAlone = piece.gapBefore && !piece.hasWire && piece.instructions.size() == 1;
        for (const LDElementPtr& element : piece.instructions) {
            if (element == piece.instructions.back() && element->IsOutput()) {
                // With 11 columns, an output of width 1 that could start at column 3 goes to 10,
                // with wires in 3 to 9. An end of 0 leaves it where it is.
                const int aligned = std::max(column, outputEnd - element->GetWidth());
                column = standsAlone ? aligned : Wire(row, column, aligned);
            }
            // The position must be set before SetElement, which derives the map key from it.
            element->SetPosition({row, column});
            element->ClearVLine();
            m_ladder.SetElement(element);
            column = element->GetEndCol();
        }
        return column;
    }

    int Wire(int row, int first, int end)
    {
        for (int column = first; column < end; ++column)
            m_ladder.SetElement(std::make_shared<CLDHLine>(tagElemPosition{row, column}));
        return end;
    }

    CLDFileData& m_ladder;
    const int m_top;
    const int m_bottom;
    std::vector<tagJoint> m_joints;
    std::vector<tagStretch> m_stretches;
};

} // namespace

void LayOutLadder(CLDFileData& ladder, int columns)
{
    for (int top = 0; top <= ladder.GetMaxElemRow();) {
        int bottom = top;
        // Lines in rows 2 and 3 make a rung of rows 2 to 4, and the next one starts at row 5.
        while (ladder.RowHasVerticalLine(bottom))
            ++bottom;
        CRungLayout(ladder, top, bottom).Apply(std::min(columns, CLDElement::ColumnCount));
        top = bottom + 1;
    }
}
