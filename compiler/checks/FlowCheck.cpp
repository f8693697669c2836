#include "compiler/checks/FlowCheck.h"

#include "catalogue/records/Module.h"
#include "compiler/MessageCodes.h"
#include "compiler/verify/Operand.h"

namespace {

int LabelOf(const tagStatement& statement)
{
    return int(std::get<tagIntegerOperand>(ParseOperand(statement.Operands.front()).value()).Value);
}

} // namespace

void CheckLabels(const Statements& statements, CDiagnostics& log)
{
    std::set<int> labels;
    for (const tagStatement& statement : statements) {
        if (statement.Is(u"LBL") && statement.IsSound && !labels.insert(LabelOf(statement)).second)
            log.Report(statement.Where, {MessageCode::DuplicateLabel, {}, LabelOf(statement)});
    }
    for (const tagStatement& statement : statements) {
        if (statement.Is(u"CJ") && statement.IsSound && !labels.contains(LabelOf(statement)))
            log.Report(statement.Where, {MessageCode::UndefinedLabel, {}, LabelOf(statement)});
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
