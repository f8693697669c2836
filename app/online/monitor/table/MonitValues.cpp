#include "app/online/monitor/table/MonitValues.h"

#include "app/framework/elements/ValueCheck.h"
#include "platform/Numbers.h"

namespace {

int WidthOf(DataType type)
{
    return Is32Bit(type) ? 32 : 16;
}

/// The highest group first.
QString FormatGroups(quint32 bits, int width, int base, int groupBits, int groupDigits)
{
    QStringList groups;
    for (int shift = width - groupBits; shift >= 0; shift -= groupBits)
        groups << FormatDigits(bits >> shift & ((1U << groupBits) - 1), base, groupDigits);
    return QString("%1#%2").arg(base).arg(groups.join(u' '));
}

} // namespace

std::vector<DisplayMode> AllowedDisplayModes(DataType type)
{
    if (type == DataType::Bool)
        return {DisplayMode::Bin};
    if (type == DataType::Real)
        return {DisplayMode::Dec};
    return {DisplayMode::Dec, DisplayMode::Bin, DisplayMode::Hex};
}

QString FormatByDisplayMode(const QString& value, DataType type, DisplayMode mode)
{
    if (value.isEmpty() || type == DataType::Bool || type == DataType::Real || mode == DisplayMode::Dec)
        return value;
    const auto bits = static_cast<quint32>(LeadingInt64(value));
    return mode == DisplayMode::Bin ? FormatGroups(bits, WidthOf(type), 2, 8, 8)
                                    : FormatGroups(bits, WidthOf(type), 16, 16, 4);
}

std::optional<QString> NormalizeNewValue(const QString& text, DataType type)
{
    if (text.isEmpty())
        return text;
    const tagCheckedValue checked = CheckValueToSend(text, type);
    return checked.problem.isEmpty() ? std::optional(checked.value) : std::nullopt;
}
