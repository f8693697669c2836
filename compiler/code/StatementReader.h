#pragma once

#include "compiler/Placement.h"
#include "compiler/code/Statement.h"

class CLineChecker;

/// Makes the statements of one unit, and reports what is wrong with each by itself.
class CStatementReader
{
public:
    CStatementReader(const CLineChecker& checker, ProgType unitType, CDiagnostics& log)
        : m_checker(checker), m_unitType(unitType), m_log(log)
    {}

    /// Without an instruction for an empty line, a comment line and an unknown mnemonic.
    tagStatement Read(QStringView line, const tagSourcePosition& where,
                      EditContext context = EditContext::ProgramUnit) const;
    Statements ReadText(const QString& text) const;

    /// A statement that the compiler adds itself, and so needs no check.
    tagStatement Make(const QString& mnemonic, const tagSourcePosition& where, QStringList operands = {}) const;
    /// A contact that always conducts.
    tagStatement MakeAlwaysOn(const tagSourcePosition& where) const { return Make("LD", where, {"SM0"}); }

    CDiagnostics& Log() const { return m_log; }

private:
    const CLineChecker& m_checker;
    ProgType m_unitType;
    CDiagnostics& m_log;
};

/// The code of the message that says why the instruction may not stand there; empty when it may.
QString PlacementError(const tagInstruction& instruction, ProgType unit, EditContext context);
