/*
 * Checks CALL statements in two separate passes: one compares the actuals with the parameters of
 * the called subroutine, the other walks the calls depth first to find recursion and calls nested
 * past a limit. Both skip statements that are not sound, and so read the callee's name from the
 * first operand without a test. The walk keeps a depth per unit, which is both a cache and the
 * mark of a unit still on the current path.
 */
#include "compiler/checks/CallCheck.h"

#include "compiler/MessageCodes.h"
#include "compiler/verify/LineChecker.h"
#include "datamodel/core/units/ILLine.h"
#include "datamodel/core/units/POUFileData.h"

namespace {

bool IsSoundCall(const tagStatement& statement)
{
    return statement.Instruction && statement.IsSound && IsCallMnemonic(statement.Instruction->Name);
}

void CheckActuals(const tagStatement& call, const tagPOURecord& callee, const CLineChecker& checker, CDiagnostics& log)
{
    const int count = int(callee.parameters.size());
    // Operands hold the callee's name first and then the actuals, so two parameters need three
    // operands. With any other count the pairing below would run past the list or leave actuals
    // unchecked, hence the early return.
    if (call.Operands.size() != count + 1) {
        log.Report(call.Where, {MessageCode::ActualCount, callee.name, count});
        return;
    }
    for (int index = 1; index <= count; ++index) {
        const CLVTItem& parameter = callee.parameters[index - 1];
        const bool written = parameter.GetParamType() != ParamType::In;
        if (const auto fault = checker.CheckActual(call.Operands[index], parameter.GetDataType(), written, index + 1))
            log.Report(call.Where, *fault);
    }
}

class CNestingCheck
{
public:
    CNestingCheck(std::span<const tagLoweredUnit> units, int maxDepth, CDiagnostics& log)
        : m_maxDepth(maxDepth), m_log(log)
    {
        for (const tagLoweredUnit& unit : units) {
            if (unit.File.ProgType == ProgType::Subroutine)
                m_subroutines.insert(unit.File.Caption.toUpper(), &unit);
        }
    }

    /// How many calls deep it goes from the unit on.
    int Depth(const tagLoweredUnit& unit)
    {
        if (const auto known = m_depths.find(&unit); known != m_depths.end())
            return known->second;
        // Set before the walk, so that a call that leads back here finds the mark instead of
        // recursing without end.
        m_depths[&unit] = BeingWalked;
        int deepest = 0;
        for (const tagStatement& statement : unit.Code) {
            if (IsSoundCall(statement))
                deepest = std::max(deepest, DepthOfCall(unit, statement));
        }
        return m_depths[&unit] = deepest;
    }

private:
    static constexpr int BeingWalked = -1;

    int DepthOfCall(const tagLoweredUnit& caller, const tagStatement& call)
    {
        const tagLoweredUnit* const callee = m_subroutines.value(call.Operands.front().toUpper());
        // An unknown callee counts as depth 0, so the call to it still adds one level.
        const int beyond = callee ? Depth(*callee) : 0;
        // Equality gives one report where the limit is crossed: with a limit of 2, a call to a
        // unit of depth 2 is reported and makes its caller 3 deep, and a call to that caller stays
        // silent.
        if (beyond == BeingWalked || beyond == m_maxDepth) {
            ReportOn(caller.File, m_log);
            m_log.Report(call.Where, beyond == BeingWalked
                                         ? tagVerifyError{MessageCode::Recursion, call.Operands.front()}
                                         : tagVerifyError{MessageCode::CallsTooDeep, {}, m_maxDepth});
        }
        return beyond + 1;
    }

    const int m_maxDepth;
    CDiagnostics& m_log;
    QHash<QString, const tagLoweredUnit*> m_subroutines;
    std::map<const tagLoweredUnit*, int> m_depths;
};

} // namespace

void CheckCalls(const Statements& statements, const CPOUFileData& units, bool isComplete, const CLineChecker& checker,
                CDiagnostics& log)
{
    for (const tagStatement& statement : statements) {
        if (!IsSoundCall(statement))
            continue;
        const tagPOURecord* const callee = units.FindPOU(statement.Operands.front());
        // A POU that exists but is not a subroutine is reported like a missing one.
        if (callee && callee->progType == ProgType::Subroutine)
            CheckActuals(statement, *callee, checker, log);
        else if (isComplete)
            log.Report(statement.Where, {MessageCode::UndefinedSubroutine, statement.Operands.front()});
    }
}

void CheckCallNesting(std::span<const tagLoweredUnit> units, int maxDepth, CDiagnostics& log)
{
    CNestingCheck check(units, maxDepth, log);
    for (const tagLoweredUnit& unit : units)
        check.Depth(unit);
}
