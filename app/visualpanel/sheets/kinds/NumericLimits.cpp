/*
 * Converts numeric limits between typed text, PLC units and the text that the object shows, driven
 * by a table with one row per format. The row's digit kind picks the branch in the conversions,
 * and its lowest and highest values bound the parsed limits and the digit ranges.
 * FormatAsDisplayed runs ParseLimit first, so it shows the limit as it was understood, not the raw
 * text. A format without a row gives zeros or empty text.
 */
#include "app/visualpanel/sheets/kinds/NumericLimits.h"

#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How the digits are read and written, whatever the width: the 16-bit and 32-bit formats of one
// kind share a branch, and the limits in their rows tell them apart.
enum class Digits { BCD, Hex, Binary, Signed, Unsigned, Float };

struct tagFormatRow
{
    DataFormat format;
    // Only marked for translation here; FormatName looks the translation up when asked.
    const char* name;
    Digits digits;
    // Both bounds are in PLC units. For BCD that is the nibbles read as one binary number: four
    // nines are 0x9999, which is 39321.
    double low;
    double high;
};

// The largest finite 32-bit float, which a double holds exactly.
constexpr double FloatMax = 3.4028234663852886e38;

// In the order of the format list.
constexpr tagFormatRow Formats[] = {
    {DataFormat::BCD16, QT_TRANSLATE_NOOP("CDlgNumericFormat", "16-bit BCD"), Digits::BCD, 0, 39321.0},
    {DataFormat::BCD32, QT_TRANSLATE_NOOP("CDlgNumericFormat", "32-bit BCD"), Digits::BCD, 0, 2576980377.0},
    {DataFormat::HEX16, QT_TRANSLATE_NOOP("CDlgNumericFormat", "16-bit Hex"), Digits::Hex, 0, 65535.0},
    {DataFormat::HEX32, QT_TRANSLATE_NOOP("CDlgNumericFormat", "32-bit Hex"), Digits::Hex, 0, 4294967295.0},
    {DataFormat::BIN16, QT_TRANSLATE_NOOP("CDlgNumericFormat", "16-bit Binary"), Digits::Binary, 0, 65535.0},
    {DataFormat::BIN32, QT_TRANSLATE_NOOP("CDlgNumericFormat", "32-bit Binary"), Digits::Binary, 0, 4294967295.0},
    {DataFormat::UINT16, QT_TRANSLATE_NOOP("CDlgNumericFormat", "16-bit Unsigned"), Digits::Unsigned, 0, 65535.0},
    {DataFormat::INT16, QT_TRANSLATE_NOOP("CDlgNumericFormat", "16-bit Signed"), Digits::Signed, -32768.0, 32767.0},
    {DataFormat::UINT32, QT_TRANSLATE_NOOP("CDlgNumericFormat", "32-bit Unsigned"), Digits::Unsigned, 0, 4294967295.0},
    {DataFormat::INT32, QT_TRANSLATE_NOOP("CDlgNumericFormat", "32-bit Signed"), Digits::Signed, -2147483648.0,
     2147483647.0},
    {DataFormat::FLOAT32, QT_TRANSLATE_NOOP("CDlgNumericFormat", "32-bit Float"), Digits::Float, -FloatMax, FloatMax},
};

// Null for a format that the table lacks; every caller tests for it.
const tagFormatRow* RowOf(DataFormat format)
{
    const auto* row = std::find_if(std::begin(Formats), std::end(Formats),
                                   [format](const tagFormatRow& r) { return r.format == format; });
    return row == std::end(Formats) ? nullptr : row;
}

constexpr quint64 UInt64Max = std::numeric_limits<quint64>::max();
constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();

/// `base` to the power, or the largest 64-bit number where it would not fit.
quint64 SaturatedPower(quint64 base, int exponent)
{
    quint64 power = 1;
    for (int i = 0; i < exponent; ++i) {
        // The division finds an overflow before it happens, since a wrapped product would pass for
        // a valid smaller number. The base must not be 0.
        if (power > UInt64Max / base)
            return UInt64Max;
        power *= base;
    }
    return power;
}

