/*
 * Turns a chart into rungs by following its links from the steps that nothing enters. Read first
 * parses the addresses and indexes the links, then walks the chart; a step writes its own rung and
 * goes on through its transitions to the next steps, recursively. The counters in m_waiting hold
 * back what several branches lead to until the last of them is written. Lines lead only down or
 * sideways, so the recursion ends. Jumps are checked last, when all step addresses are known.
 */
#include "compiler/chart/ChartReader.h"

#include "compiler/MessageCodes.h"
#include "compiler/chart/ChartLinks.h"
#include "compiler/code/StatementReader.h"
#include "compiler/ladder/LadderReader.h"
#include "datamodel/program/sfc/SFCElemMap.h"

#include <QSet>

namespace {

using Element = const CSFCElementBase*;

tagSourcePosition PositionOf(Element element)
{
    return tagSourcePosition::OfChartCell(element->GetCoordinate());
}

const char* MnemonicThatReaches(Element target)
{
    return target->IsStep() ? "SET" : target->GetType() == SFCKind::Jump ? "OUT" : "RST";
}

class CChartReader
{
public:
    CChartReader(const CSFCElemMap& chart, const CGVTFileData* globals, const CStatementReader& reader)
        : m_chart(chart), m_globals(globals), m_reader(reader), m_links(ReadChartLinks(chart, reader.Log()))
    {}

    Rungs Read()
    {
        ReadAddresses();
        for (const tagChartLink& link : m_links)
            Index(link);
        for (const auto& [key, element] : m_chart) {
            if (element->GetType() == SFCKind::LadderBlock)
                AddBlock(element.get());
            else if (element->IsStep() && !m_entered.contains(element.get()))
                AddStep(element.get());
        }
        EndSteps();
        CheckJumps();
        return std::move(m_rungs);
    }

private:
    void ReadAddresses()
    {
        for (const auto& [key, element] : m_chart) {
            // Jumps and resets are read as an STL too, so their address is handled like a step's,
            // and ReachTargets later takes its operands from here.
            if (element->HasSoftAddr())
                m_steps[element.get()] =
                    m_reader.Read("STL " + element->GetSoftAddr(true, m_globals), PositionOf(element.get()));
        }
    }

    void Index(const tagChartLink& link)
    {
        // It is never reached, which has been reported; its ladder may have errors of its own.
        if (link.Steps.empty()) {
            // The ladder is read just for its messages and the rung is thrown away. This link does
            // not mark its targets as entered, so a step with no other way in is still started by
            // Read.
            tagRung unused;
            AddTransition(link, unused);
            return;
        }
        m_waiting[link.Transition] = int(link.Steps.size());
        for (const Element step : link.Steps)
            m_exits[step].push_back(&link);
        for (const Element target : link.Targets) {
            m_entered.insert(target);
            ++m_waiting[target];
        }
    }

    void AddBlock(Element block)
    {
        EndSteps();
        m_rungs.push_back({CommentOf(block)});
        std::ranges::move(ReadInside(block, EditContext::LadderBlock), std::back_inserter(m_rungs));
    }

    void AddStep(Element step)
    {
        const tagStatement& contact = m_steps.at(step);
        if (contact.IsSound && m_addresses.contains(contact.Operands.front()))
            m_reader.Log().Report(contact.Where, {MessageCode::DuplicateStep, contact.Operands.front()});
        m_addresses.insert(contact.Operands.value(0));

        tagRung rung{CommentOf(step), {contact}};
        Append(ReadInside(step, EditContext::StepAction), rung);
        // Transitions of this step alone belong in its own rung, behind its actions. Those shared
        // with other steps need a rung with all the contacts, which GoOnBeyond writes.
        for (const tagChartLink* const link : m_exits[step]) {
            if (link->Steps.size() == 1)
                AddTransition(*link, rung);
        }
        AddStepRung(std::move(rung));

        // This is a second loop because the step's whole rung must be in place before the rungs of
        // later steps. The recursion may add entries to m_exits meanwhile, which a std::map allows
        // without moving this vector.
        for (const tagChartLink* const link : m_exits[step]) {
            if (--m_waiting[link->Transition] == 0)
                GoOnBeyond(*link);
        }
    }

