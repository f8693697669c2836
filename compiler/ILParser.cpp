#include "compiler/ILParser.h"

#include "compiler/MessageCodes.h"
#include "compiler/verify/LineChecker.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/CRTFileData.h"

bool CILParser::ExecuteVerify(const QString& line, tagCompileResult& result, VerifyMode mode)
{
    result = {};
    if (!CLineChecker::HasModel(m_dataCenter)) {
        result.Errors.push_back({MessageCode::NoModel});
        return false;
    }

    const CLineChecker checker(m_dataCenter, m_dataCenter.GetLVTData());
    const tagCheckedLine checked = checker.Check(line);
    result.Comment = checked.Comment;
    result.Errors = checked.Errors;
    if (!checked.Errors.empty())
        return false;

    if (checked.Instruction) {
        result.Kind = checked.Instruction->Kind;
        result.Placement = checked.Instruction->Placement;
        result.Name = checked.Instruction->Name;
        result.Operands = checked.Operands;
        result.SymbolOperands = checker.ToSymbols(*checked.Instruction, checked.Operands);
    } else if (!checked.Comment.isEmpty()) {
        result.Kind = ElemKind::Comment;
        result.Name = checked.Comment.sliced(2).trimmed();
    }

    CCRTFileData* const crossReferences = m_dataCenter.GetCRTData();
    if (mode == VerifyMode::RecordPassiveElements && crossReferences) {
        for (const tagPassiveElements& passive : checked.Passive)
            crossReferences->AddPassiveElem(m_currentFile, passive.Register, passive.First, passive.Count);
    }
    return true;
}