/// `value` toward zero as a 64-bit integer, stopped at its limits.
qint64 SaturatedTruncation(double value)
{
    // Converting NaN or a number out of range to an integer is undefined in C++, so these cases
    // return before the cast.
    if (std::isnan(value))
        return 0;
    // As a double this literal rounds up to 2 to the power of 63, one more than qint64 holds, so
    // equality has to stop here too.
    if (value >= 9223372036854775807.0)
        return Int64Max;
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

/// `value` cut toward zero after `after` decimals. The cut is made in the shortest decimal text that reads back as
/// `value`, so that what was typed keeps its digits: 1.15 is 1.15, though 1.15 × 100 is 114.99999999999999. Working
/// in floating point, it holds every value that a float holds.
double TruncatedDecimals(double value, int after)
{
    if (!std::isfinite(value))
        return value;
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // With one decimal, 1.15 keeps its first three characters and becomes 1.1; with none, the
    // point goes as well. A text with fewer decimals stays as it is.
    if (const qsizetype point = text.indexOf(u'.'); point >= 0)
        text.truncate(after > 0 ? point + 1 + after : point);
    return text.toDouble();
}

/// The text without the "0x" that may stand before base-16 digits, after the sign.
QString WithoutHexPrefix(QString text)
{
    // The sign is skipped and kept: -0x1F becomes -1F.
    const qsizetype sign = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    if (QStringView(text).sliced(sign).startsWith(u"0x", Qt::CaseInsensitive))
        text.remove(sign, 2);
    return text;
}

double Clamped(double value, const tagFormatRow& row)
{
    return std::clamp(value, row.low, row.high);
}

} // namespace

std::vector<DataFormat> CNumericLimits::FormatsFor(DataTypes accepted)
{
    std::vector<DataFormat> formats;
    for (const tagFormatRow& row : Formats) {
        if (accepted.testFlag(g_fDataTypeOfFormat(row.format)))
            formats.push_back(row.format);
    }
    return formats;
}

QString CNumericLimits::FormatName(DataFormat format)
{
    const tagFormatRow* row = RowOf(format);
    // The names keep the translations of the format page, which lists them.
    return row ? QCoreApplication::translate("CDlgNumericFormat", row->name) : QString();
}

std::pair<double, double> CNumericLimits::GetValueRange(DataFormat format)
{
    const tagFormatRow* row = RowOf(format);
    return row ? std::pair{row->low, row->high} : std::pair{0.0, 0.0};
}

// Finds the largest number that the digits can form, then cuts it to what the element holds. INT16
// with three digits before the point and one after gives -9999 to 9999, since integer limits
// ignore the point; five digits would form 99999, which is cut to 32767. Unsigned formats share
// the branch of the signed ones, and clamping raises their low end to 0.
std::pair<double, double> CNumericLimits::GetLimitRange(DataFormat format, int before, int after)
{
    const tagFormatRow* row = RowOf(format);
    if (!row)
        return {0.0, 0.0};
    before = std::max(before, 0);
    after = std::max(after, 0);
    const int digits = before + after;
    double low = 0.0;
    double high = 0.0;
    switch (row->digits) {
    case Digits::BCD: {
        // Each digit is a nibble of nine; more nibbles than 64 bits hold saturate.
        quint64 nines = 0;
        for (int i = 0; i < std::min(digits, 16); ++i)
            nines = nines << 4 | 9;
        high = static_cast<double>(digits > 16 ? UInt64Max : nines);
        break;
    }
    case Digits::Hex:
        // Two digits give 16 × 16 - 1 = 255. From 16 digits on, the power is already saturated at
        // the largest number, so nothing is subtracted.
        high = static_cast<double>(SaturatedPower(16, before) - (before >= 16 ? 0 : 1));
        break;
    case Digits::Binary:
        high = static_cast<double>(SaturatedPower(2, before) - (before >= 64 ? 0 : 1));
        break;
    case Digits::Signed:
    case Digits::Unsigned: {
        const quint64 power = SaturatedPower(10, digits);
        high = static_cast<double>(power == UInt64Max ? UInt64Max : power - 1);
        low = -high;
        break;
    }
    case Digits::Float:
        // Float limits do carry the point: two digits on either side give 9999 / 100 = 99.99.
        high = (std::pow(10.0, digits) - 1.0) / std::pow(10.0, after);
        low = -high;
        break;
    }
    return {Clamped(low, *row), Clamped(high, *row)};
}

