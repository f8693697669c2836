#pragma once

#include "catalogue/BaseQueryer.h"
#include "catalogue/records/Instruction.h"

#include <span>

struct tagInstructionTables;

/// The ways in which the instructions are sorted into categories.
enum class InstructionList {
    Tree,      ///< every form, for the instruction tree
    SfcTree,   ///< the elements of a chart
    Functions, ///< boxes and comparisons by their base names, for the instruction dialog
};

struct tagFuncType
{
    static constexpr int All = 0;
    static constexpr int Comparisons = 2;

    int Type = 0;
    QString Caption;
};

/// The entries of InstructionList::SfcTree.
enum class SfcTreeEntry { InitialStep, NormalStep, LadBlock, Transition, Jump, Reset };

/// The instructions of one series. Names are upper case unless said otherwise; a comparison may be asked for with
/// its signs ("LD>=") or its digits ("LD20") and always comes back with its signs.
class CXMLInsQueryer final : public CBaseQueryer
{
public:
    explicit CXMLInsQueryer(tagInstructionTables tables);

    /// Everything that a verifier needs; null for an unknown name. Valid as long as the queryer.
    const tagInstruction* FindInstruction(const QString& name) const;
    /// In the order of the description, with the dialogs' own spellings.
    std::span<const tagInstruction> GetAllInstructions() const;

    bool IsValidateIns(const QString& name) const;
    /// Whether the text occurs in the name of any instruction.
    bool IsLeftHalfInstruction(const QString& text) const;
    /// Whether the instruction, in either case, has a pulse form.
    bool IsPInsExists(const QString& name) const;
    std::optional<ElemKind> GetInsTypeByName(const QString& name) const;
    std::optional<FixedForm> GetInsDataTypeByName(const QString& name) const;

    /// Empty for an unknown instruction too.
    std::span<const tagOperand> GetParamsByIns(const QString& name) const;
    std::vector<DataTypes> GetParamsDataTypeByIns(const QString& name) const;
    /// Null when the instruction has no such operand.
    const tagOperand* GetNValueAndType(const QString& name, int operand) const;
    /// The operands' texts as the tips show them: "S: source".
    QStringList GetParamDescByIns(const QString& name) const;
    /// The same without the operands' short names.
    QStringList GetParamDescByInsOldSyntax(const QString& name) const;

    /// The types that a register such as "D" can be read as; none for an unknown one.
    DataTypes GetElemType(const QString& prefix) const;

    /// Every keyword that a user would write, so without the dialogs' own spellings.
    QStringList GetAllILCommand() const;
    const LDAccInsDetail* LookupInstruction(const QString& keyword) const;
    QString GetInstructionDesc(const QString& keyword) const;
    /// The keywords that begin with the prefix in either case, an exact match first; then, from two characters on,
    /// those that contain it.
    QStringList GetAutoCompletionList(const QString& prefix) const;

    std::vector<tagFuncType> GetAllFuncType(InstructionList list) const;
    /// Empty when the list has no comparisons.
    QString GetCompareCaption(InstructionList list = InstructionList::Functions) const;
    QStringList GetInsByFuncType(InstructionList list, int type) const;
    /// The chart element that a text of the SFC tree stands for.
    std::optional<SfcTreeEntry> GetSfcTreeEntry(const QString& text) const;

private:
    ~CXMLInsQueryer() override;

    const std::unique_ptr<const tagInstructionTables> m_tables;
};
