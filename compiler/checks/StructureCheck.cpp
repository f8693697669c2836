/*
 * Walks the statements once and tracks open logic in two lists: `m_blocks` for blocks that wait to
 * be joined, `m_stack` for branch points not yet popped. The role of a statement, with that of the
 * one before, decides whether a new rung begins; ending a rung reports what is left open and
 * clears both lists. After a fault the state is mended and the walk goes on. Finish must follow
 * the last Take, or the last rung and an open step go unchecked.
 */
#include "compiler/checks/StructureCheck.h"

#include "catalogue/records/Module.h"
#include "compiler/MessageCodes.h"

namespace {

class CStructureCheck
{
public:
    CStructureCheck(const tagProgLimit& limits, CDiagnostics& log) : m_limits(limits), m_log(log) {}

    void Take(const tagStatement& statement)
    {
        const Role role = statement.GetRole();
        // A load right after an output starts a rung, while one after other logic opens a further
        // block in the same rung.
        if (role == Role::Step || role == Role::Standalone || (role == Role::Load && IsAtRest()))
            EndRung();

        if (role == Role::Load)
            m_blocks.push_back(&statement);
        else if (role == Role::Step)
            BeginStep(statement);
        else if (role == Role::Standalone)
            TakeStandalone(statement);
        else
            UseResult(statement, role);
        // Set last, because IsAtRest must still see the statement before this one.
        m_last = &statement;
    }

    void Finish()
    {
        EndRung();
        if (m_openStep)
            Report(*m_openStep, MessageCode::ReturnMissing);
    }

private:
    /// Whether all logic so far has led to an output.
    bool IsAtRest() const
    {
        // With no statement yet, the logic counts as at rest, so `m_last` is not null where a
        // missing output is reported.
        const Role last = m_last ? m_last->GetRole() : Role::Output;
        return last == Role::Output || last == Role::Step || last == Role::Standalone;
    }

    void EndRung()
    {
        if (!IsAtRest())
            m_log.Report(m_last->Where, {MessageCode::NoOutput});
        for (const tagStatement* const push : m_stack)
            Report(*push, MessageCode::PopMissing);
        m_blocks.clear();
        m_stack.clear();
    }

    void BeginStep(const tagStatement& step)
    {
        m_openStep = &step;
        m_blocks.push_back(&step);
    }

    void TakeStandalone(const tagStatement& statement)
    {
        // Only RET reaches the exchange, so other standalone statements leave the step open. A
        // second RET finds it null and is reported.
        if (statement.Is(u"RET") && !std::exchange(m_openStep, nullptr))
            Report(statement, MessageCode::ReturnWithoutStep);
    }

    void UseResult(const tagStatement& statement, Role role)
    {
        if (m_blocks.empty()) {
            Report(statement, MessageCode::NoCondition);
            // The faulty statement stands in as a block, so the rest of the rung is not reported
            // for the same reason and the code below finds at least one block.
            m_blocks.push_back(&statement);
        }
        if (role == Role::AndBlock || role == Role::OrBlock)
            JoinBlocks(statement);
        else if (role == Role::Push)
            Push(statement);
        else if (role == Role::Read || role == Role::Pop)
            ReturnToBranchPoint(statement, role);
        else if (role == Role::Output)
            RequireOneBlock();
    }

    void JoinBlocks(const tagStatement& statement)
    {
        if (m_blocks.size() < 2)
            Report(statement, MessageCode::BlockMissing);
        else
            m_blocks.pop_back();
    }

    void Push(const tagStatement& statement)
    {
        RequireOneBlock();
        if (std::ssize(m_stack) == m_limits.MaxStackDepth)
            m_log.Report(statement.Where, {MessageCode::BranchesTooDeep, {}, m_limits.MaxStackDepth});
        // Pushed even past the limit, so that its MPP still finds a match.
        m_stack.push_back(&statement);
    }

    void ReturnToBranchPoint(const tagStatement& statement, Role role)
    {
        if (!IsAtRest())
            m_log.Report(m_last->Where, {MessageCode::NoOutput});
        // This only shrinks the list, since UseResult has made sure of one block; growing it would
        // add a null pointer.
        m_blocks.resize(1);
        if (m_stack.empty())
            Report(statement, MessageCode::PushMissing);
        else if (role == Role::Pop)
            m_stack.pop_back();
    }

    void RequireOneBlock()
    {
        for (; m_blocks.size() > 1; m_blocks.pop_back())
            Report(*m_blocks.back(), MessageCode::BlockNotJoined);
    }

    void Report(const tagStatement& statement, const char* code)
    {
        m_log.Report(statement.Where, {code, statement.Text()});
    }

    const tagProgLimit& m_limits;
    CDiagnostics& m_log;
    /// The statements with which the open blocks began, and the MPS that are open.
    std::vector<const tagStatement*> m_blocks;
    std::vector<const tagStatement*> m_stack;
    const tagStatement* m_last = nullptr;
    const tagStatement* m_openStep = nullptr;
};

} // namespace

void CheckStructure(const Statements& statements, const tagProgLimit& limits, CDiagnostics& log)
{
    CStructureCheck check(limits, log);
    for (const tagStatement& statement : statements) {
        if (statement.Instruction)
            check.Take(statement);
    }
    check.Finish();
}
