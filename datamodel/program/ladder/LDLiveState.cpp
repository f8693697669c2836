/*
 * Decides from an element's live operand values whether it counts as conducting or set. Compares
 * go by their two numbers, kinds that show their state by colour go by the text of their first
 * operand, and the rest count as not energised.
 */
#include "datamodel/program/ladder/LDLiveState.h"

#include "datamodel/core/TextFunctions.h"
#include "datamodel/program/ladder/LDElement.h"
#include "platform/Numbers.h"

namespace {

QString InDecimal(const QString& constant)
{
    constexpr QStringView decimalPrefix = u"10#";
    return constant.startsWith(decimalPrefix) ? constant.sliced(decimalPrefix.size()) : g_fConvertToDEC(constant);
}

/// As the PLC compares it: a constant such as 16#FFFF is a bit pattern, read with its sign.
std::optional<double> NumberOf(const tagSoftAddr& operand)
{
    const std::optional<double> number = ParseDouble(operand.Skip ? InDecimal(operand.Name) : operand.Value);
    if (!number)
        return std::nullopt;
    if (operand.Type == DataType::Real)
        return static_cast<float>(*number);
    // For a 16-bit operand 65535 becomes -1, so it compares as less than 0.
    const auto bits = static_cast<qint64>(*number);
    return Is32Bit(operand.Type) ? static_cast<qint32>(bits) : static_cast<qint16>(bits);
}

bool CompareHolds(const QString& name, const std::vector<tagSoftAddr>& operands)
{
    if (operands.size() != 2)
        return false;
    const std::optional<double> left = NumberOf(operands[0]);
    const std::optional<double> right = NumberOf(operands[1]);
    // One relation is looked for in the name, so >= holds for 5 against 3 through its > and for 3
    // against 3 through its =.
    return left && right && name.contains(*left < *right ? u'<' : *left > *right ? u'>' : u'=');
}

} // namespace

bool IsElementEnergised(const CLDElement& element)
{
    const std::vector<tagSoftAddr>& operands = element.GetSoftAddrList();
    if (element.GetType() == ElemKind::Compare)
        return CompareHolds(element.GetInstructionName(), operands);
    if (!ShowsStateByColor(element.GetType()) || operands.empty())
        return false;
    // An empty or unknown value matches neither text, so an LDI does not conduct by default.
    return operands.front().Value == QLatin1String(element.GetType() == ElemKind::LDI ? "OFF" : "ON");
}
