#include "compiler/code/StatementReader.h"

#include "catalogue/XMLInsQueryer.h"
#include "compiler/MessageCodes.h"
#include "compiler/verify/LineChecker.h"

QString PlacementError(const tagInstruction& instruction, ProgType unit, EditContext context)
{
    const QString code =
        PlacementError(tagCompileResult{instruction.Kind, instruction.Placement, instruction.Name}, unit, context);
    const bool isStepInstruction = instruction.Kind == ElemKind::STL || instruction.Name == u"RET";
    return code.isEmpty() && isStepInstruction && context != EditContext::ProgramUnit ? MessageCode::StepInChart : code;
}

tagStatement CStatementReader::Read(QStringView line, const tagSourcePosition& where, EditContext context) const
{
    tagCheckedLine checked = m_checker.Check(line);
    for (const tagVerifyError& error : checked.Errors)
        m_log.Report(where, error);
    if (checked.Instruction) {
        if (const QString code = PlacementError(*checked.Instruction, m_unitType, context); !code.isEmpty())
            m_log.Report(where, {code, checked.Instruction->Name});
    }
    return {checked.Instruction, std::move(checked.Operands), checked.Comment, where, checked.Errors.empty()};
}

Statements CStatementReader::ReadText(const QString& text) const
{
    Statements statements;
    int number = 0;
    for (const QString& line : LinesOf(text)) {
        tagStatement statement = Read(line, tagSourcePosition::OfLine(number++));
        if (statement.Instruction || !statement.Comment.isEmpty())
            statements.push_back(std::move(statement));
    }
    return statements;
}

tagStatement CStatementReader::Make(const QString& mnemonic, const tagSourcePosition& where, QStringList operands) const
{
    const tagInstruction* const instruction = m_checker.Instructions().FindInstruction(mnemonic);
    if (!instruction)
        m_log.Report(where, {MessageCode::UnknownInstruction, mnemonic});
    // A description that lacks one of the basic instructions fails the run; the stand-in only lets it get to its end.
    static const tagInstruction missing;
    return {instruction ? instruction : &missing, std::move(operands), {}, where};
}