    void GoOnBeyond(const tagChartLink& link)
    {
        if (link.Steps.size() > 1) {
            tagRung rung;
            for (const Element step : link.Steps)
                rung.Steps.push_back(m_steps.at(step));
            AddTransition(link, rung);
            AddStepRung(std::move(rung));
        }
        // If S21 and S22 each lead to S23 through a transition of their own, its count starts at
        // 2. The first leaves 1 and adds nothing; the second brings it to 0, and S23 is added
        // once, after both.
        for (const Element target : link.Targets) {
            if (target->IsStep() && --m_waiting[target] == 0)
                AddStep(target);
        }
    }

    /// Adds the transition's ladder, with the outputs that reach its targets in place of TRANS.
    void AddTransition(const tagChartLink& link, tagRung& rung) const
    {
        tagRung ladder{CommentOf(link.Transition)};
        Append(ReadInside(link.Transition, EditContext::Transition), ladder);

        int conditions = 0;
        for (tagBranch& top : ladder.Branches) {
            // Must be taken before the walk, as ReachTargets clears the output of a bare TRANS.
            const bool isUnconditional = top.IsBareOutput();
            ForEachBranch(top, [&](tagBranch& branch) {
                if (!branch.Output || !branch.Output->Is(u"TRANS"))
                    return;
                if (isUnconditional)
                    m_reader.Log().Report(branch.Output->Where, {MessageCode::NoCondition, "TRANS"});
                ++conditions;
                ReachTargets(link, branch);
            });
        }
        if (conditions != 1)
            m_reader.Log().Report(PositionOf(link.Transition), {MessageCode::OneTransNeeded});
        Append({std::move(ladder)}, rung);
    }

    // If X0 leads to a TRANS with the step S21 and a jump to S0 below it, the branch ends up with
    // SET S21 and OUT S0 in place of TRANS. Without targets, TRANS stays.
    void ReachTargets(const tagChartLink& link, tagBranch& branch) const
    {
        for (const Element target : link.Targets) {
            const tagStatement& step = m_steps.at(target);
            branch.Branches.push_back(
                {.Output = m_reader.Make(MnemonicThatReaches(target), step.Where, step.Operands)});
        }
        if (!link.Targets.empty())
            branch.Output.reset();
    }

    void AddStepRung(tagRung rung)
    {
        if (!rung.Branches.empty())
            m_openStep = rung.Steps.front().Where;
        m_rungs.push_back(std::move(rung));
    }

    void EndSteps()
    {
        // The exchange clears the position, so sequences that follow each other share one RET, and
        // a second call writes none.
        if (const auto where = std::exchange(m_openStep, std::nullopt))
            m_rungs.emplace_back().Branches.push_back({.Output = m_reader.Make("RET", *where)});
    }

    void CheckJumps() const
    {
        for (const auto& [element, step] : m_steps) {
            if (element->IsJumpOrReset() && step.IsSound && !m_addresses.contains(step.Operands.front()))
                m_reader.Log().Report(step.Where, {MessageCode::UndefinedStep, step.Operands.front()});
        }
    }

    Rungs ReadInside(Element element, EditContext context) const
    {
        return ReadLadder(*element->GetLDData(), m_reader, context, PositionOf(element));
    }

    static QStringList CommentOf(Element element)
    {
        const QString comment = element->GetComment().trimmed();
        return comment.isEmpty() ? QStringList() : LinesOf(comment);
    }

    static void Append(Rungs rungs, tagRung& to)
    {
        // The borders between the rungs are lost here: the ladder of a step or transition is
        // merged into one rung, its comments apart from its branches.
        for (tagRung& rung : rungs) {
            to.Comments << rung.Comments;
            std::ranges::move(rung.Branches, std::back_inserter(to.Branches));
        }
    }

    const CSFCElemMap& m_chart;
    const CGVTFileData* m_globals;
    const CStatementReader& m_reader;
    // Const, because m_exits keeps pointers to the links, which would break if the vector grew.
    const std::vector<tagChartLink> m_links;

    /// The STL of each step, and of the step that a jump or a reset names.
    std::map<Element, tagStatement> m_steps;
    std::map<Element, std::vector<const tagChartLink*>> m_exits;
    std::set<Element> m_entered;
    /// How many of the elements that lead to it have not been added yet.
    std::map<Element, int> m_waiting;
    QSet<QString> m_addresses;

    Rungs m_rungs;
    std::optional<tagSourcePosition> m_openStep;
};

} // namespace

Rungs ReadChart(const CSFCElemMap& chart, const CGVTFileData* globals, const CStatementReader& reader)
{
    return CChartReader(chart, globals, reader).Read();
}
