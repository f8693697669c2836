/*
 * Checks control flow over a flat list of statements: jumps and their labels, pairs of FOR and
 * NEXT, the places of steps, and whether a reordered list keeps its outputs between the same flow
 * statements. The checks share no state, except that `defined` carries steps from one CheckSteps
 * call to the next. Jumps are judged by comparing the loops and step group around the jump with
 * those around its label, both tracked by CBodyTracker.
 */
#include "compiler/checks/FlowCheck.h"

#include "catalogue/records/Module.h"
#include "compiler/MessageCodes.h"
#include "compiler/verify/Operand.h"

namespace {

// Call it for sound statements only: `value()` and `std::get` throw if the first operand is not an
// integer.
int LabelOf(const tagStatement& statement)
{
    return int(std::get<tagIntegerOperand>(ParseOperand(statement.Operands.front()).value()).Value);
}

/// Whether it decides if, or how often, the statements after it run.
bool SteersFlow(const tagStatement& statement)
{
    constexpr QStringView mnemonics[] = {u"CJ", u"LBL", u"FOR", u"NEXT", u"END"};
    return std::ranges::any_of(mnemonics, [&](QStringView mnemonic) { return statement.Is(mnemonic); });
}

/// What runs up to a statement that steers the flow: each output with the steps that it belongs to.
struct tagStretch
{
    // A multiset, so the order of outputs within a stretch is free, but a lost or doubled one
    // shows. The flow statement that ends the stretch is entered as well.
    std::multiset<std::pair<std::set<QString>, QString>> Outputs;
    const tagStatement* End = nullptr;
};

std::vector<tagStretch> StretchesOf(const Statements& statements)
{
    std::vector<tagStretch> stretches(1);
    std::set<QString> steps;
    bool afterStep = false;
    for (const tagStatement& statement : statements) {
        if (!statement.Instruction)
            continue;
        const bool isStep = statement.GetRole() == Role::Step;
        // The exchange stands first so that it runs for each instruction. STLs in a row gather
        // their steps together, while an STL after anything else starts a new set.
        if (!std::exchange(afterStep, isStep) && isStep)
            steps.clear();
        if (isStep)
            steps.insert(statement.Text());
        else if (statement.Is(u"RET"))
            steps.clear();
        else if (statement.GetRole() == Role::Output || SteersFlow(statement))
            stretches.back().Outputs.emplace(steps,
                                             statement.HandsOver() ? statement.Operands.front() : statement.Text());
        if (SteersFlow(statement)) {
            stretches.back().End = &statement;
            stretches.emplace_back();
        }
    }
    // What follows the last flow statement has no End and is dropped. An output moved there still
    // shows as missing from the stretch it left.
    stretches.pop_back();
    return stretches;
}

/// Where a statement stands: in the loops that it belongs to, the outermost first, and in the steps of one STL group.
struct tagBody
{
    std::vector<const tagStatement*> Loops;
    const tagStatement* Steps = nullptr;

    /// Whether a jump from here may land there: a loop is entered only at its FOR, and a step only at its STL.
    bool MayJumpTo(const tagBody& label) const
    {
        // The label's loops must be the outer part of the jump's own: from loop B inside loop A a
        // jump may go to a label in A, but not the other way round. The size test guards
        // `std::equal`, which reads that many of this body's loops.
        return label.Loops.size() <= Loops.size() &&
               std::equal(label.Loops.begin(), label.Loops.end(), Loops.begin()) &&
               (!label.Steps || label.Steps == Steps);
    }
};

class CBodyTracker
{
public:
    // The result changes with the next statement, so a body to be kept must be copied. A FOR
    // counts as inside its loop, a NEXT as outside.
    const tagBody& Enter(const tagStatement& statement)
    {
        const bool isStep = statement.Instruction && statement.GetRole() == Role::Step;
        if (statement.Is(u"FOR"))
            m_body.Loops.push_back(&statement);
        else if (statement.Is(u"NEXT") && !m_body.Loops.empty())
            m_body.Loops.pop_back();
        else if (statement.Is(u"RET"))
            m_body.Steps = nullptr;
        else if (isStep && !m_afterStep)
            m_body.Steps = &statement;
        if (statement.Instruction)
            m_afterStep = isStep;
        return m_body;
    }

private:
    tagBody m_body;
    bool m_afterStep = false;
};

} // namespace

void CheckLabels(const Statements& statements, CDiagnostics& log)
{
    std::map<int, tagBody> labels;
    CBodyTracker bodies;
    for (const tagStatement& statement : statements) {
        const tagBody& body = bodies.Enter(statement);
        if (statement.Is(u"LBL") && statement.IsSound && !labels.emplace(LabelOf(statement), body).second)
            log.Report(statement.Where, {MessageCode::DuplicateLabel, {}, LabelOf(statement)});
    }
    // All labels are known by now, so jumps forward resolve too. The tracker starts afresh, or
    // loops left open in the first pass would carry over; the list must be the same one, as bodies
    // compare statements by address.
    bodies = {};
    for (const tagStatement& statement : statements) {
        const tagBody& body = bodies.Enter(statement);
        if (!statement.Is(u"CJ") || !statement.IsSound)
            continue;
        const auto label = labels.find(LabelOf(statement));
        if (label == labels.end())
            log.Report(statement.Where, {MessageCode::UndefinedLabel, {}, LabelOf(statement)});
        // Its NEXT would close a loop that never began, or its outputs would hang on another step's state.
        else if (!body.MayJumpTo(label->second))
            log.Report(statement.Where, {MessageCode::JumpIntoBody, {}, LabelOf(statement)});
    }
}

void CheckLoops(const Statements& statements, const tagProgLimit& limits, CDiagnostics& log)
{
    std::vector<const tagStatement*> open;
    for (const tagStatement& statement : statements) {
        if (statement.Is(u"FOR")) {
            if (std::ssize(open) == limits.MaxLoopDepth)
                log.Report(statement.Where, {MessageCode::LoopsTooDeep, {}, limits.MaxLoopDepth});
            open.push_back(&statement);
        } else if (statement.Is(u"NEXT")) {
            if (open.empty())
                log.Report(statement.Where, {MessageCode::ForMissing});
            else
                open.pop_back();
        }
    }
    for (const tagStatement* const loop : open)
        log.Report(loop->Where, {MessageCode::NextMissing});
}

void CheckSteps(const Statements& statements, QSet<QString>& defined, CDiagnostics& log)
{
    std::vector<const tagStatement*> steps;
    for (const tagStatement& statement : statements) {
        if (statement.Is(u"STL")) {
            steps.push_back(&statement);
        } else if (statement.Instruction) {
            // Exactly one STL before another instruction opens a step's rungs. Two or more in a
            // row are a convergence and define nothing.
            if (steps.size() == 1 && steps.front()->IsSound) {
                const QString& address = steps.front()->Operands.front();
                if (defined.contains(address))
                    log.Report(steps.front()->Where, {MessageCode::DuplicateStep, address});
                defined.insert(address);
            }
            steps.clear();
        }
    }
}

void CheckFlowIsKept(const Statements& statements, const Statements& reordered, CDiagnostics& log)
{
    const std::vector<tagStretch> before = StretchesOf(statements);
    // Only `in1` can be used afterwards: it points into `before`, while the second range is a
    // temporary.
    const auto changed =
        std::ranges::mismatch(before, StretchesOf(reordered), {}, &tagStretch::Outputs, &tagStretch::Outputs).in1;
    if (changed != before.end())
        log.Report(changed->End->Where, {MessageCode::OrderNotKept, changed->End->Text()});
}
