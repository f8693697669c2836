#pragma once

#include "compiler/verify/OperandChecker.h"
#include "datamodel/core/variables/Symbols.h"

class CDataCenter;
class CXMLInsQueryer;

/// Consecutive elements that an instruction uses without naming them.
struct tagPassiveElements
{
    /// For module words it includes the block: "U1".
    QString Register;
    int First = 0;
    int Count = 0;
};

struct tagCheckedLine
{
    /// Null for an empty line, a comment line and an unknown mnemonic.
    const tagInstruction* Instruction = nullptr;
    /// In address form.
    QStringList Operands;
    /// With its "//".
    QString Comment;
    std::vector<tagPassiveElements> Passive;
    std::vector<tagVerifyError> Errors;
};

/// Reads lines of instructions for one unit of the data centre's project.
class CLineChecker
{
public:
    /// The data centre must have its queryers.
    CLineChecker(const CDataCenter& dataCenter, const CLVTData* locals);
    static bool HasModel(const CDataCenter& dataCenter);

    tagCheckedLine Check(QStringView line) const;

    /// Whether the operand of a checked CALL can be passed for a parameter of that type. `place` counts from 1.
    std::optional<tagVerifyError> CheckActual(const QString& operand, DataType type, bool written, int place) const;

    /// The checked operands with every address that has a symbol replaced by it.
    QStringList ToSymbols(const tagInstruction& instruction, QStringList operands) const;

    const CXMLInsQueryer& Instructions() const { return m_instructions; }
    const tagProgLimit& Limits() const { return m_limits; }

private:
    using Operands = std::vector<std::optional<ParsedOperand>>;

    const tagInstruction* FindInstruction(QStringView mnemonic) const;
    bool CheckOperandCount(tagCheckedLine& line) const;
    std::optional<ParsedOperand> Resolve(QString& operand, int place, std::vector<tagVerifyError>& errors) const;
    void CheckOperands(tagCheckedLine& line) const;
    void CheckOperand(const QString& text, const ParsedOperand& operand, const tagOperand& wanted, int place,
                      tagCheckedLine& line) const;
    void CheckPulseTable(const Operands& operands, tagCheckedLine& line) const;
    void CheckSpecialRegisterMove(const Operands& operands, tagCheckedLine& line) const;

    const CXMLInsQueryer& m_instructions;
    tagProgLimit m_limits;
    COperandChecker m_operands;
    tagSymbolScope m_scope;
    bool m_moreOPCounters;
};

/// Whether the operand is a unit's name or a text, which is never taken for a symbol or an element.
bool IsLiteralOperand(const tagInstruction& instruction, qsizetype operand);
