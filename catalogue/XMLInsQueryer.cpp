#include "catalogue/XMLInsQueryer.h"

#include "catalogue/reading/InstructionTables.h"

namespace {

std::span<const tagInstructionCategory> Categories(const tagInstructionTables& tables, InstructionList list)
{
    const auto found = tables.Lists.find(list);
    return found == tables.Lists.end() ? std::span<const tagInstructionCategory>() : found->second;
}

} // namespace

CXMLInsQueryer::CXMLInsQueryer(tagInstructionTables tables)
    : m_tables(std::make_unique<tagInstructionTables>(std::move(tables)))
{}

CXMLInsQueryer::~CXMLInsQueryer() = default;

const tagInstruction* CXMLInsQueryer::FindInstruction(const QString& name) const
{
    const auto found = m_tables->Index.find(name);
    return found == m_tables->Index.end() ? nullptr : &m_tables->Instructions[*found];
}

std::span<const tagInstruction> CXMLInsQueryer::GetAllInstructions() const
{
    return m_tables->Instructions;
}

bool CXMLInsQueryer::IsValidateIns(const QString& name) const
{
    return m_tables->Index.contains(name);
}

bool CXMLInsQueryer::IsLeftHalfInstruction(const QString& text) const
{
    return std::any_of(m_tables->Index.keyBegin(), m_tables->Index.keyEnd(),
                       [&](const QString& name) { return name.contains(text); });
}

bool CXMLInsQueryer::IsPInsExists(const QString& name) const
{
    return IsValidateIns(name.toUpper() + u'P');
}

std::optional<ElemKind> CXMLInsQueryer::GetInsTypeByName(const QString& name) const
{
    const tagInstruction* instruction = FindInstruction(name);
    return instruction ? std::optional(instruction->Kind) : std::nullopt;
}

std::optional<FixedForm> CXMLInsQueryer::GetInsDataTypeByName(const QString& name) const
{
    const tagInstruction* instruction = FindInstruction(name);
    return instruction ? instruction->Form : std::nullopt;
}

std::span<const tagOperand> CXMLInsQueryer::GetParamsByIns(const QString& name) const
{
    const tagInstruction* instruction = FindInstruction(name);
    return instruction ? instruction->Operands : std::span<const tagOperand>();
}

std::vector<DataTypes> CXMLInsQueryer::GetParamsDataTypeByIns(const QString& name) const
{
    std::vector<DataTypes> types;
    for (const tagOperand& operand : GetParamsByIns(name))
        types.push_back(operand.Types);
    return types;
}

const tagOperand* CXMLInsQueryer::GetNValueAndType(const QString& name, int operand) const
{
    const std::span<const tagOperand> operands = GetParamsByIns(name);
    return operand >= 0 && operand < std::ssize(operands) ? &operands[operand] : nullptr;
}

QStringList CXMLInsQueryer::GetParamDescByIns(const QString& name) const
{
    const LDAccInsDetail* detail = LookupInstruction(name);
    return detail ? detail->OperandTexts : QStringList();
}

QStringList CXMLInsQueryer::GetParamDescByInsOldSyntax(const QString& name) const
{
    QStringList texts;
    for (const tagOperand& operand : GetParamsByIns(name))
        texts << operand.Description;
    return texts;
}

DataTypes CXMLInsQueryer::GetElemType(const QString& prefix) const
{
    return m_tables->CastTypes.value(prefix.toUpper());
}

QStringList CXMLInsQueryer::GetAllILCommand() const
{
    return m_tables->Keywords;
}

const LDAccInsDetail* CXMLInsQueryer::LookupInstruction(const QString& keyword) const
{
    const auto found = m_tables->Index.find(keyword);
    return found == m_tables->Index.end() ? nullptr : &m_tables->Details[*found];
}

QString CXMLInsQueryer::GetInstructionDesc(const QString& keyword) const
{
    const LDAccInsDetail* detail = LookupInstruction(keyword);
    return detail ? detail->Description : QString();
}

QStringList CXMLInsQueryer::GetAutoCompletionList(const QString& prefix) const
{
    if (prefix.isEmpty())
        return {};
    QStringList beginning;
    QStringList containing;
    for (const QString& keyword : m_tables->Keywords) {
        // A blank takes the first entry, which must not turn ROR into ROR=.
        if (keyword.compare(prefix, Qt::CaseInsensitive) == 0)
            beginning.prepend(keyword);
        else if (keyword.startsWith(prefix, Qt::CaseInsensitive))
            beginning << keyword;
        else if (prefix.size() >= 2 && keyword.contains(prefix))
            containing << keyword;
    }
    return beginning + containing;
}

std::vector<tagFuncType> CXMLInsQueryer::GetAllFuncType(InstructionList list) const
{
    std::vector<tagFuncType> headings;
    for (const tagInstructionCategory& category : Categories(*m_tables, list))
        headings.push_back(category.Heading);
    return headings;
}

QString CXMLInsQueryer::GetCompareCaption(InstructionList list) const
{
    for (const tagInstructionCategory& category : Categories(*m_tables, list)) {
        if (category.Heading.Type == tagFuncType::Comparisons)
            return category.Heading.Caption;
    }
    return {};
}

QStringList CXMLInsQueryer::GetInsByFuncType(InstructionList list, int type) const
{
    QStringList names;
    for (const tagInstructionCategory& category : Categories(*m_tables, list)) {
        if (type == tagFuncType::All || category.Heading.Type == type)
            names << category.Names;
    }
    return names;
}

std::optional<SfcTreeEntry> CXMLInsQueryer::GetSfcTreeEntry(const QString& text) const
{
    const auto found = m_tables->SfcEntries.find(text);
    return found == m_tables->SfcEntries.end() ? std::nullopt : std::optional(*found);
}
