/*
 * Reads numbers from text and writes them without consulting the locale. The Leading functions
 * trim the text, measure the longest numeric prefix with the Skip helpers and convert just that
 * prefix; the Parse functions demand that the whole text fits, so surrounding blanks make them
 * fail. The integer readers all end in ParseInt, the one place where digits are accumulated and
 * overflow is noticed.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// One more than the value of Z, 35, so that it fails the `< base` test for any base up to 36.
constexpr int NoDigit = 36;

int DigitValue(QChar character)
{
    const char16_t unit = character.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'A' && unit <= u'Z')
        return unit - u'A' + 10;
    if (unit >= u'a' && unit <= u'z')
        return unit - u'a' + 10;
    return NoDigit;
}

// Gives the index of the first character that is no digit of the base, or the text's size: "12F"
// from 0 gives 2 in base 10 and 3 in base 16.
qsizetype SkipDigits(QStringView text, qsizetype index, int base = 10)
{
    while (index < text.size() && DigitValue(text[index]) < base)
        ++index;
    return index;
}

qsizetype SkipSign(QStringView text, qsizetype index)
{
    return index < text.size() && (text[index] == u'+' || text[index] == u'-') ? index + 1 : index;
}

/// The length of the decimal number at the start of the text, 0 without one.
qsizetype DecimalLength(QStringView text)
{
    const qsizetype start = SkipSign(text, 0);
    qsizetype end = SkipDigits(text, start);
    const bool hasPoint = end < text.size() && text[end] == u'.';
    if (hasPoint)
        end = SkipDigits(text, end + 1);
    // The difference includes the point, so "." gives 1 and is refused, while "5." and ".5" give 2
    // and pass.
    if (end - start == (hasPoint ? 1 : 0))
        return 0;

    if (end < text.size() && text[end].toUpper() == u'E') {
        // The exponent counts only when digits follow it: "2e+3" has length 4, but "2e+" only 1,
        // which leaves the "e+" as trailing text.
        const qsizetype exponent = SkipSign(text, end + 1);
        if (const qsizetype exponentEnd = SkipDigits(text, exponent); exponentEnd > exponent)
            return exponentEnd;
    }
    return end;
}

} // namespace

qint32 LeadingInt(QStringView text, int base)
{
    using Limits = std::numeric_limits<qint32>;
    return static_cast<qint32>(std::clamp<qint64>(LeadingInt64(text, base), Limits::min(), Limits::max()));
}

qint64 LeadingInt64(QStringView text, int base)
{
    using Limits = std::numeric_limits<qint64>;
    text = text.trimmed();
    const qsizetype start = SkipSign(text, 0);
    const qsizetype end = SkipDigits(text, start, base);
    if (end == start)
        return 0;
    // The digits are already checked, so ParseInt can fail here only by overflow, and the sign
    // tells which limit was passed.
    return ParseInt(text.first(end), base).value_or(text.startsWith(u'-') ? Limits::min() : Limits::max());
}

bool StartsWithNumber(QStringView text, int base)
{
    text = text.trimmed();
    const qsizetype start = SkipSign(text, 0);
    return SkipDigits(text, start, base) > start;
}

quint32 LeadingUInt(QStringView text, int base)
{
    constexpr qint64 largest = std::numeric_limits<quint32>::max();
    const qint64 value = LeadingInt64(text, base);
    // The cast wraps modulo 2^32: "-1" gives 0xFFFFFFFF and "-4294967295" gives 1. Anything
    // further from zero in either direction gives the largest value.
    return static_cast<quint32>(value > largest || value < -largest ? largest : value);
}

double LeadingDouble(QStringView text)
{
    text = text.trimmed();
    // Without a number the length is 0, and the empty view converts to 0. "1e999" gives infinity
    // here, whereas ParseDouble refuses it.
    return text.first(DecimalLength(text)).toDouble();
}

std::optional<qint64> ParseInt(QStringView text, int base)
{
    const QStringView digits = text.sliced(SkipSign(text, 0));
    if (!IsDigits(digits, base))
        return std::nullopt;

    const int sign = text.startsWith(u'-') ? -1 : 1;
    qint64 value = 0;
    for (const QChar digit : digits) {
        // Each digit is added with the sign already applied, because the magnitude of
        // "-9223372036854775808" would not fit in qint64 if it were negated at the end.
        if (qMulOverflow<qint64>(value, base, &value) || qAddOverflow<qint64>(value, sign * DigitValue(digit), &value))
            return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDouble(QStringView text)
{
    if (text.isEmpty() || DecimalLength(text) != text.size())
        return std::nullopt;
    const double value = text.toDouble();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool IsDigits(QStringView text, int base)
{
    return !text.isEmpty() && SkipDigits(text, 0, base) == text.size();
}

QString FormatDigits(quint64 value, int base, int width)
{
    // The width only pads: 10 in base 16 with width 4 gives "000A", and a longer number keeps all
    // its digits.
    return QString::number(value, base).toUpper().rightJustified(width, u'0');
}

QString FormatFixed(double value, int decimals)
{
    // Qt rounds a tie away from zero; "%.*f" rounds the exact binary value, so 2.5 gives "2" and 0.125 "0.12".
    // The exact value of any double has at most this many decimals.
    constexpr int mostDecimals = 1074;
    // The sign, the digits before the point (309 for the largest double) and the point.
    constexpr int mostOtherCharacters = std::numeric_limits<double>::max_exponent10 + 3;
    // The clamp bounds the buffer below, and a negative count is treated as 0.
    decimals = std::clamp(decimals, 0, mostDecimals);
    std::string text(mostOtherCharacters + decimals, '\0');
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return QString::number(value, 'f', decimals);
    return QString::fromLatin1(text.data(), end - text.data());
}

QString FormatGeneral(double value, int significantDigits)
{
    return QString::number(value, 'g', significantDigits);
}
