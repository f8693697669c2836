#include "compiler/verify/DataLine.h"

#include "compiler/MessageCodes.h"
#include "compiler/verify/Operand.h"
#include "datamodel/core/units/ILLine.h"
#include "platform/Numbers.h"

#include <bit>

namespace {

constexpr int BitsPerWord = 16;

std::optional<tagDataAddress> ParseAddress(QStringView token)
{
    const bool isWide = token.startsWith(u"DD");
    if (!token.startsWith(u'D') || !IsDigits(token.sliced(isWide ? 2 : 1)))
        return std::nullopt;
    return tagDataAddress{LeadingInt(token.sliced(isWide ? 2 : 1)), isWide};
}

quint32 BitsOf(const QString& value, tagDataAddress address, std::vector<tagVerifyError>& errors)
{
    const std::optional<ParsedOperand> parsed = ParseOperand(value);
    const tagVerifyError tooLarge{MessageCode::DataValueRange, value, BitsPerWord * address.WordsPerValue()};
    if (!parsed || std::holds_alternative<tagElementOperand>(*parsed)) {
        errors.push_back({MessageCode::BadDataValue, value});
    } else if (const auto* const integer = std::get_if<tagIntegerOperand>(&*parsed)) {
        if (tagIntegerRange::Of(address.IsWide ? DataTypes32Bit : DataTypes16Bit).Contains(integer->Value))
            return quint32(integer->Value);
        errors.push_back(tooLarge);
    } else if (!address.IsWide) {
        errors.push_back({MessageCode::RealNeedsTwoWords, value});
    } else {
        if (const double real = std::get<double>(*parsed); FitsReal(real))
            return std::bit_cast<quint32>(float(real));
        errors.push_back(tooLarge);
    }
    return 0;
}

} // namespace

tagDataLine SplitDataLine(QStringView text)
{
    const auto [words, comment] = SplitILLine(text);
    tagDataLine line;
    line.Comment = comment.trimmed().toString();
    for (const QStringView word : words)
        line.Values << word.toString().toUpper().split(u',', Qt::SkipEmptyParts);
    if (!line.Values.isEmpty() && (line.Address = ParseAddress(line.Values.front())))
        line.Values.removeFirst();
    return line;
}

std::vector<quint16> DataWords(const QStringList& values, tagDataAddress address, int lastRegister,
                               std::vector<tagVerifyError>& errors)
{
    if (address.Register + std::max<qint64>(values.size(), 1) * address.WordsPerValue() - 1 > lastRegister)
        errors.push_back({MessageCode::DataAddressRange, address.Text(), lastRegister});

    std::vector<quint16> words;
    for (const QString& value : values) {
        const quint32 bits = BitsOf(value, address, errors);
        words.push_back(quint16(bits));
        if (address.IsWide)
            words.push_back(quint16(bits >> BitsPerWord));
    }
    return words;
}
