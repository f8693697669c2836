/*
 * Lays rungs out on the grid, one below the other, with m_row as the next free row. The Draw
 * methods call each other down the tree of branches and conditions, and the row counts they return
 * tell the caller where the next part starts. Put leaves out what lies off the grid, so drawing
 * runs to its end and the misfit is reported afterwards: width once for a rung, height once for
 * the ladder.
 */
#include "compiler/ladder/LadderWriter.h"

#include "compiler/MessageCodes.h"
#include "datamodel/program/ladder/LDFileData.h"

namespace {

/// Where the outputs end until an editor lays the ladder out for its window.
constexpr int OutputsEndColumn = 10;

/// Each Draw… takes the top left cell of what it draws and gives the number of rows that it used.
class CLadderWriter
{
public:
    CLadderWriter(CLDFileData& ladder, CDiagnostics& log) : m_ladder(ladder), m_log(log) {}

    void Write(const tagRung& rung)
    {
        for (const QString& comment : rung.Comments)
            Put(std::make_shared<CLDElement>(ElemKind::Comment, tagElemPosition{m_row++, 0}, comment));
        if (rung.Branches.empty())
            return;

        // Set anew for each rung, so one that is too wide does not put the blame on the next.
        m_fitsColumns = true;
        int column = 0;
        // Steps stand side by side in the first row. After two of them the branches start at
        // column 2, and the vertical line that ties these runs there.
        for (const tagStatement& step : rung.Steps)
            DrawStatement(step, {m_row, column++});
        m_row += DrawBranches(rung.Branches, {m_row, column});
        if (!m_fitsColumns)
            m_log.Report(rung.Branches.front().FirstOutput().Where, {MessageCode::TooWide});
    }

    // m_row lies one past the last row used, so LastRow + 1 still fits.
    bool FitsRows() const { return m_row <= CLDElement::LastRow + 1; }

private:
    int DrawBranches(const std::vector<tagBranch>& branches, tagElemPosition start)
    {
        int row = start.Row;
        // The vertical line goes down to the first row of the last branch, not to its end. From
        // row 4, branches of 2 and 3 rows start in rows 4 and 6, the line joins those two, and 5
        // is returned.
        int lastStart = row;
        for (const tagBranch& branch : branches) {
            lastStart = row;
            row += DrawBranch(branch, {row, start.Column});
        }
        DrawVertical(start, lastStart);
        return row - start.Row;
    }

    int DrawBranch(const tagBranch& branch, tagElemPosition start)
    {
        const int conditionRows = DrawCondition(branch.Condition, start);
        const tagElemPosition end{start.Row, start.Column + branch.Condition.Width()};
        // What follows the condition starts in the same top row, so the taller of the two counts,
        // not their sum.
        return std::max(conditionRows,
                        branch.Output ? DrawStatement(*branch.Output, end) : DrawBranches(branch.Branches, end));
    }

    int DrawCondition(const CCondition& condition, tagElemPosition start)
    {
        if (condition.GetShape() == CCondition::Shape::Contact)
            return DrawStatement(condition.Contact(), start);
        if (condition.GetShape() == CCondition::Shape::Parallel)
            return DrawParallel(condition, start);

        // Starting from 1 gives a condition without terms a row as well.
        int rows = 1;
        for (const CCondition& term : condition.Terms()) {
            rows = std::max(rows, DrawCondition(term, start));
            start.Column += term.Width();
        }
        return rows;
    }

    int DrawParallel(const CCondition& condition, tagElemPosition start)
    {
        const int end = start.Column + condition.Width();
        int row = start.Row;
        int lastStart = row;
        for (const CCondition& term : condition.Terms()) {
            lastStart = row;
            row += DrawCondition(term, {row, start.Column});
            // Shorter terms are carried on to the common right edge. From column 2, with a width
            // of 3, a term one column wide gets lines in columns 3 and 4.
            for (int column = start.Column + term.Width(); column < end; ++column)
                Put(std::make_shared<CLDHLine>(tagElemPosition{lastStart, column}));
        }
        DrawVertical(start, lastStart);
        DrawVertical({start.Row, end}, lastStart);
        return row - start.Row;
    }

    int DrawStatement(const tagStatement& statement, tagElemPosition cell)
    {
        // The statement must have an instruction; it is used without a check.
        const tagInstruction& instruction = *statement.Instruction;
        const auto element = std::make_shared<CLDElement>(instruction.Kind, cell);
        element->SetVerifyResult({.Kind = instruction.Kind, .Name = instruction.Name, .Operands = statement.Operands},
                                 false);
        Put(element);
        return 1;
    }

    // A line in a row leads to the row below, so bottomRow itself gets none: from 4 to 6 the lines
    // are in rows 4 and 5. The rail needs no line, and none may lead below the last row.
    void DrawVertical(tagElemPosition top, int bottomRow)
    {
        const bool isInside = top.Column > 0 && top.Column <= CLDElement::LastColumn;
        for (int row = top.Row; isInside && row < std::min(bottomRow, CLDElement::LastRow); ++row)
            m_ladder.AddVerticalLine({row, top.Column});
    }

    void Put(const LDElementPtr& element)
    {
        // Too many columns are noted here. Rows past the end are dropped quietly, as m_row counts
        // them for FitsRows.
        if (element->GetEndCol() > CLDElement::ColumnCount) {
            m_fitsColumns = false;
        } else if (element->GetRow() <= CLDElement::LastRow) {
            // The right-hand line of a parallel block is drawn before the output that follows in
            // the same cell, so the new element has to take over the line already there.
            element->SetVLine(m_ladder.HasVerticalLine(element->GetPosition()));
            m_ladder.SetElement(element);
        }
    }

    CLDFileData& m_ladder;
    CDiagnostics& m_log;
    int m_row = 0;
    bool m_fitsColumns = true;
};

} // namespace

void WriteLadder(const Rungs& rungs, CLDFileData& ladder, CDiagnostics& log)
{
    CLadderWriter writer(ladder, log);
    for (const tagRung& rung : rungs)
        writer.Write(rung);
    if (!writer.FitsRows())
        log.Report({MessageCode::TooManyRows, {}, CLDElement::LastRow + 1});
    // An error that was in the log before this call also keeps the display from being formatted.
    if (!log.HasErrors())
        ladder.FormatDisplay(OutputsEndColumn);
}
