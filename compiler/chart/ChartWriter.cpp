/*
 * Gives the elements of a plan their cells and draws the lines between them. Draw starts a flow at
 * each step that no line leads to and follows it down recursively, steps and transitions in turn,
 * with forks taking free columns on the right. Branches that meet again wait as lanes until the
 * last one arrives. The result is read back with ReadChartLinks and compared with the plan, which
 * is how crossed lines are found. A layout serves for one attempt and points into the plan, which
 * must outlive it.
 */
#include "compiler/chart/ChartWriter.h"

#include "compiler/MessageCodes.h"
#include "compiler/chart/ChartLinks.h"
#include "compiler/chart/ChartPlan.h"
#include "compiler/ladder/LadderWriter.h"
#include "datamodel/program/sfc/SFCElemMap.h"
#include "datamodel/program/sfc/SFCLine.h"

namespace {

using Cell = tagElemPosition;
using Transition = tagChartPlan::tagTransition;

/// How the second and later ways into a step are drawn.
enum class Merges { AsLines, AsJumps };

/// Draws branch by branch from the left. A lane is a column in which the flow waits for others to join it.
class CChartLayout
{
public:
    CChartLayout(const tagChartPlan& plan, Merges merges) : m_plan(plan), m_merges(merges)
    {
        for (const tagChartPlan::tagBox& box : plan.Boxes)
            m_ladderOfStep[box.Step] = &box.Ladder;
        for (const Transition& transition : plan.Transitions)
            Index(transition);
    }

    /// False when the chart is too small, or when reading it back does not give the plan: lines have crossed.
    bool Draw()
    {
        int blocks = 0;
        for (const tagChartPlan::tagBox& box : m_plan.Boxes) {
            if (box.Step.isEmpty())
                Put(SFCKind::LadderBlock, NextStart(), "LAD" + QString::number(blocks++), &box.Ladder);
            else if (!m_waysInto.contains(box.Step))
                DrawStep(box.Step, NextStart());
        }
        return m_fits && ReadsAsPlanned();
    }

    void Finish(CSFCElemMap& chart, CDiagnostics& log) const
    {
        // Ladders are written only now, so a discarded layout files no messages about them.
        for (const auto& [element, ladder] : m_ladders)
            WriteLadder(*ladder, *element->GetLDData(), log);
        chart = m_chart;
    }

private:
    void Index(const Transition& transition)
    {
        std::vector<const Transition*>& ofSameSteps = m_transitionsOf[transition.Steps];
        ofSameSteps.push_back(&transition);
        // Converging steps list just the first transition of their group as an exit. Converge
        // draws the whole group from m_transitionsOf once all lanes have met.
        if (transition.Steps.size() == 1 || ofSameSteps.size() == 1) {
            for (const QString& step : transition.Steps)
                m_exits[step].push_back(&transition);
        }
        for (const tagChartPlan::tagTarget& target : transition.Targets) {
            // With three transitions into S25 the count is 3 for AsLines, and the step waits for
            // three lanes. For AsJumps it is 1: the first arrival draws the step, and later ones
            // find it drawn and become jumps.
            if (target.Kind == SFCKind::Step)
                m_waysInto[target.Step] = m_merges == Merges::AsLines ? m_waysInto[target.Step] + 1 : 1;
        }
    }

    /// Below all that is drawn, but beside a sequence that still waits for a later one.
    Cell NextStart()
    {
        if (std::ranges::any_of(m_isLane, std::identity()))
            return {m_top, FreeColumn(m_top)};
        // The extra row keeps two flows apart: with row 5 as the lowest in use, the free row is 6
        // and the next flow starts in row 7.
        m_top = m_chart.empty() ? 0 : std::ranges::max(m_freeRow) + 1;
        return {m_top, 0};
    }

    void DrawStep(const QString& step, Cell cell)
    {
        m_drawnSteps.insert(step);
        Put(KindOfStep(step), cell, step, m_ladderOfStep.at(step));
        // The exits of a step are alternatives and fork under a single line, while the targets of
        // a transition fork under a double one.
        Fork(Below(cell), m_exits[step], false, [&](const Transition* exit, Cell next) {
            if (exit->Steps.size() == 1)
                DrawTransition(*exit, next);
            else
                Converge(exit->Steps, next);
        });
    }

