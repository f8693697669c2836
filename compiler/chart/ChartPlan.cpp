/*
 * Sorts the rungs of a program into the boxes and transitions of a chart. A first pass notes which
 * steps have an STL; a second gives each rung to a LAD block or to its steps and splits the
 * branches of steps into actions and transitions; a last one adds boxes for targets that have
 * none. Outputs that reach steps become targets and leave one TRANS in their place. What does not
 * fit is reported while planning goes on, so the log, not the plan, tells whether it worked.
 */
#include "compiler/chart/ChartPlan.h"

#include "compiler/MessageCodes.h"
#include "compiler/code/StatementReader.h"
#include "datamodel/program/sfc/SFCStringChecker.h"

#include <QSet>

namespace {

bool IsReturn(const tagBranch& branch)
{
    return branch.IsBareOutput() && branch.Output->Is(u"RET");
}

bool ReachesStep(const tagBranch& branch)
{
    return branch.Output && branch.Output->ReachesStep();
}

bool HandsOver(const tagBranch& top)
{
    bool handsOver = false;
    ForEachBranch(top, [&](const tagBranch& branch) { handsOver |= branch.Output && branch.Output->HandsOver(); });
    return handsOver;
}

class CChartPlanner
{
public:
    explicit CChartPlanner(const CStatementReader& reader) : m_reader(reader) {}

    tagChartPlan Plan(Rungs rungs)
    {
        for (const tagRung& rung : rungs) {
            // All steps with an STL must be known before a rung is split, since IsTransition also
            // asks about steps whose rung comes later.
            for (const tagStatement& step : rung.Steps)
                m_stepsWithSTL.insert(step.Operands.front());
        }
        for (tagRung& rung : rungs) {
            // A bare RET has no element in the chart. A rung without steps or comments that this
            // leaves empty neither opens nor ends a LAD block.
            std::erase_if(rung.Branches, IsReturn);
            if (rung.Steps.empty())
                AddToBlock(std::move(rung));
            else
                AddSteps(std::move(rung));
        }
        // Targets without an STL, those of jumps and resets included, get a box with an empty
        // ladder here, behind the others.
        for (const tagChartPlan::tagTransition& transition : m_plan.Transitions) {
            for (const tagChartPlan::tagTarget& target : transition.Targets)
                BoxOf(target.Step);
        }
        return std::move(m_plan);
    }

private:
    void AddToBlock(tagRung rung)
    {
        if (rung.Branches.empty() && rung.Comments.isEmpty())
            return;
        if (!std::exchange(m_inBlock, true))
            m_plan.Boxes.emplace_back();
        m_plan.Boxes.back().Ladder.push_back(std::move(rung));
    }

    /// A step's own ladder runs before its transitions, and steps that converge have none in common. Whatever else
    /// they run keeps its place by going into the ladder of a transition.
    void AddSteps(tagRung rung)
    {
        m_inBlock = false;
        QStringList steps;
        for (const tagStatement& step : rung.Steps)
            steps << BoxOf(step.Operands.front()).Step;
        // Sorted and free of duplicates, the list can serve the layout as a key for transitions
        // that share the same steps.
        steps.sort();
        steps.removeDuplicates();

        std::vector<tagBranch> branches = WithConditions(std::move(rung.Branches));
        Rungs actions{{rung.Comments}};
        auto next = branches.begin();
        if (steps.size() == 1) {
            for (const auto end = EndOfActions(branches); next != end; ++next)
                actions.emplace_back().Branches.push_back(std::move(*next));
            std::ranges::move(std::exchange(actions, {}), std::back_inserter(BoxOf(steps.front()).Ladder));
        } else if (std::ranges::none_of(branches, [this](const tagBranch& branch) { return IsTransition(branch); })) {
            // Without a transition in this rung, no ladder could take the actions, and the end of
            // this method would write into a transition of another rung or into none.
            return Refuse(rung.Steps.front());
        }

        for (tagBranch& branch : std::span(next, branches.end())) {
            if (IsTransition(branch)) {
                // Takes along the actions collected since the previous transition, so they keep
                // their place before this one.
                m_plan.Transitions.push_back({steps, std::exchange(actions, {})});
                AddCondition(std::move(branch), m_plan.Transitions.back());
            } else {
                CheckFitsTransition(branch, steps.size() == 1 ? MessageCode::ActionTooLate : MessageCode::NoChartShape);
                actions.emplace_back().Branches.push_back(std::move(branch));
            }
        }
        if (!actions.empty())
            std::ranges::move(actions, std::back_inserter(m_plan.Transitions.back().Ladder));
    }

