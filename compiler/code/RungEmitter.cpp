/*
 * Turns rung trees into a flat instruction list by walking them depth first. For each branch at
 * the rail, CheckRail settles whether it lies inside a step and EmitFromRail writes its logic;
 * Load starts a block, And and Or extend it. Faults go to the reader's log, and in several cases a
 * replacement is written so that the list keeps its form. One emitter must take the rungs in
 * order, because an open step carries over from rung to rung.
 */
#include "compiler/code/RungEmitter.h"

#include "compiler/MessageCodes.h"
#include "compiler/code/StatementReader.h"

namespace {

using Shape = CCondition::Shape;

const tagStatement& FirstContact(const CCondition& condition)
{
    return condition.GetShape() == Shape::Contact ? condition.Contact() : FirstContact(condition.Terms().front());
}

// Needs a condition that depends on flow. Without one the search would give the end iterator,
// which must not be dereferenced.
const tagStatement& FirstFlowContact(const CCondition& condition)
{
    if (condition.GetShape() == Shape::Contact)
        return condition.Contact();
    return FirstFlowContact(*std::ranges::find_if(condition.Terms(), &CCondition::DependsOnFlow));
}

const tagSourcePosition& StartOf(const tagBranch& branch)
{
    return branch.Condition.IsWire() ? branch.FirstOutput().Where : FirstContact(branch.Condition).Where;
}

/// An output leaves the result for the next branch, but the LD of a block right after one would start a new rung.
bool NeedsStack(std::span<const tagBranch> branches)
{
    if (branches.size() < 2)
        return false;
    // OUT Y0, AND X1, OUT Y1 works without MPS, since the first branch leaves the result as it
    // was. With X1 in the first branch the result has changed, so the second must get it back from
    // the stack.
    const CCondition& last = branches.back().Condition;
    return !std::ranges::all_of(branches.first(branches.size() - 1), &tagBranch::IsBareOutput) ||
           (!last.IsWire() && last.InSeries().front().GetShape() == Shape::Parallel);
}

class CRungEmitter
{
public:
    explicit CRungEmitter(const CStatementReader& reader) : m_reader(reader) {}

    void Emit(const tagRung& rung)
    {
        for (const QString& comment : rung.Comments)
            m_statements.push_back({.Comment = "// " + comment});
        // An STL with nothing after it would join the next one.
        if (rung.Branches.empty())
            return;

        std::ranges::copy(rung.Steps, std::back_inserter(m_statements));
        const bool isStep = !rung.Steps.empty();
        m_inStep = m_inStep || isStep;
        m_resultIsRail = isStep;
        for (const tagBranch& branch : rung.Branches) {
            CheckRail(branch, isStep);
            EmitFromRail(branch, isStep);
        }
    }

    // Empties the emitter, so call it once, after the last rung.
    Statements TakeStatements() { return std::move(m_statements); }

private:
    /// In an instruction list everything up to RET belongs to a step, wherever the ladder draws it.
    void CheckRail(const tagBranch& branch, bool isStep)
    {
        const bool isReturn = branch.IsBareOutput() && branch.Output->Is(u"RET");
        // Reached only if an earlier branch of this same rung was a RET, since Emit marks the step
        // as open before the first branch.
        if (isStep && !m_inStep) {
            Report(StartOf(branch), MessageCode::AfterReturn);
        } else if (!isStep && m_inStep && !isReturn) {
            Report(StartOf(branch), MessageCode::ReturnMissingBefore);
            Add("RET", StartOf(branch));
            m_inStep = false;
        }
        m_inStep = m_inStep && !isReturn;
    }

    void EmitFromRail(const tagBranch& branch, bool isStep)
    {
        if (!branch.Condition.IsWire()) {
            Load(branch.Condition);
            EmitBeyond(branch);
            m_resultIsRail = false;
            return;
        }

        const tagStatement& output = branch.FirstOutput();
        if (output.GetRole() == Role::Standalone) {
            m_statements.push_back(output);
            m_resultIsRail = false;
            return;
        }
        if (!isStep)
            Report(output.Where, MessageCode::NoCondition, output.Instruction->Name);
        // Outputs right behind an STL need no contact. Once a condition has been emitted the
        // result is no longer the rail, so an always-on contact is loaded, and a bare output after
        // that can share it.
        if (!std::exchange(m_resultIsRail, true))
            m_statements.push_back(m_reader.MakeAlwaysOn(output.Where));
        EmitBeyond(branch);
    }

