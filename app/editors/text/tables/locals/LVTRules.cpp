/*
 * Counts what a local variable table uses against three limits and words the refusal of a change
 * that would pass one; a separate function marks clashing names. The counts are taken once, in the
 * constructor, so a CLVTUsage is out of date as soon as the table changes, and a new one must be
 * built for the next question.
 */
#include "app/editors/text/tables/locals/LVTRules.h"

#include "app/framework/elements/ElemAddressParser.h"

namespace {

int BitsOf(DataType type)
{
    return type == DataType::Bool ? 1 : 0;
}

int WordsOf(DataType type)
{
    // A BOOL takes a bit and no word, so the subtraction gives 0 for it and 1 for the other types
    // that are not 32 bits wide.
    return Is32Bit(type) ? 2 : 1 - BitsOf(type);
}

} // namespace

CLVTUsage::CLVTUsage(const CLVTData& table)
{
    for (const CLVTItem& item : table.GetItems()) {
        m_bits += BitsOf(item.GetDataType());
        m_words += WordsOf(item.GetDataType());
        m_parameters += item.GetParamType() == ParamType::Temp ? 0 : 1;
    }
}

QString CLVTUsage::WhyNoNewRow(ParamType paramType) const
{
    if (m_bits >= MaxBits)
        return NoBitLeft();
    if (m_words >= MaxWords)
        return NoWordLeft();
    if (m_parameters >= MaxParameters && paramType != ParamType::Temp)
        return tr("A subroutine can have at most %1 parameters (IN, OUT and IN_OUT rows).").arg(MaxParameters);
    return {};
}

QString CLVTUsage::WhyNoTypeChange(DataType from, DataType to) const
{
    if (to == DataType::Bool)
        return m_bits - BitsOf(from) + 1 > MaxBits ? NoBitLeft() : QString();
    // The old type gives its words back before the new one is counted: at 64 words, a one-word
    // type changed to DWORD comes to 64 - 1 + 2 = 65 and is refused, while DINT to REAL stays at
    // 64.
    return m_words - WordsOf(from) + WordsOf(to) > MaxWords ? NoWordLeft() : QString();
}

QString CLVTUsage::NoBitLeft()
{
    return tr("A program can have at most %1 local BOOL variables. Delete a row or change its data type.").arg(MaxBits);
}

QString CLVTUsage::NoWordLeft()
{
    return tr("The local variables of a program can take at most %1 words; DWORD, DINT and REAL take two each. "
              "Delete a row or change its data type.")
        .arg(MaxWords);
}

void MarkLocalNames(CLVTData& table, const CXMLInsQueryer* instructions)
{
    QHash<QString, int> rowsByName;
    for (const CLVTItem& item : table.GetItems())
        ++rowsByName[item.GetValueName().toUpper()];

    const auto check = [&](const QString& name) {
        // Unnamed rows share the empty name, so they have to pass before duplicates are looked
        // for.
        if (name.isEmpty())
            return LVTCheck::Ok;
        if (IsReservedName(name, instructions))
            return LVTCheck::ReservedName;
        return rowsByName.value(name.toUpper()) > 1 ? LVTCheck::DuplicateName : LVTCheck::Ok;
    };
    for (int index = 0; index < table.GetSize(); ++index) {
        CLVTItem& item = table.GetAt(index);
        item.SetCheckResult(check(item.GetValueName()));
    }
}
