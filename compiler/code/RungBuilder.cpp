#include "compiler/code/RungBuilder.h"

#include "compiler/MessageCodes.h"
#include "datamodel/program/ladder/LDElement.h"

namespace {

class CRungBuilder
{
public:
    explicit CRungBuilder(CDiagnostics& log) : m_log(log) {}

    void Take(const tagStatement& statement)
    {
        if (!statement.Comment.isEmpty()) {
            const QString text = statement.Comment.sliced(2).trimmed();
            m_comments << (statement.Instruction ? statement.Text() + ": " + text : text);
        }
        if (!statement.Instruction)
            return;

        const Role role = statement.GetRole();
        const bool startsAtRail = role == Role::Step || role == Role::Standalone || (role == Role::Load && m_atRest);
        if (startsAtRail)
            ReturnToRail(statement, role);
        m_rung.Comments << std::exchange(m_comments, {});
        if (!m_refused)
            Apply(statement, role, startsAtRail);
        m_atRest = role == Role::Step || role == Role::Standalone || role == Role::Output;
        m_afterStep = role == Role::Step;
    }

    Rungs Finish()
    {
        EndRung();
        m_rung.Comments = m_comments;
        EndRung();
        return std::move(m_rungs);
    }

private:
    /// A place where branches start.
    struct tagPoint
    {
        tagBranch* Branch = nullptr;
        int Column = 0;
    };

    void ReturnToRail(const tagStatement& statement, Role role)
    {
        // A step without rungs keeps its RET, or it would have no output.
        const bool endsStep = (role == Role::Step || statement.Is(u"RET")) && !m_afterStep;
        if (endsStep || !m_inStep)
            EndRung();
        m_inStep = role == Role::Step || (m_inStep && !statement.Is(u"RET"));
        m_point = {&m_rail};
        m_blocks.assign(1, {});
        m_stack.clear();
        m_handedOver = false;
        m_refused = false;
    }

    void EndRung()
    {
        m_rung.Branches = std::exchange(m_rail.Branches, {});
        if (!m_rung.Branches.empty() || !m_rung.Comments.isEmpty())
            m_rungs.push_back(std::move(m_rung));
        m_rung = {};
    }

    void Apply(const tagStatement& statement, Role role, bool startsAtRail)
    {
        switch (role) {
        case Role::Load:
            if (!startsAtRail)
                m_blocks.emplace_back();
            [[fallthrough]];
        case Role::And:
        case Role::Flow:
            m_blocks.back().AddInSeries(CCondition(statement));
            break;
        case Role::Or:
            AddInParallel(CCondition(statement), statement);
            break;
        case Role::AndBlock:
            AddInSeries(TakeBlock(), statement);
            break;
        case Role::OrBlock:
            AddInParallel(TakeBlock(), statement);
            break;
        case Role::Push:
            m_stack.push_back(EndCondition());
            break;
        case Role::Read:
            m_point = m_stack.back();
            break;
        case Role::Pop:
            m_point = m_stack.back();
            m_stack.pop_back();
            break;
        case Role::Step:
            m_rung.Steps.push_back(statement);
            break;
        case Role::Standalone:
        case Role::Output:
            EndCondition().Branch->Branches.push_back({.Output = statement});
            break;
        }
        // Each branch from a step's rail is a rung of its own, and would no longer run after the hand-over.
        if (m_handedOver && m_point.Branch == &m_rail && role != Role::Output)
            Refuse(statement, MessageCode::NotDrawable);
        m_handedOver = m_handedOver || (m_inStep && statement.HandsOver());
        // This also bounds the depth of the trees.
        if (m_point.Column + m_blocks.back().Width() >= CLDElement::ColumnCount)
            Refuse(statement, MessageCode::TooWide);
    }

    CCondition TakeBlock()
    {
        CCondition block = std::move(m_blocks.back());
        m_blocks.pop_back();
        return block;
    }

    /// Whether the block on top is all that its result depends on.
    bool BlockStandsAlone() const { return m_blocks.size() > 1 || m_point.Branch == &m_rail; }

    void AddInParallel(CCondition other, const tagStatement& statement)
    {
        if (BlockStandsAlone() && !m_blocks.back().IsWire())
            m_blocks.back().AddInParallel(std::move(other));
        else
            Refuse(statement, MessageCode::NotDrawable);
    }

    /// A block with an EU, ED or INV must begin at the rail, so it changes places with the logic before it.
    void AddInSeries(CCondition other, const tagStatement& statement)
    {
        if (other.DependsOnFlow()) {
            if (!BlockStandsAlone() || m_blocks.back().DependsOnFlow())
                Refuse(statement, MessageCode::NotDrawable);
            std::swap(other, m_blocks.back());
        }
        m_blocks.back().AddInSeries(std::move(other));
    }

    /// The stack only holds points that lead to the present one, so a new branch moves none of them.
    tagPoint EndCondition()
    {
        if (CCondition& condition = m_blocks.back(); !condition.IsWire()) {
            m_point.Column += condition.Width();
            m_point.Branch = &m_point.Branch->Branches.emplace_back(tagBranch{std::exchange(condition, {})});
        }
        return m_point;
    }

    void Refuse(const tagStatement& statement, const char* code)
    {
        if (!std::exchange(m_refused, true))
            m_log.Report(statement.Where, {code});
    }

    CDiagnostics& m_log;
    Rungs m_rungs;
    tagRung m_rung;
    QStringList m_comments;

    tagBranch m_rail;
    tagPoint m_point{&m_rail};
    /// The first is the logic since m_point, the others are blocks that wait for their ANB or ORB.
    std::vector<CCondition> m_blocks{1};
    std::vector<tagPoint> m_stack;

    bool m_atRest = true;
    bool m_afterStep = false;
    bool m_inStep = false;
    bool m_handedOver = false;
    bool m_refused = false;
};

} // namespace

Rungs BuildRungs(const Statements& statements, CDiagnostics& log)
{
    CRungBuilder builder(log);
    for (const tagStatement& statement : statements)
        builder.Take(statement);
    return builder.Finish();
}
