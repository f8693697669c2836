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

/// SET, OUT or RST of a step.
bool ReachesStep(const tagBranch& branch)
{
    const auto& output = branch.Output;
    return output && (output->Is(u"SET") || output->Is(u"OUT") || output->Is(u"RST")) &&
           CSFCElementBase::IsStepString(output->Operands.front());
}

bool HandsOver(const tagBranch& branch)
{
    return ReachesStep(branch) && !branch.Output->Is(u"RST");
}

class CChartPlanner
{
public:
    explicit CChartPlanner(const CStatementReader& reader) : m_reader(reader) {}

    tagChartPlan Plan(Rungs rungs)
    {
        for (const tagRung& rung : rungs) {
            for (const tagStatement& step : rung.Steps)
                m_stepsWithSTL.insert(step.Operands.front());
        }
        for (tagRung& rung : rungs) {
            std::erase_if(rung.Branches, IsReturn);
            if (rung.Steps.empty())
                AddToBlock(std::move(rung));
            else
                AddSteps(std::move(rung));
        }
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

    /// Steps that converge have no ladder in common, so whatever else they run goes into their transitions.
    void AddSteps(tagRung rung)
    {
        m_inBlock = false;
        QStringList steps;
        for (const tagStatement& step : rung.Steps)
            steps << BoxOf(step.Operands.front()).Step;
        steps.sort();
        steps.removeDuplicates();
        const bool converge = steps.size() > 1;

        const size_t firstTransition = m_plan.Transitions.size();
        Rungs actions{{rung.Comments}};
        for (tagBranch& branch : WithConditions(std::move(rung.Branches))) {
            if (!IsTransition(branch)) {
                actions.emplace_back().Branches.push_back(std::move(branch));
                continue;
            }
            m_plan.Transitions.push_back({steps, converge ? std::exchange(actions, {}) : Rungs()});
            AddCondition(std::move(branch), m_plan.Transitions.back());
        }

        if (converge && m_plan.Transitions.size() == firstTransition) {
            Refuse(rung.Steps.front());
            return;
        }
        Rungs& ladder = converge ? m_plan.Transitions.back().Ladder : BoxOf(steps.front()).Ladder;
        std::ranges::move(actions, std::back_inserter(ladder));
        for (const auto& transition : std::span(m_plan.Transitions).subspan(firstTransition))
            CheckPlacement(transition.Ladder);
    }

    /// Puts a contact that always conducts before each run of outputs that hand over without a condition.
    std::vector<tagBranch> WithConditions(std::vector<tagBranch> branches) const
    {
        std::vector<tagBranch> result;
        bool inRun = false;
        for (tagBranch& branch : branches) {
            const bool handsOver = HandsOver(branch);
            if (handsOver && !inRun)
                result.push_back({CCondition(m_reader.MakeAlwaysOn(branch.Output->Where))});
            (handsOver ? result.back().Branches : result).push_back(std::move(branch));
            inRun = handsOver;
        }
        return result;
    }

    bool IsTransition(const tagBranch& top) const
    {
        bool handsOver = false;
        ForEachBranch(top, [&](const tagBranch& branch) { handsOver |= HandsOver(branch); });
        const auto resetsStep = [this](const tagBranch& branch) {
            return ReachesStep(branch) && m_stepsWithSTL.contains(branch.Output->Operands.front());
        };
        return handsOver || (!top.Branches.empty() && std::ranges::all_of(top.Branches, resetsStep));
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
            for (const tagBranch& output : branch.Branches) {
                if (ReachesStep(output))
                    transition.Targets.push_back(TargetOf(*output.Output));
            }
            first->Output = m_reader.Make("TRANS", first->Output->Where);
            std::erase_if(branch.Branches, ReachesStep);
        });
        transition.Ladder.emplace_back().Branches.push_back(std::move(top));
    }

    tagChartPlan::tagTarget TargetOf(const tagStatement& output) const
    {
        const QString& step = output.Operands.front();
        if (output.Is(u"RST"))
            return {SFCKind::Reset, step};
        const bool leadsOn = output.Is(u"SET") && !m_boxOfStep.contains(step) && KindOfStep(step) == SFCKind::Step;
        return {leadsOn ? SFCKind::Step : SFCKind::Jump, step};
    }

    void CheckPlacement(const Rungs& transitionLadder) const
    {
        const auto check = [this](const tagBranch& branch) {
            if (branch.Output &&
                !PlacementError(*branch.Output->Instruction, ProgType::Main, EditContext::Transition).isEmpty())
                Refuse(*branch.Output);
        };
        for (const tagRung& rung : transitionLadder) {
            for (const tagBranch& top : rung.Branches)
                ForEachBranch(top, check);
        }
    }

    tagChartPlan::tagBox& BoxOf(const QString& step)
    {
        if (!m_boxOfStep.contains(step)) {
            m_boxOfStep.insert(step, m_plan.Boxes.size());
            m_plan.Boxes.push_back({step});
        }
        return m_plan.Boxes[m_boxOfStep.value(step)];
    }

    void Refuse(const tagStatement& statement) const
    {
        m_reader.Log().Report(statement.Where, {MessageCode::NoChartShape, statement.Text()});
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