    void Converge(const QStringList& steps, Cell cell)
    {
        if (const auto next = Join(m_lanesOfSteps[steps], cell, steps.size(), true))
            Fork(*next, m_transitionsOf[steps], false,
                 [&](const Transition* exit, Cell at) { DrawTransition(*exit, at); });
    }

    void DrawTransition(const Transition& transition, Cell cell)
    {
        const CSFCElementBase* const element = Put(SFCKind::Transition, cell, {}, &transition.Ladder);
        // Put gives null once the layout has failed. Fork then draws nothing, and Draw returns
        // false before the map is read.
        m_drawnTransitions[element] = &transition;
        Fork(Below(cell), transition.Targets, true, [&](const tagChartPlan::tagTarget& target, Cell next) {
            if (target.Kind != SFCKind::Step || m_drawnSteps.contains(target.Step))
                Put(target.Kind == SFCKind::Reset ? SFCKind::Reset : SFCKind::Jump, next, target.Step, nullptr);
            else if (const auto at = Join(m_lanesInto[target.Step], next, m_waysInto[target.Step], false))
                DrawStep(target.Step, *at);
        });
    }

    /// Draws each item below the cell, under a horizontal line when there are several.
    template <typename Item, typename DrawItem>
    void Fork(Cell cell, const std::vector<Item>& items, bool doubled, const DrawItem& draw)
    {
        if (m_fits && items.size() == 1) {
            draw(items.front(), cell);
            return;
        }
        for (size_t index = 0; m_fits && index < items.size(); ++index) {
            // The column is looked up only after the branches to the left have been drawn in full,
            // so this one lands to the right of them and of waiting lanes.
            const Cell branch{cell.Row, index == 0 ? cell.Column : FreeColumn(cell.Row)};
            if (index == 0)
                LineAt(cell, doubled).SetUpConnect(true);
            DrawHorizontal(cell, branch.Column, doubled);
            LineAt(branch, doubled).SetDownConnect(true);
            if (m_fits)
                draw(items[index], Below(branch));
        }
    }

    /// Adds a lane that starts in the cell. With the last one, draws them together and gives the cell below.
    std::optional<Cell> Join(std::vector<Cell>& lanes, Cell cell, qsizetype count, bool doubled)
    {
        if (count == 1)
            return cell;
        lanes.push_back(cell);
        m_isLane.at(cell.Column) = true;
        if (std::ssize(lanes) < count)
            return std::nullopt;

        const auto [left, right] = std::ranges::minmax(lanes, {}, &Cell::Column);
        // The line goes below all that is drawn from the left lane rightwards, not just between
        // the lanes. With lanes starting at rows 6 and 9 and nothing lower, row is 9: the first is
        // drawn through rows 6 to 9, and the flow goes on in row 10 under the left lane.
        const int row = *std::max_element(m_freeRow.begin() + left.Column, m_freeRow.end());
        for (const Cell lane : lanes) {
            m_isLane.at(lane.Column) = false;
            for (Cell line = lane; line.Row <= row; ++line.Row) {
                CSFCLine& stroke = LineAt(line, doubled && line.Row == row);
                stroke.SetUpConnect(true);
                // In the joining row only the left lane opens downwards; the others would leave
                // loose ends there.
                stroke.SetDownConnect(line.Row < row || lane == left);
            }
        }
        DrawHorizontal({row, left.Column}, right.Column, doubled);
        return Cell{row + 1, left.Column};
    }

    void DrawHorizontal(Cell from, int toColumn, bool doubled)
    {
        for (int column = from.Column; column < toColumn; ++column) {
            LineAt({from.Row, column}, doubled).SetRightConnect(true);
            LineAt({from.Row, column + 1}, doubled).SetLeftConnect(true);
        }
    }

    /// The first column from which on everything is free, from the row downwards.
    int FreeColumn(int row) const
    {
        // With free rows {4, 7, 2, 0}, no lanes and row 3, the search from the right passes two
        // columns and stops at the 7, giving column 2. If the last column is taken, the result is
        // one past it, which CanBeUsed must refuse before Place uses it as an index.
        int column = CSFCElementBase::GetMaxCols();
        while (column > 0 && m_freeRow[column - 1] <= row && !m_isLane[column - 1])
            --column;
        return column;
    }