    void EmitBeyond(const tagBranch& branch)
    {
        if (branch.Output)
            EmitOutput(*branch.Output);

        const bool usesStack = NeedsStack(branch.Branches);
        for (const tagBranch& next : branch.Branches) {
            // Three branches get MPS, MRD and MPP, two get MPS and MPP. The comparison is by
            // address, which works because `next` refers into the vector itself.
            if (usesStack)
                Add(&next == &branch.Branches.front()  ? "MPS"
                    : &next == &branch.Branches.back() ? "MPP"
                                                       : "MRD",
                    StartOf(next));
            And(next.Condition);
            EmitBeyond(next);
        }
    }

    void EmitOutput(const tagStatement& output)
    {
        if (output.GetRole() != Role::Standalone) {
            m_statements.push_back(output);
            return;
        }
        Report(output.Where, MessageCode::NotOnRail, output.Instruction->Name);
        // Stands in for it, so that the rung does not count as one without an output as well.
        Add("WDT", output.Where);
    }

    void Load(const CCondition& condition)
    {
        if (condition.GetShape() == Shape::Contact) {
            // EU, ED and INV act on a result that is already there and cannot begin a block, so an
            // always-on contact goes before them.
            if (condition.DependsOnFlow())
                m_statements.push_back(m_reader.MakeAlwaysOn(condition.Contact().Where));
            AddContact(condition.Contact(), Role::Load);
            return;
        }
        Load(condition.Terms().front());
        for (const CCondition& term : std::span(condition.Terms()).subspan(1)) {
            if (condition.GetShape() == Shape::Series)
                And(term);
            else
                Or(term);
        }
    }

    void And(const CCondition& condition)
    {
        // A wire has no terms and so emits nothing. A term that is not a contact is a parallel, as
        // a series holds no series; it is loaded as a block of its own and joined by ANB.
        for (const CCondition& term : condition.InSeries()) {
            if (term.GetShape() == Shape::Contact) {
                AddContact(term.Contact(), Role::And);
                continue;
            }
            // A block starts afresh, so an EU, ED or INV inside would not see the logic before the block.
            if (term.DependsOnFlow()) {
                const tagStatement& contact = FirstFlowContact(term);
                Report(contact.Where, MessageCode::FlowInBranch, contact.Instruction->Name);
            }
            Load(term);
            Add("ANB", FirstContact(term).Where);
        }
    }

    void Or(const CCondition& term)
    {
        // A flow contact is not joined by an OR of its own. Load puts an always-on contact before
        // it, and ORB joins the two as a block.
        if (term.GetShape() == Shape::Contact && !term.DependsOnFlow()) {
            AddContact(term.Contact(), Role::Or);
            return;
        }
        Load(term);
        Add("ORB", FirstContact(term).Where);
    }

    void AddContact(tagStatement contact, Role connection)
    {
        if (contact.GetRole() == Role::Step) {
            Report(contact.Where, MessageCode::StepNotFirst);
            contact = m_reader.MakeAlwaysOn(contact.Where);
        }
        // Only the instruction is swapped, so operands and position stay. Flow contacts read the
        // same wherever they stand and keep theirs.
        if (const Role role = contact.GetRole(); role != Role::Flow && role != connection)
            contact.Instruction = m_reader.Make(ContactMnemonic(*contact.Instruction, connection), {}).Instruction;
        m_statements.push_back(std::move(contact));
    }

    void Add(const char* mnemonic, const tagSourcePosition& where)
    {
        m_statements.push_back(m_reader.Make(mnemonic, where));
    }

    void Report(const tagSourcePosition& where, const char* code, const QString& text = {})
    {
        m_reader.Log().Report(where, {code, text});
    }

    const CStatementReader& m_reader;
    Statements m_statements;
    bool m_inStep = false;
    /// Whether an output can follow without a contact.
    bool m_resultIsRail = false;
};

} // namespace

Statements EmitRungs(const Rungs& rungs, const CStatementReader& reader)
{
    CRungEmitter emitter(reader);
    for (const tagRung& rung : rungs)
        emitter.Emit(rung);
    return emitter.TakeStatements();
}