    /// Behind the last action that comes before any hand-over. A reset of a step among them is an action too.
    std::vector<tagBranch>::iterator EndOfActions(std::vector<tagBranch>& branches) const
    {
        // With the branches action, conditional reset of an STL step, action, another such reset,
        // hand-over, the search stops at the fifth and the walk back at the fourth. The first
        // three stay in the step's own ladder.
        auto end = std::ranges::find_if(branches, HandsOver);
        while (end != branches.begin() && IsTransition(*std::prev(end)))
            --end;
        return end;
    }

    /// Puts a contact that always conducts before each run of outputs that hand over without a condition.
    std::vector<tagBranch> WithConditions(std::vector<tagBranch> branches) const
    {
        std::vector<tagBranch> result;
        bool inRun = false;
        for (tagBranch& branch : branches) {
            // Only a hand-over opens a run, but once it is open, other bare outputs that reach
            // steps join it. Two hand-overs in a row thus share one contact and become two targets
            // of one transition.
            const bool belongsToRun = ReachesStep(branch) && (inRun || HandsOver(branch));
            if (belongsToRun && !inRun)
                result.push_back({CCondition(m_reader.MakeAlwaysOn(branch.Output->Where))});
            (belongsToRun ? result.back().Branches : result).push_back(std::move(branch));
            inRun = belongsToRun;
        }
        return result;
    }

    bool IsTransition(const tagBranch& top) const
    {
        const auto resetsStep = [this](const tagBranch& branch) {
            return ReachesStep(branch) && m_stepsWithSTL.contains(branch.Output->Operands.front());
        };
        // The test for an empty list is needed because all_of is true for one, which would make
        // any bare output a transition.
        return HandsOver(top) || (!top.Branches.empty() && std::ranges::all_of(top.Branches, resetsStep));
    }

    /// Puts TRANS in place of the outputs that reach steps, which must all hang on one condition.
    void AddCondition(tagBranch top, tagChartPlan::tagTransition& transition) const
    {
        ForEachBranch(top, [&](tagBranch& branch) {
            const auto first = std::ranges::find_if(branch.Branches, ReachesStep);
            if (first == branch.Branches.end())
                return;
            if (!transition.Targets.empty())
                Refuse(*first->Output);
            // The targets are read before TRANS overwrites the first output. The erase then
            // removes the other outputs that reach steps, while TRANS keeps its place among the
            // rest.
            for (const tagBranch& output : branch.Branches) {
                if (ReachesStep(output))
                    transition.Targets.push_back(TargetOf(*output.Output));
            }
            first->Output = m_reader.Make("TRANS", first->Output->Where);
            std::erase_if(branch.Branches, ReachesStep);
        });
        CheckFitsTransition(top, MessageCode::NoChartShape);
        transition.Ladder.emplace_back().Branches.push_back(std::move(top));
    }

    tagChartPlan::tagTarget TargetOf(const tagStatement& output) const
    {
        const QString& step = output.Operands.front();
        if (output.Is(u"RST"))
            return {SFCKind::Reset, step};
        // A line leads only to a normal step that has no box yet. If the rung of S20 sets S21
        // before S21 has a box, a line is drawn; if the rung of S21 then sets S20, that is a jump
        // back.
        const bool leadsOn = output.Is(u"SET") && !m_boxOfStep.contains(step) && KindOfStep(step) == SFCKind::Step;
        return {leadsOn ? SFCKind::Step : SFCKind::Jump, step};
    }

    void CheckFitsTransition(const tagBranch& top, const char* code) const
    {
        ForEachBranch(top, [&](const tagBranch& branch) {
            if (branch.Output &&
                !PlacementError(*branch.Output->Instruction, ProgType::Main, EditContext::Transition).isEmpty())
                Refuse(*branch.Output, code);
        });
    }

    // Boxes are found by index, as pointers would break when the vector grows. The reference
    // returned is good only until the next box is added.
    tagChartPlan::tagBox& BoxOf(const QString& step)
    {
        if (!m_boxOfStep.contains(step)) {
            m_boxOfStep.insert(step, m_plan.Boxes.size());
            m_plan.Boxes.push_back({step});
        }
        return m_plan.Boxes[m_boxOfStep.value(step)];
    }

    void Refuse(const tagStatement& statement, const char* code = MessageCode::NoChartShape) const
    {
        m_reader.Log().Report(statement.Where, {code, statement.Text()});
    }

    const CStatementReader& m_reader;
    tagChartPlan m_plan;
    QSet<QString> m_stepsWithSTL;
    QHash<QString, size_t> m_boxOfStep;
    bool m_inBlock = false;
};

} // namespace

SFCKind KindOfStep(const QString& address)
{
    const bool isInitial = CSFCStringChecker::GetSFCStepNumber(address) < CSFCElementBase::FirstNormalStep;
    return isInitial ? SFCKind::InitialStep : SFCKind::Step;
}

tagChartPlan PlanChart(Rungs rungs, const CStatementReader& reader)
{
    return CChartPlanner(reader).Plan(std::move(rungs));
}