double CNumericLimits::ParseLimit(const QString& text, DataFormat format, int after)
{
    const tagFormatRow* row = RowOf(format);
    if (!row)
        return 0.0;
    const QString trimmed = text.trimmed();
    double value = 0.0;
    switch (row->digits) {
    case Digits::BCD: {
        // The decimal digits stand as they are, each for one nibble: 1234 is 0x1234.
        quint64 nibbles = 0;
        for (const QChar c : trimmed) {
            // Reading ends at the first other character, so 12.34 gives 0x12. The second test bars
            // the digits of other scripts, which isDigit accepts.
            if (!c.isDigit() || c.unicode() > '9')
                break;
            // One more digit would push the top nibble out, so the number sticks at the largest
            // value and the clamp below brings it into the format's range.
            nibbles = nibbles > (UInt64Max >> 4) ? UInt64Max : nibbles << 4 | (c.unicode() - '0');
        }
        value = static_cast<double>(nibbles);
        break;
    }
    case Digits::Hex:
    case Digits::Binary:
        // Binary limits are typed in hexadecimal digits as well, so 11 means 17, not 3.
        value = LeadingUInt(WithoutHexPrefix(trimmed), 16);
        break;
    case Digits::Signed:
        value = LeadingInt(trimmed, 10);
        break;
    case Digits::Unsigned:
        value = LeadingUInt(trimmed, 10);
        break;
    case Digits::Float:
        value = TruncatedDecimals(LeadingDouble(trimmed), std::max(after, 0));
        break;
    }
    return Clamped(value, *row);
}

QString CNumericLimits::FormatLimit(double value, DataFormat format, int after)
{
    const tagFormatRow* row = RowOf(format);
    if (!row)
        return {};
    switch (row->digits) {
    case Digits::BCD:
    case Digits::Hex:
    case Digits::Binary:
        return FormatDigits(static_cast<quint64>(SaturatedTruncation(value)), 16);
    case Digits::Signed:
    case Digits::Unsigned:
        return QString::number(SaturatedTruncation(value));
    case Digits::Float:
        return FormatFixed(value, std::max(after, 0));
    }
    return {};
}

QString CNumericLimits::FormatAsDisplayed(const QString& text, DataFormat format, int after)
{
    const tagFormatRow* row = RowOf(format);
    if (!row)
        return {};
    after = std::max(after, 0);
    const double value = ParseLimit(text, format, after);
    switch (row->digits) {
    case Digits::BCD:
        if (after > 0) {
            // BCD 1234 is 0x1234. Two decimals are two nibbles, a shift of 8 bits, which leaves
            // 0x12 before the point and 0x34 after it. The shift stops at 63 because shifting a
            // 64-bit number by 64 is undefined.
            const auto nibbles = static_cast<quint64>(value);
            const int shift = std::min(4 * after, 63);
            const quint64 fraction = nibbles & ((quint64(1) << shift) - 1);
            return FormatDigits(nibbles >> shift, 16) + u'.' + FormatDigits(fraction, 16, after);
        }
        [[fallthrough]];
    case Digits::Hex:
    case Digits::Binary:
        return FormatDigits(static_cast<quint64>(value), 16);
    case Digits::Signed:
    case Digits::Unsigned:
        // The PLC value is an integer without a point: 1234 with two decimals is shown as 1234 /
        // 100 = 12.34.
        return FormatFixed(static_cast<double>(SaturatedTruncation(value)) / std::pow(10.0, after), after);
    case Digits::Float:
        return FormatFixed(value, after);
    }
    return {};
}

QString CNumericLimits::SampleText(DataFormat format, int before, int after)
{
    const tagFormatRow* row = RowOf(format);
    if (!row)
        return {};
    before = std::max(before, 0);
    switch (row->digits) {
    case Digits::Hex:
        return QString(before, u'F');
    case Digits::Binary:
        return QString(before, u'1');
    default:
        // The point appears only when decimals follow it.
        return after >= 1 ? QString(before, u'#') + u'.' + QString(after, u'#') : QString(before, u'#');
    }
}