    CSFCLine& LineAt(Cell cell, bool doubled)
    {
        // A line already in the cell is shared and keeps its kind, whatever doubled says. Forks
        // extend their line this way; if lines of two flows merge like this, ReadsAsPlanned has to
        // find it.
        if (const std::shared_ptr<CSFCLine> line = AsSFCLine(m_chart.Lookup(cell)))
            return *line;
        const auto line = std::make_shared<CSFCLine>(cell, false, false, false, false, doubled);
        return Place(line) ? *line : m_lostLine;
    }

    const CSFCElementBase* Put(SFCKind kind, Cell cell, const QString& address, const Rungs* ladder)
    {
        const SFCElementPtr element = CSFCElementBase::CreateElem(kind, cell, address);
        if (!Place(element))
            return nullptr;
        if (ladder)
            m_ladders.emplace_back(element, ladder);
        return element.get();
    }

    bool Place(const SFCElementPtr& element)
    {
        const Cell cell = element->GetCoordinate();
        // Once false, m_fits stays false, so nothing more is placed after the first cell that is
        // unusable or taken.
        m_fits = m_fits && CSFCElemMap::CanBeUsed(cell) && !m_chart.Lookup(cell);
        if (m_fits) {
            m_chart.SetAt(element);
            m_freeRow[cell.Column] = std::max(m_freeRow[cell.Column], cell.Row + 1);
        }
        return m_fits;
    }

    bool ReadsAsPlanned() const
    {
        // A log of its own keeps the messages of a failed attempt from the caller.
        CDiagnostics log;
        const std::vector<tagChartLink> links = ReadChartLinks(m_chart, log);
        const auto addresses = [](const tagChartLink::Elements& elements) {
            QStringList list;
            for (const CSFCElementBase* const element : elements)
                list << element->GetSoftAddr();
            list.sort();
            return list;
        };
        const auto isAsPlanned = [&](const tagChartLink& link) {
            const Transition& planned = *m_drawnTransitions.at(link.Transition);
            QStringList targets;
            for (const tagChartPlan::tagTarget& target : planned.Targets)
                targets << target.Step;
            targets.sort();
            return addresses(link.Steps) == planned.Steps && addresses(link.Targets) == targets;
        };
        return !log.HasErrors() && links.size() == m_plan.Transitions.size() && std::ranges::all_of(links, isAsPlanned);
    }

    static Cell Below(Cell cell) { return {cell.Row + 1, cell.Column}; }

    const tagChartPlan& m_plan;
    const Merges m_merges;
    std::map<QString, const Rungs*> m_ladderOfStep;
    std::map<QStringList, std::vector<const Transition*>> m_transitionsOf;
    /// Of the transitions below one convergence, only the first.
    std::map<QString, std::vector<const Transition*>> m_exits;
    std::map<QString, int> m_waysInto;

    CSFCElemMap m_chart;
    std::vector<std::pair<SFCElementPtr, const Rungs*>> m_ladders;
    std::set<QString> m_drawnSteps;
    std::map<const CSFCElementBase*, const Transition*> m_drawnTransitions;
    std::map<QString, std::vector<Cell>> m_lanesInto;
    std::map<QStringList, std::vector<Cell>> m_lanesOfSteps;
    // For each column, the row below its lowest placed cell, or 0 while it is empty.
    std::array<int, CSFCElementBase::GetMaxCols()> m_freeRow{};
    std::array<bool, CSFCElementBase::GetMaxCols()> m_isLane{};
    int m_top = 0;
    bool m_fits = true;
    /// Takes the strokes that have no cell, once the layout has failed.
    CSFCLine m_lostLine{{}};
};

} // namespace

void WriteChart(const tagChartPlan& plan, CSFCElemMap& chart, CDiagnostics& log)
{
    // Each try needs a new layout, since a failed one is left half drawn. The caller's chart is
    // untouched until Finish and stays as it was if both tries fail.
    for (const Merges merges : {Merges::AsLines, Merges::AsJumps}) {
        if (CChartLayout layout(plan, merges); layout.Draw()) {
            layout.Finish(chart, log);
            return;
        }
    }
    log.Report({MessageCode::NoChartLayout});
}
