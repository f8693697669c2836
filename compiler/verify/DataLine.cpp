/*
 * Splits a line of the data block into address, values and comment, and checks values against the
 * registers they would fill. The two steps are separate because a line may lack an address: the
 * caller then passes on the one that NextAddress gave for the line before.
 */
#include "compiler/verify/DataLine.h"

#include "compiler/MessageCodes.h"
#include "compiler/verify/Operand.h"
#include "datamodel/core/units/ILLine.h"
#include "platform/Numbers.h"

namespace {

constexpr int BitsPerWord = 16;

// Expects capitals, which SplitDataLine provides. DD100 gives register 100 and wide.
std::optional<tagDataAddress> ParseAddress(QStringView token)
{
    const bool isWide = token.startsWith(u"DD");
    if (!token.startsWith(u'D') || !IsDigits(token.sliced(isWide ? 2 : 1)))
        return std::nullopt;
    return tagDataAddress{LeadingInt(token.sliced(isWide ? 2 : 1)), isWide};
}

std::optional<tagVerifyError> CheckValue(const QString& value, tagDataAddress address)
{
    const std::optional<ParsedOperand> parsed = ParseOperand(value);
    if (!parsed || std::holds_alternative<tagElementOperand>(*parsed))
        return tagVerifyError{MessageCode::BadDataValue, value};
    // An integer may go to either width, but a real number needs a DD address.
    const auto* const integer = std::get_if<tagIntegerOperand>(&*parsed);
    if (!integer && !address.IsWide)
        return tagVerifyError{MessageCode::RealNeedsTwoWords, value};

    const tagIntegerRange range = tagIntegerRange::Of(address.IsWide ? DataTypes32Bit : DataTypes16Bit);
    if (integer ? range.Contains(integer->Value) : FitsReal(std::get<double>(*parsed)))
        return std::nullopt;
    return tagVerifyError{MessageCode::DataValueRange, value, BitsPerWord * address.WordsPerValue()};
}

} // namespace

tagDataLine SplitDataLine(QStringView text)
{
    const auto [words, comment] = SplitILLine(text);
    tagDataLine line;
    line.Comment = comment.trimmed().toString();
    // Blanks and commas both separate values, and empty parts vanish: "d10 1,,2" gives D10, 1 and
    // 2.
    for (const QStringView word : words)
        line.Values << word.toString().toUpper().split(u',', Qt::SkipEmptyParts);
    // The assignment is intended. A first part that is no address stays in Values and is judged
    // there as a value.
    if (!line.Values.isEmpty() && (line.Address = ParseAddress(line.Values.front())))
        line.Values.removeFirst();
    return line;
}

// Address must be set. Three values from D10 lead to D13, from DD10 to DD16. The sum is held to
// the range of int.
tagDataAddress tagDataLine::NextAddress() const
{
    const qint64 end = Address->Register + Values.size() * Address->WordsPerValue();
    return {int(std::min<qint64>(end, std::numeric_limits<int>::max())), Address->IsWide};
}

std::vector<tagVerifyError> CheckDataValues(const QStringList& values, tagDataAddress address, int lastRegister)
{
    std::vector<tagVerifyError> errors;
    // A line without values is checked as if it had one. Two values from DD100 end at 100 + 2 * 2
    // - 1 = 103, which may equal lastRegister.
    if (address.Register + std::max<qint64>(values.size(), 1) * address.WordsPerValue() - 1 > lastRegister)
        errors.push_back({MessageCode::DataAddressRange, address.Text(), lastRegister});
    for (const QString& value : values) {
        if (const auto fault = CheckValue(value, address))
            errors.push_back(*fault);
    }
    return errors;
}
