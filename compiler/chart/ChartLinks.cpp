/*
 * Turns the cells of a chart into one link per transition by walking the line cells above and
 * below it. Two neighbouring cells count as joined when both open onto their common edge, and all
 * walking rests on that test. The same pass checks lines, steps, jumps and resets; errors go to
 * the log and do not stop the reading. The links hold plain pointers to the chart's elements, so
 * the chart must outlive them.
 */
#include "compiler/chart/ChartLinks.h"

#include "compiler/Diagnostics.h"
#include "compiler/MessageCodes.h"
#include "datamodel/program/sfc/SFCElemMap.h"
#include "datamodel/program/sfc/SFCLine.h"

namespace {

// The order matters: Neighbour uses the value as an index into its tables of offsets and opposite
// sides.
enum class Side { Up, Down, Left, Right };

constexpr Side AllSides[] = {Side::Up, Side::Down, Side::Left, Side::Right};

bool IsLine(const CSFCElementBase& element)
{
    return element.GetType() == SFCKind::Line;
}

bool IsTransition(const CSFCElementBase* element)
{
    return element->GetType() == SFCKind::Transition;
}

// A line opens where its own strokes say. Other elements can open only up and down, and a LAD
// block not up, so nothing joins it from above.
bool OpensTo(const CSFCElementBase& element, Side side)
{
    if (side == Side::Down)
        return element.IsDownConnectable();
    if (!IsLine(element))
        return side == Side::Up && element.GetType() != SFCKind::LadderBlock;
    const auto& line = static_cast<const CSFCLine&>(element);
    return side == Side::Up ? line.IsUpConnect() : side == Side::Left ? line.IsLeftConnect() : line.IsRightConnect();
}

// A doubled cell counts only if it also runs sideways; a purely vertical one does not mark a
// parallel branch.
bool IsDoubleLine(const CSFCElementBase& line)
{
    return static_cast<const CSFCLine&>(line).IsParallel() && (OpensTo(line, Side::Left) || OpensTo(line, Side::Right));
}

auto ColumnAndRow(const CSFCElementBase* element)
{
    return std::pair(element->GetCol(), element->GetRow());
}

class CLinkReader
{
public:
    CLinkReader(const CSFCElemMap& chart, CDiagnostics& log) : m_chart(chart), m_log(log) {}

    std::vector<tagChartLink> Read() const
    {
        std::vector<tagChartLink> links;
        for (const auto& [key, element] : m_chart) {
            if (IsTransition(element.get()))
                links.push_back(ReadTransition(*element));
            else if (IsLine(*element))
                CheckLine(*element);
            else if (element->IsStep())
                CheckStep(*element);
            else if (element->IsJumpOrReset() && !Neighbour(*element, Side::Up))
                Report(*element, MessageCode::LooseChartElement);
        }
        std::ranges::sort(links, {}, [](const tagChartLink& link) { return ColumnAndRow(link.Transition); });
        return links;
    }

private:
    struct tagReach
    {
        tagChartLink::Elements Elements;
        bool CrossesDoubleLine = false;
    };

    /// Null unless both cells reach their common edge.
    const CSFCElementBase* Neighbour(const CSFCElementBase& element, Side side) const
    {
        // Row and column steps in the order of Side. For Side::Right the offset is {0, 1}, and the
        // other cell must open to its left.
        constexpr tagElemPosition offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        constexpr Side opposites[] = {Side::Down, Side::Up, Side::Right, Side::Left};
        const auto [rows, columns] = offsets[int(side)];
        const SFCElementPtr other = m_chart.Lookup({element.GetRow() + rows, element.GetCol() + columns});
        return other && OpensTo(element, side) && OpensTo(*other, opposites[int(side)]) ? other.get() : nullptr;
    }

    // Walks line cells with a stack, going on in the given direction and sideways but not back. A
    // walk down thus passes the place where another branch joins from above without climbing into
    // it. Elements that are no lines end the walk and are collected.
    tagReach Follow(const CSFCElementBase& start, Side direction) const
    {
        tagReach reach;
        // Null counts as seen from the start, so missing neighbours drop out at the insert below.
        // The set also stops the walk from going back and forth between two cells joined sideways.
        std::set<const CSFCElementBase*> seen{nullptr};
        tagChartLink::Elements waiting{Neighbour(start, direction)};
        while (!waiting.empty()) {
            const CSFCElementBase* const element = waiting.back();
            waiting.pop_back();
            if (!seen.insert(element).second)
                continue;
            if (!IsLine(*element)) {
                reach.Elements.push_back(element);
                continue;
            }
            reach.CrossesDoubleLine |= IsDoubleLine(*element);
            for (const Side side : {direction, Side::Left, Side::Right})
                waiting.push_back(Neighbour(*element, side));
        }
        std::ranges::sort(reach.Elements, {}, ColumnAndRow);
        return reach;
    }

    tagChartLink ReadTransition(const CSFCElementBase& transition) const
    {
        return {&transition, Linked(transition, Side::Up, MessageCode::NoStepAbove),
                Linked(transition, Side::Down, MessageCode::NoStepBelow)};
    }

    // Two steps joined by single lines give NeedsDoubleLine, and one step behind a double line
    // gives NeedsSingleLine. Meeting another transition is reported like finding nothing, but the
    // remaining elements are still returned.
    tagChartLink::Elements Linked(const CSFCElementBase& transition, Side direction, const char* codeForNone) const
    {
        tagReach reach = Follow(transition, direction);
        const bool meetsTransition = std::erase_if(reach.Elements, IsTransition) > 0;
        if (meetsTransition || reach.Elements.empty())
            Report(transition, codeForNone);
        else if (reach.CrossesDoubleLine != (reach.Elements.size() > 1))
            Report(transition, reach.CrossesDoubleLine ? MessageCode::NeedsSingleLine : MessageCode::NeedsDoubleLine);
        return reach.Elements;
    }

    /// A LAD block takes no line, so one drawn right below a step would end the sequence there unseen.
    void CheckStep(const CSFCElementBase& step) const
    {
        for (const CSFCElementBase* const next : Follow(step, Side::Down).Elements) {
            if (!IsTransition(next))
                Report(*next, MessageCode::TransitionMissing);
        }
        const SFCElementPtr below = m_chart.Lookup({step.GetRow() + 1, step.GetCol()});
        if (below && below->GetType() == SFCKind::LadderBlock)
            Report(*below, MessageCode::TransitionMissing);
    }

    // A line cell is loose if a stroke ends at a cell that does not open back, or if it has just
    // one stroke and so joins nothing.
    void CheckLine(const CSFCElementBase& line) const
    {
        const auto opens = [&](Side side) { return OpensTo(line, side); };
        const auto isLoose = [&](Side side) { return opens(side) && !Neighbour(line, side); };
        if (std::ranges::any_of(AllSides, isLoose) || std::ranges::count_if(AllSides, opens) == 1)
            Report(line, MessageCode::LooseChartElement);
    }

    void Report(const CSFCElementBase& element, const char* code) const
    {
        m_log.Report(tagSourcePosition::OfChartCell(element.GetCoordinate()), {code});
    }

    const CSFCElemMap& m_chart;
    CDiagnostics& m_log;
};

} // namespace

std::vector<tagChartLink> ReadChartLinks(const CSFCElemMap& chart, CDiagnostics& log)
{
    return CLinkReader(chart, log).Read();
}
