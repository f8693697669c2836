#include "app/framework/elements/ValueCheck.h"

#include "datamodel/core/TextFunctions.h"
#include "platform/Numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ValueCheck)
};

struct tagIntegerType
{
    qint64 low;
    qint64 high;
    qsizetype hexDigits;
};

template <typename Integer>
constexpr tagIntegerType Describe()
{
    return {std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), 2 * sizeof(Integer)};
}

tagIntegerType IntegerTypeOf(DataType type)
{
    switch (type) {
    case DataType::Word:
        return Describe<quint16>();
    case DataType::Int:
        return Describe<qint16>();
    case DataType::DWord:
        return Describe<quint32>();
    default:
        return Describe<qint32>();
    }
}

/// Empty for a text that is no prefixed constant.
QString HexDigitsOf(const QString& text)
{
    const QString digits = text.section(u'#', 1);
    if (text.startsWith(u"2#"))
        return g_fBinToHex(digits);
    if (text.startsWith(u"8#") && IsDigits(digits, 8))
        return FormatDigits(LeadingInt64(digits, 8), 16);
    return text.startsWith(u"16#") && IsDigits(digits, 16) ? digits : QString();
}

/// A double, because "1e30" is a whole number too, and only out of range.
std::optional<double> WholeNumberOf(const QString& text, const tagIntegerType& type)
{
    if (double number = 0; g_fIsNumberString(text, &number))
        return text.contains(u'.') || number != std::trunc(number) ? std::nullopt : std::optional(number);

    const QString digits = HexDigitsOf(text);
    if (digits.isEmpty() || digits.size() > type.hexDigits)
        return std::nullopt;
    const qint64 bits = LeadingInt64(digits, 16);
    return static_cast<double>(bits > type.high ? bits + 2 * type.low : bits);
}

tagCheckedValue CheckInteger(const QString& text, DataType type, std::optional<tagValueRange> specialRange)
{
    tagIntegerType range = IntegerTypeOf(type);
    const std::optional<double> number = WholeNumberOf(text, range);
    if (!number) {
        return {.problem = Texts::tr("\"%1\" is no valid %2 value. Enter a whole number, such as 100 or 16#64.")
                               .arg(text, DataTypeName(type))};
    }
    if (specialRange) {
        range.low = std::max<qint64>(range.low, specialRange->Low);
        range.high = std::min<qint64>(range.high, specialRange->High);
    }
    if (*number >= static_cast<double>(range.low) && *number <= static_cast<double>(range.high))
        return {.value = QString::number(static_cast<qint64>(*number))};

    const QString problem = specialRange ? Texts::tr("This register takes only values from %1 to %2.")
                                         : Texts::tr("A value of type %3 must lie between %1 and %2.");
    const QString bounded = problem.arg(range.low).arg(range.high);
    return {.problem = specialRange ? bounded : bounded.arg(DataTypeName(type))};
}

} // namespace

tagCheckedValue CheckValueToSend(const QString& text, DataType type, std::optional<tagValueRange> specialRange)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return {.problem = Texts::tr("The value is empty. Enter one.")};
    if (type == DataType::Bool) {
        if (value == BitOn || value == BitOff)
            return {.value = value};
        return {.problem = Texts::tr("\"%1\" is no valid BOOL value. Choose ON or OFF.").arg(value)};
    }
    if (type != DataType::Real)
        return CheckInteger(value, type, specialRange);
    // A REAL goes as the text of the single-precision value that the PLC stores.
    if (double number = 0; g_fIsNumberString(value, &number) && std::isfinite(static_cast<float>(number)))
        return {.value = g_fTransFloatToString(static_cast<float>(number))};
    return {.problem = Texts::tr("\"%1\" is no valid REAL value. Enter a number, such as 12.5.").arg(value)};
}
